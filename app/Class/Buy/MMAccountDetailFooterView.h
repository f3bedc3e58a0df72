#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UILabel;

// The bottom bar of the game-account detail: the favourite toggle (image above its title), the
// price and buy now. From the interface file "MMAccountDetailFooterView"; it has no behaviour of
// its own: the screen sets the favourite's look, the view model the price and the taps.
class MMAccountDetailFooterView : public UIView {
public:
    static constexpr const char* interfaceName = "MMAccountDetailFooterView";
    static constexpr CGSize favoriteButtonSize { 60, 45 };
    static void registerInterface();

    explicit MMAccountDetailFooterView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> linkeButton;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UIButton> buyButton;
};
