#pragma once

#include <memory>

#include "app/Expand/StatusMenuView.h"

class MMMenuButton;

// The tab menu of the fund records: 全部, 充值, 提现, 购买, 出售, tagged 10000 to 10004. Built only by
// the interface file "MMMoneyListHeaderViewMenu", 45 points high.
class MMMoneyListHeaderViewMenu : public StatusMenuView {
public:
    static constexpr const char* interfaceName = "MMMoneyListHeaderViewMenu";
    static void registerInterface();

    explicit MMMoneyListHeaderViewMenu(const CGRect& frame = CGRectZero);

    std::weak_ptr<MMMenuButton> 出售;
    std::weak_ptr<MMMenuButton> 购买;
    std::weak_ptr<MMMenuButton> 提现;
    std::weak_ptr<MMMenuButton> 充值;
    std::weak_ptr<MMMenuButton> 全部;
};
