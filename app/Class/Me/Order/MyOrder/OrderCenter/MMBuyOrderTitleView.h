#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.h"

class UIButton;

// The panel of the order centre's kind menu: two buttons, one above the other, each naming an
// order kind; a tap hands the tapped button's title to callBack. Built by the interface file
// "MMBuyOrderTitleView", 88 points high.
class MMBuyOrderTitleView : public UIView {
public:
    static constexpr const char* interfaceName = "MMBuyOrderTitleView";
    static constexpr CGFloat rowHeight = 44;
    static void registerInterface();

    explicit MMBuyOrderTitleView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> secondButton;
    std::weak_ptr<UIButton> firstButton;
    std::function<void(const std::string& title)> callBack;

    void firstClick();
    void secondClick();

private:
    void report(const std::weak_ptr<UIButton>& button) const;
};
