#pragma once

#include <memory>

#include "platform/rx/PublishSubject.h"
#include "platform/ui/UIView.h"

class MMMenuButton;

// The tab menu of the fund records: 全部, 充值, 提现, 购买, 出售, tagged 10000 to 10004. The selected
// tab is the one whose button is disabled (underlined). A tap selects the tapped tab and emits its
// index; selectIndex selects one from code without emitting. Built only by the interface file
// "MMMoneyListHeaderViewMenu", 45 points high.
class MMMoneyListHeaderViewMenu : public UIView {
public:
    static constexpr const char* interfaceName = "MMMoneyListHeaderViewMenu";
    static void registerInterface();
    static constexpr int firstTag = 10000;
    static constexpr CGFloat height = 45;

    explicit MMMoneyListHeaderViewMenu(const CGRect& frame = CGRectZero);

    rx::PublishSubject<int> selectedSignal;
    std::weak_ptr<MMMenuButton> 出售;
    std::weak_ptr<MMMenuButton> 购买;
    std::weak_ptr<MMMenuButton> 提现;
    std::weak_ptr<MMMenuButton> 充值;
    std::weak_ptr<MMMenuButton> 全部;
    std::weak_ptr<MMMenuButton> lastButton;

    // A tab button was tapped.
    virtual void buttonClick(MMMenuButton& sender);
    // Selects the tab without emitting; nothing for an index without a button.
    virtual void selectIndex(int index);

private:
    void select(const std::shared_ptr<MMMenuButton>& button);
};
