#pragma once

#include <memory>

class UIView;
class UIViewController;

// The hairline under the navigation bar the screen is shown in: the first subview of the bar's
// first subview, when both exist; none outside a navigation controller. Screens whose top bar
// continues the navigation bar hide it while they show, keeping it to show it again as they
// leave (a popped screen has no navigation controller by then).
std::shared_ptr<UIView> navigationBarHairline(UIViewController& screen);
