#include "app/Class/Root/AppClasses.h"

#include "app/Class/Alert/AlertModule.h"
#include "app/Class/Alert/AlertWindowInterfaces.h"
#include "app/Class/Alert/MoneyList/MoneyListWindows.h"
#include "app/Class/Accound/AccountModule.h"
#include "app/Class/Buy/Car/CartModule.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/Pay/PaymentModule.h"
#include "app/Class/Buy/ProductActionsModule.h"
#include "app/Class/Home/HomeModule.h"
#include "app/Class/Home/MMHomeViewController.h"
#include "app/Class/Home/ReaCenter/RechargeModule.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/MeModule.h"
#include "app/Class/Me/MyMoney/MoneyList/FundRecordsModule.h"
#include "app/Class/Me/MyMoney/WalletModule.h"
#include "app/Class/Me/Order/OrdersModule.h"
#include "app/Class/Me/Release/ReleaseModule.h"
#include "app/Class/Root/AppDelegate.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Expand/WebPageModule.h"
#include "platform/ui/ClassRegistry.h"

void registerAppClasses()
{
    auto& registry = ClassRegistry::shared();
    registry.registerClass<AppDelegate>("AppDelegate");
    registry.registerClass<MMHomeViewController>("MMHomeViewController");
    registry.registerClass<MMBuyOptionsViewController>("MMBuyOptionsViewController");
    registry.registerClass<MMSellOptionsViewController>("MMSellOptionsViewController");
    registry.registerClass<MMMeViewController>("MMMeViewController");
    // The pop-up windows' lists and cells, described by interface files.
    registerAlertWindowInterfaces();
    // The confirm window's card.
    registerAlertModule();
    // The date-range, time-range and fund summary windows.
    registerMoneyListWindows();
    // The home screen and the buy tab with the views their interface files describe.
    registerHomeModule();
    // The login screen.
    registerAccountModule();
    // The fund records screen's menu, headers and rows.
    registerFundRecordsModule();
    // The wallet, the top-up, the withdrawal and the payout accounts.
    registerWalletModule();
    // The goods lists' row actions, image browsers and similar goods.
    registerProductActionsModule();
    // The cart's bars, rows and quantity window.
    registerCartModule();
    // The in-app web page and the screens its links open.
    registerWebPageModule();
    // The cashiers and the payment result.
    registerPaymentModule();
    // The Me tab: its rows, messages, favourites, settings and feedback.
    registerMeModule();
    // The order centre, the order lists and their rows.
    registerOrdersModule();
    // The recharge centre's forms and rows.
    registerRechargeModule();
    // The seller's listings: their status menu, cards and filter.
    registerReleaseModule();
}
