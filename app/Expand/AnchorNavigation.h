#pragma once

#include <functional>

class UIViewController;

// The back rule of screens that return to where a purchase or an order list began: walking the
// navigation stack from the top down, the first screen other than `screen` that `isAnchor`
// accepts is popped to, animated; with none, one level back. Nothing without a navigation
// controller.
void popToNearestAnchor(UIViewController& screen, const std::function<bool(const UIViewController&)>& isAnchor);

// Whether the controller is an instance of any of the classes.
template <class... Classes>
bool isInstanceOfAny(const UIViewController& controller)
{
    return ((dynamic_cast<const Classes*>(&controller) != nullptr) || ...);
}
