#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UILabel;

// The summary header above a fund-record list, 70 points high: the period, one or two totals and
// (on 全部) the button that opens the totals by kind. The fund records screen fills it. Built only
// by the interface file "MMMoneyListSummaryView".
class MMMoneyListSummaryView : public UIView {
public:
    static constexpr const char* interfaceName = "MMMoneyListSummaryView";
    static void registerInterface();
    static constexpr CGFloat height = 70;

    explicit MMMoneyListSummaryView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> timeTLabel;
    std::weak_ptr<UILabel> inputLabel;
    std::weak_ptr<UILabel> outputLabel;
    std::weak_ptr<UIButton> listButton;
};
