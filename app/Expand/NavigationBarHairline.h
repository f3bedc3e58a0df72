#pragma once

class UIViewController;

// Hides or shows the hairline under the navigation bar the screen is shown in: the first subview
// of the bar's first subview, when both exist. Screens whose top bar continues the navigation bar
// hide it while they are shown.
void setNavigationBarHairlineHidden(UIViewController& screen, bool hidden);
