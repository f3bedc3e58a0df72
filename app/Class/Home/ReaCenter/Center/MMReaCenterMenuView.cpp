#include "app/Class/Home/ReaCenter/Center/MMReaCenterMenuView.h"

MMReaCenterMenuView::MMReaCenterMenuView(const CGRect& frame)
    : StatusMenuView(frame)
{
}

void MMReaCenterMenuView::registerInterface()
{
    registerMenuWithOutlets<MMReaCenterMenuView>(interfaceName,
        {
            { "游戏点卡", &MMReaCenterMenuView::gameRechargeButton },
            { "视频会员", &MMReaCenterMenuView::videoRechargeButton },
            { "话费充值", &MMReaCenterMenuView::mobileReachargeButton },
        },
        menuHeight);
}
