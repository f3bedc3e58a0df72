#include "platform/ui/UITabBarItem.h"

std::shared_ptr<UITabBarItem> UITabBarItem::create(const std::optional<std::string>& title,
    std::shared_ptr<UIImage> image, std::shared_ptr<UIImage> selectedImage)
{
    auto item = std::make_shared<UITabBarItem>();
    item->title_ = title;
    item->image_ = std::move(image);
    item->selectedImage_ = std::move(selectedImage);
    return item;
}

void UITabBarItem::setTitle(const std::optional<std::string>& title)
{
    title_ = title;
    changed();
}

void UITabBarItem::setImage(std::shared_ptr<UIImage> image)
{
    image_ = std::move(image);
    changed();
}

void UITabBarItem::setSelectedImage(std::shared_ptr<UIImage> image)
{
    selectedImage_ = std::move(image);
    changed();
}

void UITabBarItem::setBadgeValue(const std::optional<std::string>& value)
{
    badgeValue_ = value;
    changed();
}

void UITabBarItem::changed()
{
    if (changeHandler_)
        changeHandler_();
}
