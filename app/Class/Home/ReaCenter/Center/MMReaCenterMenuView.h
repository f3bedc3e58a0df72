#pragma once

#include <memory>

#include "app/Expand/StatusMenuView.h"

class MMMenuButton;

// A tab menu over the recharge centre's three products: 游戏点卡, 视频会员 and 话费充值, tagged
// 10000 to 10002 in the order of the centre's pages. A tap disables the tapped button (the chosen
// one) and emits its page on selectedSignal. Built only by the interface file
// "MMReaCenterMenuView", 44 points high. The centre itself uses its page control's title bar.
class MMReaCenterMenuView : public StatusMenuView {
public:
    static constexpr const char* interfaceName = "MMReaCenterMenuView";
    static constexpr CGFloat menuHeight = 44;
    static void registerInterface();

    explicit MMReaCenterMenuView(const CGRect& frame = CGRectZero);

    std::weak_ptr<MMMenuButton> gameRechargeButton;
    std::weak_ptr<MMMenuButton> mobileReachargeButton;
    std::weak_ptr<MMMenuButton> videoRechargeButton;
};
