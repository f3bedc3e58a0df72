#include "app/Expand/ImageLoading.h"

#include "platform/net/HTTPClient.h"
#include "platform/net/ImageDiskCache.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

using Show = std::function<void(UIView& view, const std::shared_ptr<UIImage>& image)>;

// Puts loaded pictures on one view (an image view, or a button in one state) while it lives.
class ViewImageTarget final : public ImageLoadTarget<UIImage> {
public:
    ViewImageTarget(const std::shared_ptr<UIView>& view, Show show)
        : view_(view)
        , show_(std::move(show))
    {
    }
    void setLoadedImage(const std::shared_ptr<UIImage>& image) override
    {
        if (auto view = view_.lock())
            show_(*view, image);
    }
    bool serves(const UIView& view) const { return view_.lock().get() == &view; }
    bool isOrphaned() const { return view_.expired(); }

private:
    std::weak_ptr<UIView> view_;
    Show show_;
};

// The view itself, or one state of a button.
using TargetKey = std::pair<const UIView*, int>;
constexpr int imageViewSlot = -1;

// One load target per view slot, kept while the view lives, so that the loader can tell a view's
// latest ask from its earlier ones. Views carry no associated objects, so the targets live here,
// keyed by the view's address; an entry whose view died is replaced or swept away.
class TargetTable {
public:
    std::shared_ptr<ViewImageTarget> targetFor(UIView& view, int slot, const Show& show)
    {
        const TargetKey key { &view, slot };
        if (auto found = targets_.find(key); found != targets_.end() && found->second->serves(view))
            return found->second;
        sweepIfGrown();
        auto target = std::make_shared<ViewImageTarget>(view.sharedView(), show);
        targets_[key] = target;
        return target;
    }

    std::shared_ptr<ViewImageTarget> existing(const UIView& view, int slot) const
    {
        auto found = targets_.find({ &view, slot });
        return found != targets_.end() && found->second->serves(view) ? found->second : nullptr;
    }

private:
    void sweepIfGrown()
    {
        if (targets_.size() < sweepAt_)
            return;
        std::erase_if(targets_, [](const auto& entry) { return entry.second->isOrphaned(); });
        sweepAt_ = std::max<std::size_t>(minimumSweepSize, targets_.size() * 2);
    }

    static constexpr std::size_t minimumSweepSize = 64;
    std::map<TargetKey, std::shared_ptr<ViewImageTarget>> targets_;
    std::size_t sweepAt_ = minimumSweepSize;
};

TargetTable& targetTable()
{
    static TargetTable table;
    return table;
}

std::shared_ptr<AppImageLoader>& installedLoader()
{
    static std::shared_ptr<AppImageLoader> loader;
    return loader;
}

int buttonSlot(UIControlState state) { return static_cast<int>(state); }

void showOnImageView(UIView& view, const std::shared_ptr<UIImage>& image)
{
    static_cast<UIImageView&>(view).setImage(image);
}

Show showOnButton(UIControlState state)
{
    return [state](UIView& view, const std::shared_ptr<UIImage>& image) {
        static_cast<UIButton&>(view).setImage(image, state);
    };
}

} // namespace

std::shared_ptr<AppImageLoader> makeAppImageLoader(const std::string& cacheDirectory)
{
    auto decode = [](const AppImageLoader::Bytes& bytes) { return UIImage::fromData(bytes); };
    // A decoded picture keeps its pixels in memory: four bytes each.
    auto pixelBytes = [](const UIImage& image, const AppImageLoader::Bytes&) {
        return static_cast<std::size_t>(image.pixelWidth()) * static_cast<std::size_t>(image.pixelHeight()) * 4;
    };
    // Decoding a picture takes longer than drawing a frame: it is done off the main thread.
    return AppImageLoader::create(decode, ImageFetcher(HTTPClient::shared(), ImageDiskCache(cacheDirectory)),
        AppImageLoader::defaultMemoryCapacityBytes, pixelBytes, AppImageLoader::Decoding::InBackground);
}

AppImageLoader& appImageLoader()
{
    auto& loader = installedLoader();
    if (!loader)
        loader = makeAppImageLoader(ImageDiskCache::defaultDirectory());
    return *loader;
}

void setAppImageLoader(std::shared_ptr<AppImageLoader> loader) { installedLoader() = std::move(loader); }

std::uintmax_t appImageCacheBytes() { return appImageLoader().diskCacheBytes(); }

void clearAppImageCache() { appImageLoader().removeAllCachedImages(); }

std::shared_ptr<UIImage> placeholderImage() { return UIImage::named("placeholder"); }

void setImageWithURL(UIImageView& imageView, const std::string& url, std::shared_ptr<UIImage> placeholder,
    AppImageLoader::Completion completion)
{
    auto target = targetTable().targetFor(imageView, imageViewSlot, showOnImageView);
    appImageLoader().setImage(target, url, std::move(placeholder), std::move(completion));
}

void setImageWithURL(UIButton& button, const std::string& url, UIControlState state,
    std::shared_ptr<UIImage> placeholder, AppImageLoader::Completion completion)
{
    auto target = targetTable().targetFor(button, buttonSlot(state), showOnButton(state));
    appImageLoader().setImage(target, url, std::move(placeholder), std::move(completion));
}

void cancelImageLoad(UIImageView& imageView)
{
    if (auto target = targetTable().existing(imageView, imageViewSlot))
        AppImageLoader::cancel(*target);
}

void cancelImageLoad(UIButton& button, UIControlState state)
{
    if (auto target = targetTable().existing(button, buttonSlot(state)))
        AppImageLoader::cancel(*target);
}
