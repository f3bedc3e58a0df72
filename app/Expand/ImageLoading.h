#pragma once

#include "platform/net/ImageLoader.h"
#include "platform/ui/UIControl.h"

#include <memory>
#include <string>

class UIButton;
class UIImage;
class UIImageView;

// Network pictures on image views and buttons, through the app's image loader (memory and disk
// cache, one fetch per URL in flight). The placeholder shows at once and stays when the picture
// cannot be had. A view asks for one picture at a time: when a reused cell's view asks for another
// URL before an earlier reply arrives, that reply never lands on it. URLs are used as given; pass
// server addresses through pictureURL first.
//
// Main thread only.

using AppImageLoader = ImageLoader<UIImage>;

// The app's loader: pictures decoded with UIImage::fromData, cached in the user's cache folder.
AppImageLoader& appImageLoader();
// Tests: installs another loader (a temporary cache folder); nullptr goes back to the default.
void setAppImageLoader(std::shared_ptr<AppImageLoader> loader);
// The loader that the default is built from (decoder and HTTP client of the app).
std::shared_ptr<AppImageLoader> makeAppImageLoader(const std::string& cacheDirectory);

// The bytes the app's pictures take in the disk cache, and the emptying of both of its caches (the
// settings' "清理缓存").
std::uintmax_t appImageCacheBytes();
void clearAppImageCache();

// The app's image "placeholder".
std::shared_ptr<UIImage> placeholderImage();

void setImageWithURL(UIImageView& imageView, const std::string& url, std::shared_ptr<UIImage> placeholder,
    AppImageLoader::Completion completion = {});
void setImageWithURL(UIButton& button, const std::string& url, UIControlState state,
    std::shared_ptr<UIImage> placeholder, AppImageLoader::Completion completion = {});
// Forgets the view's load in flight (a cell about to be reused); its reply will land nowhere.
void cancelImageLoad(UIImageView& imageView);
void cancelImageLoad(UIButton& button, UIControlState state);
