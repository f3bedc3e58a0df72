#include "platform/ui/UIImageView.h"

#include "platform/ui/CGContext.h"

std::shared_ptr<UIImageView> UIImageView::create(const CGRect& frame) { return std::make_shared<UIImageView>(frame); }

std::shared_ptr<UIImageView> UIImageView::create(std::shared_ptr<UIImage> image)
{
    // Made around an image, the view takes the image's size.
    const CGSize size = image ? image->size() : CGSizeZero;
    auto view = create(CGRect{0, 0, size.width, size.height});
    view->setImage(std::move(image));
    return view;
}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame)
{
    // Image views let touches through unless the app turns interaction on (for a tap recogniser).
    setUserInteractionEnabled(false);
    setOpaque(false);
}

std::shared_ptr<UIImage> UIImageView::displayedImage() const
{
    return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
}

void UIImageView::imageDidChange(const UIImage* previous)
{
    const UIImage* shown = displayedImage().get();
    if (!previous || !shown || previous->size() != shown->size())
        invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIImageView::setImage(std::shared_ptr<UIImage> image)
{
    const auto previous = displayedImage();
    image_ = std::move(image);
    imageDidChange(previous.get());
}

void UIImageView::setHighlightedImage(std::shared_ptr<UIImage> image)
{
    const auto previous = displayedImage();
    highlightedImage_ = std::move(image);
    imageDidChange(previous.get());
}

void UIImageView::setHighlighted(bool highlighted)
{
    if (highlighted == highlighted_)
        return;
    const auto previous = displayedImage();
    highlighted_ = highlighted;
    imageDidChange(previous.get());
}

CGSize UIImageView::intrinsicContentSize() const
{
    if (const auto shown = displayedImage())
        return shown->size();
    return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}

CGSize UIImageView::sizeThatFits(CGSize) const
{
    const auto shown = displayedImage();
    return shown ? shown->size() : CGSizeZero;
}

void UIImageView::setContentMode(UIViewContentMode mode)
{
    UIView::setContentMode(mode);
    setNeedsDisplay();
}

CGRect UIImageView::rectForContentMode(UIViewContentMode mode, CGSize content, const CGRect& area)
{
    const CGFloat w = content.width;
    const CGFloat h = content.height;
    const CGFloat left = area.minX();
    const CGFloat top = area.minY();
    const CGFloat right = area.maxX() - w;
    const CGFloat bottom = area.maxY() - h;
    const CGFloat midX = area.midX() - w / 2;
    const CGFloat midY = area.midY() - h / 2;
    switch (mode) {
    case UIViewContentMode::ScaleToFill:
    case UIViewContentMode::Redraw:
        return area;
    case UIViewContentMode::ScaleAspectFit:
    case UIViewContentMode::ScaleAspectFill: {
        if (w <= 0 || h <= 0)
            return {area.midX(), area.midY(), 0, 0};
        const CGFloat sx = area.size.width / w;
        const CGFloat sy = area.size.height / h;
        const CGFloat scale = mode == UIViewContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const CGSize scaled{w * scale, h * scale};
        return {area.midX() - scaled.width / 2, area.midY() - scaled.height / 2, scaled.width, scaled.height};
    }
    case UIViewContentMode::Center:
        return {midX, midY, w, h};
    case UIViewContentMode::Top:
        return {midX, top, w, h};
    case UIViewContentMode::Bottom:
        return {midX, bottom, w, h};
    case UIViewContentMode::Left:
        return {left, midY, w, h};
    case UIViewContentMode::Right:
        return {right, midY, w, h};
    case UIViewContentMode::TopLeft:
        return {left, top, w, h};
    case UIViewContentMode::TopRight:
        return {right, top, w, h};
    case UIViewContentMode::BottomLeft:
        return {left, bottom, w, h};
    case UIViewContentMode::BottomRight:
        return {right, bottom, w, h};
    }
    return area;
}

CGRect UIImageView::imageRect() const
{
    const auto shown = displayedImage();
    return shown ? rectForContentMode(contentMode(), shown->size(), bounds()) : CGRectZero;
}

void UIImageView::draw(CGContext& context, const CGRect&)
{
    const auto shown = displayedImage();
    if (!shown)
        return;
    context.drawImage(shown.get(), imageRect());
}
