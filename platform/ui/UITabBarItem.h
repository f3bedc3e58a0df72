#pragma once

#include "platform/ui/UIImage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One tab of a tab bar: a title, an image, the image shown while selected, and a badge text.
// Images are drawn as given; only the title takes the bar's tint.
class UITabBarItem {
public:
    static std::shared_ptr<UITabBarItem> create(const std::optional<std::string>& title = std::nullopt,
        std::shared_ptr<UIImage> image = nullptr, std::shared_ptr<UIImage> selectedImage = nullptr);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(const std::optional<std::string>& title);
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    // Without a selected image the normal image shows while selected.
    const std::shared_ptr<UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::shared_ptr<UIImage> image);
    // A badge shows while the value is set (an empty text shows a bare dot).
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(const std::optional<std::string>& value);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Called by the bar showing the item when any of the above changes.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void changed();
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> selectedImage_;
    std::optional<std::string> badgeValue_;
    int tag_ = 0;
    std::function<void()> changeHandler_;
};
