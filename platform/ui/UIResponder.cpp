#include "platform/ui/UIResponder.h"

#include "platform/ui/UIWindow.h"

namespace {

std::uint64_t focusChangeCount = 0;

} // namespace

std::uint64_t UIResponder::focusChanges()
{
    return focusChangeCount;
}

bool UIResponder::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    auto window = responderWindow();
    if (!window)
        return false;
    if (auto current = window->firstResponder(); current && !current->resignFirstResponder())
        return false;
    window->setFirstResponder(shared_from_this());
    ++focusChangeCount;
    firstResponderDidChange(true);
    return true;
}

bool UIResponder::resignFirstResponder()
{
    auto window = responderWindow();
    if (!window || window->firstResponder().get() != this)
        return true;
    if (!canResignFirstResponder())
        return false;
    window->setFirstResponder(nullptr);
    firstResponderDidChange(false);
    return true;
}

bool UIResponder::isFirstResponder() const
{
    auto window = responderWindow();
    return window && window->firstResponder().get() == this;
}

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesCancelled(touches, event);
}
