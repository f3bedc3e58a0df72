#include "platform/ui/RefreshComponent.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIScrollView.h"

namespace {

const UIColor& refreshTextColor()
{
    static const UIColor color = UIColor::fromRGB255(153, 153, 153);
    return color;
}

} // namespace

RefreshComponent::RefreshComponent(Action action, CGFloat height)
    : UIView({0, 0, 0, height}), action_(std::move(action))
{
    setBackgroundColor(UIColor::clear());
}

void RefreshComponent::beginRefreshing()
{
    if (state_ == RefreshState::Refreshing)
        return;
    setState(RefreshState::Refreshing);
    const unsigned generation = ++actionGeneration_;
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, generation] {
        auto self = std::static_pointer_cast<RefreshComponent>(weakSelf.lock());
        if (!self || !self->isRefreshing() || self->actionGeneration_ != generation)
            return;
        // The action may replace itself or drop this component; run a copy.
        const Action action = self->action_;
        if (action)
            action();
    });
}

void RefreshComponent::endRefreshing()
{
    if (state_ == RefreshState::Refreshing || state_ == RefreshState::Pulling)
        setState(RefreshState::Idle);
}

void RefreshComponent::setState(RefreshState state)
{
    if (state == state_)
        return;
    const RefreshState previous = state_;
    state_ = state;
    if (previous == RefreshState::Refreshing)
        ++actionGeneration_;
    setNeedsDisplay();
    stateDidChange(previous);
}

void RefreshComponent::stateDidChange(RefreshState)
{
    if (auto scroll = scrollView())
        scroll->refreshControlInsetsDidChange();
}

void RefreshComponent::draw(CGContext& context, const CGRect& rect)
{
    TextStyle style;
    style.font = UIFont::systemFont(14);
    style.color = refreshTextColor();
    style.alignment = NSTextAlignment::Center;
    const TextLayout layout(title(), style);
    const CGSize size = layout.sizeThatFits(rect.width());
    layout.draw(context, {rect.minX(), rect.midY() - size.height / 2, rect.width(), size.height});
}
