#include "app/Expand/WebPageModule.h"

#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/ClassRegistry.h"

void registerWebPageModule()
{
    MMSellH5ViewController::registerInterface();
    KSMMUserInfoViewController::registerInterface();

    auto& classes = ClassRegistry::shared();
    classes.registerClass<MMSellH5ViewController>("MMSellH5ViewController");
    classes.registerClass<KSMMUserInfoViewController>("KSMMUserInfoViewController");
    classes.registerClass<MMMyMoneyViewController>("MMMyMoneyViewController");
    classes.registerClass<MMMyOrderViewController>("MMMyOrderViewController");
    classes.registerClass<MMReaCenterViewController>("MMReaCenterViewController");
    classes.registerClass<MMReleaseViewController>("MMReleaseViewController");
    classes.registerClass<MMSettingViewController>("MMSettingViewController");
    classes.registerClass<KSMMFeedBackViewController>("KSMMFeedBackViewController");
    classes.registerClass<MMApplyViewController>("MMApplyViewController");
}
