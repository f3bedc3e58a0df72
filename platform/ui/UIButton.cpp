#include "platform/ui/UIButton.h"

#include "platform/ui/CGContext.h"

#include <algorithm>

std::shared_ptr<UIButton> UIButton::create(const CGRect& frame)
{
    auto button = std::make_shared<UIButton>(frame);
    button->attachContentViews();
    return button;
}

UIButton::UIButton(const CGRect& frame)
    : UIControl(frame), titleLabel_(UILabel::create()), imageView_(UIImageView::create())
{
    titleLabel_->setFont(UIFont::systemFont(15));
    titleLabel_->setTextColor(UIColor::white());
    titleLabel_->setHidden(true);
    imageView_->setContentMode(UIViewContentMode::Center);
    imageView_->setHidden(true);
}

void UIButton::attachContentViews()
{
    if (weak_from_this().expired() || titleLabel_->superview().get() == this)
        return;
    addSubview(imageView_);
    addSubview(titleLabel_);
    layoutContent();
}

std::shared_ptr<UILabel> UIButton::titleLabel()
{
    attachContentViews();
    return titleLabel_;
}

std::shared_ptr<UIImageView> UIButton::imageView()
{
    attachContentViews();
    return imageView_;
}

void UIButton::didMoveToSuperview()
{
    UIControl::didMoveToSuperview();
    attachContentViews();
}

void UIButton::setTitle(const std::optional<std::string>& title, UIControlState state)
{
    titles_.set(state, title);
    contentDidChange();
}

std::optional<std::string> UIButton::titleForState(UIControlState state) const
{
    const std::string* title = titles_.find(state);
    return title ? std::optional<std::string>(*title) : std::nullopt;
}

void UIButton::setTitleColor(const std::optional<UIColor>& color, UIControlState state)
{
    titleColors_.set(state, color);
    contentDidChange();
}

UIColor UIButton::titleColorForState(UIControlState state) const
{
    const UIColor* color = titleColors_.find(state);
    return color ? *color : UIColor::white();
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state)
{
    images_.set(state, image ? std::optional(std::move(image)) : std::nullopt);
    contentDidChange();
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const
{
    const auto* image = images_.find(state);
    return image ? *image : nullptr;
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state)
{
    backgroundImages_.set(state, image ? std::optional(std::move(image)) : std::nullopt);
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const
{
    const auto* image = backgroundImages_.find(state);
    return image ? *image : nullptr;
}

void UIButton::setAttributedTitle(const std::optional<NSAttributedString>& title, UIControlState state)
{
    attributedTitles_.set(state, title);
    contentDidChange();
}

std::optional<NSAttributedString> UIButton::attributedTitleForState(UIControlState state) const
{
    const NSAttributedString* title = attributedTitles_.find(state);
    return title ? std::optional<NSAttributedString>(*title) : std::nullopt;
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets)
{
    contentEdgeInsets_ = insets;
    contentDidChange();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets)
{
    titleEdgeInsets_ = insets;
    layoutContent();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets)
{
    imageEdgeInsets_ = insets;
    layoutContent();
}

void UIButton::setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment)
{
    UIControl::setContentHorizontalAlignment(alignment);
    layoutContent();
}

void UIButton::setContentVerticalAlignment(UIControlContentVerticalAlignment alignment)
{
    UIControl::setContentVerticalAlignment(alignment);
    layoutContent();
}

void UIButton::stateDidChange()
{
    UIControl::stateDidChange();
    contentDidChange();
}

void UIButton::contentDidChange()
{
    attachContentViews();
    refreshSubviewContent();
    layoutContent();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

bool UIButton::hasTitle() const
{
    const auto attributed = currentAttributedTitle();
    if (attributed)
        return attributed->length() > 0;
    const auto title = currentTitle();
    return title && !title->empty();
}

void UIButton::refreshSubviewContent()
{
    // The colour goes first: on a label with attributed text it would recolour every run.
    titleLabel_->setTextColor(currentTitleColor());
    if (auto attributed = currentAttributedTitle())
        titleLabel_->setAttributedText(attributed);
    else
        titleLabel_->setText(currentTitle().value_or(""));
    titleLabel_->setHidden(!hasTitle());
    imageView_->setImage(currentImage());
    imageView_->setHidden(!currentImage());
}

CGRect UIButton::contentRectForBounds(const CGRect& area) const { return area.inset(contentEdgeInsets_); }

CGSize UIButton::imageSizeIn(const CGRect& area) const
{
    const auto image = currentImage();
    if (!image)
        return CGSizeZero;
    // An image larger than its area is shrunk to the area, as the platform's buttons do.
    const CGSize natural = image->size();
    return {std::clamp(natural.width, 0.0, std::max<CGFloat>(0, area.size.width)),
            std::clamp(natural.height, 0.0, std::max<CGFloat>(0, area.size.height))};
}

CGSize UIButton::titleSizeIn(const CGRect& area, CGFloat imageWidth) const
{
    if (!hasTitle())
        return CGSizeZero;
    const CGFloat room = std::max<CGFloat>(0, area.size.width - imageWidth);
    const CGSize fitted = titleLabel_->sizeThatFits({room, 0});
    return {std::min(fitted.width, room), std::min(fitted.height, std::max<CGFloat>(0, area.size.height))};
}

CGFloat UIButton::alignedX(const CGRect& area, CGFloat groupWidth, CGFloat offsetInGroup) const
{
    switch (contentHorizontalAlignment()) {
    case UIControlContentHorizontalAlignment::Left:
    case UIControlContentHorizontalAlignment::Fill:
        return area.minX() + offsetInGroup;
    case UIControlContentHorizontalAlignment::Right:
        return area.maxX() - groupWidth + offsetInGroup;
    case UIControlContentHorizontalAlignment::Center:
        break;
    }
    return area.midX() - groupWidth / 2 + offsetInGroup;
}

CGRect UIButton::alignedVertically(const CGRect& area, CGFloat x, CGSize size) const
{
    switch (contentVerticalAlignment()) {
    case UIControlContentVerticalAlignment::Top:
        return {x, area.minY(), size.width, size.height};
    case UIControlContentVerticalAlignment::Bottom:
        return {x, area.maxY() - size.height, size.width, size.height};
    case UIControlContentVerticalAlignment::Fill:
        return {x, area.minY(), size.width, std::max<CGFloat>(0, area.size.height)};
    case UIControlContentVerticalAlignment::Center:
        break;
    }
    return {x, area.midY() - size.height / 2, size.width, size.height};
}

CGRect UIButton::imageRectForContentRect(const CGRect& contentRect) const
{
    const CGRect imageArea = contentRect.inset(imageEdgeInsets_);
    const CGSize image = imageSizeIn(imageArea);
    const CGSize title = titleSizeIn(contentRect.inset(titleEdgeInsets_), image.width);
    const CGFloat x = alignedX(imageArea, image.width + title.width, 0);
    return alignedVertically(imageArea, x, image);
}

CGRect UIButton::titleRectForContentRect(const CGRect& contentRect) const
{
    const CGSize image = imageSizeIn(contentRect.inset(imageEdgeInsets_));
    const CGRect titleArea = contentRect.inset(titleEdgeInsets_);
    CGSize title = titleSizeIn(titleArea, image.width);
    if (contentHorizontalAlignment() == UIControlContentHorizontalAlignment::Fill && hasTitle())
        title.width = std::max<CGFloat>(0, titleArea.size.width - image.width);
    const CGFloat x = alignedX(titleArea, image.width + title.width, image.width);
    return alignedVertically(titleArea, x, title);
}

void UIButton::layoutContent()
{
    const CGRect content = contentRectForBounds(bounds());
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setFrame(titleRectForContentRect(content));
}

void UIButton::setFrame(const CGRect& frame)
{
    UIControl::setFrame(frame);
    layoutContent();
}

void UIButton::layoutSubviews()
{
    UIControl::layoutSubviews();
    attachContentViews();
    layoutContent();
}

CGSize UIButton::intrinsicContentSize() const
{
    const auto image = currentImage();
    const CGSize imageSize = image ? image->size() : CGSizeZero;
    const CGSize titleSize =
        hasTitle() ? titleLabel_->sizeThatFits({titleLabel_->preferredMaxLayoutWidth(), 0}) : CGSizeZero;
    CGSize size{imageSize.width + titleSize.width, std::max(imageSize.height, titleSize.height)};
    const UIEdgeInsets insets = contentEdgeInsets_;
    size.width += insets.left + insets.right;
    size.height += insets.top + insets.bottom;
    if (insets == UIEdgeInsets{} && hasTitle())
        size.height = std::max(size.height, titleSize.height + 2 * defaultTitleVerticalPadding);
    return size;
}

CGSize UIButton::sizeThatFits(CGSize) const { return intrinsicContentSize(); }

void UIButton::draw(CGContext& context, const CGRect&)
{
    if (const auto background = currentBackgroundImage())
        context.drawImage(background.get(), bounds());
}

std::string UIButton::accessibilityLabel() const
{
    const std::string own = UIControl::accessibilityLabel();
    if (!own.empty())
        return own;
    if (const auto attributed = currentAttributedTitle())
        return attributed->string();
    return currentTitle().value_or("");
}
