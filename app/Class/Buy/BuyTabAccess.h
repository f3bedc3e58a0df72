#pragma once

#include <memory>
#include <optional>

class MMBuyOptionsViewController;
class MMTabBarViewController;

// The buy tab as other screens reach it: the key window's root must be the tab bar, and the buy
// tab's navigation controller must show the buy options screen on top (not a goods list the user
// opened from it). Hand-overs into the buy tab do nothing otherwise.
struct BuyTabAccess {
    std::shared_ptr<MMTabBarViewController> tabBar;
    std::shared_ptr<MMBuyOptionsViewController> screen;

    static std::optional<BuyTabAccess> reachable();
    // Shows the buy tab.
    void select() const;
};
