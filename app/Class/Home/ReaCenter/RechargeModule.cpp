/*
 * Calls registerInterface on five classes: the centre's menu view, the card order form, the amount
 * cell, the video product row and the video order form. Each can then be loaded from the interface
 * registry by its name.
 */
#include "app/Class/Home/ReaCenter/RechargeModule.h"

#include "app/Class/Home/ReaCenter/Center/MMReaCenterMenuView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableViewCell.h"

void registerRechargeModule()
{
    MMReaCenterMenuView::registerInterface();
    MMGameRecFillInfoContectView::registerInterface();
    MMMobileRechargeCollectionViewCell::registerInterface();
    MMVideoTableViewCell::registerInterface();
    MMVideoFillContentView::registerInterface();
}
