#include "platform/ui/UITabBarButton.h"

#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITabBarItem.h"

#include <algorithm>

namespace {

constexpr CGFloat itemHeight = 49;
constexpr CGFloat imageTop = 5;
constexpr CGFloat largestImage = 30;
constexpr CGFloat titleFontSize = 10;
constexpr CGFloat titleHeight = 12;
constexpr CGFloat titleBottom = 4;
constexpr CGFloat badgeHeight = 18;
constexpr CGFloat badgeFontSize = 13;
constexpr CGFloat badgePadding = 5;

} // namespace

std::shared_ptr<UITabBarButton> UITabBarButton::create(std::shared_ptr<UITabBarItem> item)
{
    auto button = std::make_shared<UITabBarButton>(std::move(item));
    button->attachContent();
    return button;
}

UITabBarButton::UITabBarButton(std::shared_ptr<UITabBarItem> item)
    : item_(std::move(item))
    , imageView_(UIImageView::create())
    , titleLabel_(UILabel::create())
    , badgeLabel_(UILabel::create())
{
    imageView_->setContentMode(UIViewContentMode::ScaleAspectFit);
    imageView_->setUserInteractionEnabled(false);
    titleLabel_->setFont(UIFont::systemFont(titleFontSize));
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    titleLabel_->setUserInteractionEnabled(false);
    badgeLabel_->setFont(UIFont::systemFont(badgeFontSize));
    badgeLabel_->setTextColor(UIColor::white());
    badgeLabel_->setTextAlignment(NSTextAlignment::Center);
    badgeLabel_->setBackgroundColor(UIColor::systemRed());
    badgeLabel_->layer().setCornerRadius(badgeHeight / 2);
    badgeLabel_->setClipsToBounds(true);
    badgeLabel_->setUserInteractionEnabled(false);
}

void UITabBarButton::attachContent()
{
    addSubview(imageView_);
    addSubview(titleLabel_);
    addSubview(badgeLabel_);
    refresh();
}

void UITabBarButton::setColors(const UIColor& selected, const UIColor& unselected)
{
    selectedColor_ = selected;
    unselectedColor_ = unselected;
    refresh();
}

void UITabBarButton::stateDidChange() { refresh(); }

void UITabBarButton::refresh()
{
    if (!item_)
        return;
    const auto& selectedImage = item_->selectedImage();
    imageView_->setImage(isSelected() && selectedImage ? selectedImage : item_->image());
    titleLabel_->setText(item_->title().value_or(""));
    titleLabel_->setTextColor(isSelected() ? selectedColor_ : unselectedColor_);
    badgeLabel_->setHidden(!item_->badgeValue());
    badgeLabel_->setText(item_->badgeValue().value_or(""));
    setNeedsLayout();
    setNeedsDisplay();
}

void UITabBarButton::layoutSubviews()
{
    const CGFloat width = bounds().width();
    CGSize imageSize = imageView_->image() ? imageView_->image()->size() : CGSize{largestImage, largestImage};
    const CGFloat scale = std::min<CGFloat>(1, largestImage / std::max(imageSize.width, imageSize.height));
    imageSize = {imageSize.width * scale, imageSize.height * scale};
    const bool hasTitle = !titleLabel_->text().empty();
    const CGFloat imageY = hasTitle ? imageTop : (itemHeight - imageSize.height) / 2;
    imageView_->setFrame({(width - imageSize.width) / 2, imageY, imageSize.width, imageSize.height});
    titleLabel_->setFrame({0, itemHeight - titleBottom - titleHeight, width, titleHeight});
    const CGFloat badgeWidth = std::max(badgeHeight, badgeLabel_->intrinsicContentSize().width + 2 * badgePadding);
    const CGRect image = imageView_->frame();
    badgeLabel_->setFrame({image.maxX() - badgeHeight / 2, image.minY() - 2, badgeWidth, badgeHeight});
}

std::string UITabBarButton::accessibilityLabel() const
{
    return item_ ? item_->title().value_or("") : std::string();
}
