#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The bar above the cart list naming the game server of the cart: `button` shows the server's
// title and does nothing when tapped. Built by the interface file "MMCarHeaderView" (its last
// object), 30 points high.
class MMCarHeaderView : public UIView {
public:
    static constexpr const char* interfaceName = "MMCarHeaderView";
    static constexpr CGFloat height = 30;
    static void registerInterface();

    explicit MMCarHeaderView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> button;
};
