#pragma once

#include <memory>

#include "platform/ui/UIControl.h"

// Connects a control's touch-up-inside to an action of the screen that owns it, as an interface
// file connects its buttons to their owner. The control holds the screen weakly.
template <class Screen, class Owner>
void connectAction(const std::shared_ptr<UIControl>& control, const std::shared_ptr<Owner>& screen, void (Screen::*action)())
{
    if (!control)
        return;
    control->addTarget(UIControlEvents::TouchUpInside, [weakScreen = std::weak_ptr<Screen>(screen), action] {
        if (auto strong = weakScreen.lock())
            ((*strong).*action)();
    });
}
