#pragma once

#include <memory>

#include "platform/ui/UIResponder.h"

class UIView;
class UIWindow;

// What the app's pop-up windows share: they sit at the alert level over a black backdrop of alpha
// 0.5, and a touch on that backdrop (outside their panel) answers as cancel.

// Puts the window at the alert level with the dimmed backdrop.
void dimAsAlertWindow(UIWindow& window);

// Whether the first of the touches began outside the panel, in the window's coordinates; true
// without a panel (a window that lost its panel never traps the user).
bool touchIsOutsidePanel(const UITouchSet& touches, UIView& window, const std::shared_ptr<UIView>& panel);
