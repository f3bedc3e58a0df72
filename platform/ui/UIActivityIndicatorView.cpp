#include "platform/ui/UIActivityIndicatorView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIWindow.h"

#include <cmath>
#include <numbers>

namespace {

bool isLarge(UIActivityIndicatorViewStyle style)
{
    return style == UIActivityIndicatorViewStyle::Large || style == UIActivityIndicatorViewStyle::WhiteLarge;
}

UIColor colorForStyle(UIActivityIndicatorViewStyle style)
{
    switch (style) {
    case UIActivityIndicatorViewStyle::White:
    case UIActivityIndicatorViewStyle::WhiteLarge:
        return UIColor::white();
    default:
        return UIColor::gray();
    }
}

} // namespace

std::shared_ptr<UIActivityIndicatorView> UIActivityIndicatorView::create(UIActivityIndicatorViewStyle style)
{
    return std::make_shared<UIActivityIndicatorView>(style);
}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIView({CGPointZero, sizeForStyle(style)}), style_(style), color_(colorForStyle(style))
{
    setOpaque(false);
    setUserInteractionEnabled(false);
    setHidden(true);
}

UIActivityIndicatorView::~UIActivityIndicatorView()
{
    if (timer_)
        timer_->cancel();
}

CGSize UIActivityIndicatorView::sizeForStyle(UIActivityIndicatorViewStyle style)
{
    return isLarge(style) ? CGSize{37, 37} : CGSize{20, 20};
}

void UIActivityIndicatorView::setStyle(UIActivityIndicatorViewStyle style)
{
    style_ = style;
    color_ = colorForStyle(style);
    const CGPoint keepCenter = center();
    const CGSize size = sizeForStyle(style);
    setFrame({keepCenter.x - size.width / 2, keepCenter.y - size.height / 2, size.width, size.height});
    invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setColor(const UIColor& color)
{
    color_ = color;
    setNeedsDisplay();
}

void UIActivityIndicatorView::startAnimating()
{
    animating_ = true;
    setHidden(false);
    updateTimer();
}

void UIActivityIndicatorView::stopAnimating()
{
    animating_ = false;
    if (hidesWhenStopped_)
        setHidden(true);
    updateTimer();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    hidesWhenStopped_ = hides;
    setHidden(hides && !animating_);
}

void UIActivityIndicatorView::didMoveToWindow()
{
    UIView::didMoveToWindow();
    updateTimer();
}

void UIActivityIndicatorView::updateTimer()
{
    // A spinner off screen costs nothing: the timer runs only while it could be seen turning.
    const bool shouldRun = animating_ && window() != nullptr;
    if (!shouldRun) {
        if (timer_)
            timer_->cancel();
        timer_.reset();
        return;
    }
    if (timer_)
        return;
    timer_ = DispatchSourceTimer::create(DispatchQueue::main());
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    timer_->setEventHandler([weakSelf] {
        if (auto self = std::static_pointer_cast<UIActivityIndicatorView>(weakSelf.lock()))
            self->step();
    });
    timer_->schedule(secondsPerStep, secondsPerStep);
    timer_->resume();
}

void UIActivityIndicatorView::step()
{
    phase_ = (phase_ + 1) % spokeCount;
    setNeedsDisplay();
}

void UIActivityIndicatorView::draw(CGContext& context, const CGRect&)
{
    const CGRect area = bounds();
    const CGFloat radius = std::min(area.size.width, area.size.height) / 2;
    const CGPoint middle = area.center();
    context.setLineWidth(radius * (isLarge(style_) ? 0.16 : 0.2));
    context.setLineCap(CGLineCap::Round);
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        // The brightest spoke is the current phase; the ones behind it fade out.
        const int behind = (phase_ - spoke + spokeCount) % spokeCount;
        const CGFloat alpha = 1.0 - 0.75 * behind / (spokeCount - 1);
        const CGFloat angle = 2 * std::numbers::pi * spoke / spokeCount - std::numbers::pi / 2;
        const CGPoint direction{std::cos(angle), std::sin(angle)};
        const CGPoint inner{middle.x + direction.x * radius * 0.45, middle.y + direction.y * radius * 0.45};
        const CGPoint outer{middle.x + direction.x * radius * 0.9, middle.y + direction.y * radius * 0.9};
        context.setStrokeColor(color_.withAlphaComponent(color_.alphaComponent() * alpha));
        context.strokeLine(inner, outer);
    }
}
