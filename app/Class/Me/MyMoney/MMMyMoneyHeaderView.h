#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UILabel;

// The wallet's header: the total funds large on the theme colour, and under them the available
// balance, the points and the deposit. The wallet's view model writes the four figures. Built by
// the interface file "MMMyMoneyHeaderView" (its first object).
class MMMyMoneyHeaderView : public UIView {
public:
    static constexpr const char* interfaceName = "MMMyMoneyHeaderView";
    static constexpr CGFloat height = 150;

    explicit MMMyMoneyHeaderView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> moneyNumberLabel;
    std::weak_ptr<UILabel> KZuanLabel;
    std::weak_ptr<UILabel> balanceLabel;
    std::weak_ptr<UILabel> depositMoneyLabel;
};
