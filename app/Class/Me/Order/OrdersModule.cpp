/*
 * Registers the interface files of the order screens: a status menu for each of the four
 * order-list kinds, then the builders of the order rows, the order centre, the order details, the
 * order route and the account order views. A name must be registered before anything loads or
 * dequeues it, such as the route header that its controller loads by name.
 */
#include "app/Class/Me/Order/OrdersModule.h"

#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleView.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderFHStatusTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderInfoTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderStatusTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewCollectionViewCell.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableHeaderView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/SellOrder/MMSellOrderTableViewCell.h"
#include "app/Expand/StatusMenuView.h"

namespace {

// A kind's status menu: one button per tab, titled as the tab.
void registerMenu(const OrderListKind& kind)
{
    // Titles follow the order of kind.tabs, so button i of the menu matches tab i.
    std::vector<std::string> titles;
    for (const auto& tab : kind.tabs)
        titles.push_back(tab.title);
    StatusMenuView::registerMenu<StatusMenuView>(kind.menuInterface, titles);
}

} // namespace

void registerOrdersModule()
{
    // The kinds are listed by address, so the initializer list holds pointers rather than copies.
    for (const OrderListKind* kind : { &boughtOrderKind(), &phoneOrderKind(), &cardOrderKind(), &soldOrderKind() })
        registerMenu(*kind);
    MMBuyOrderTableViewCell::registerInterface();
    MMSellOrderTableViewCell::registerInterface();
    MMBuyOrderTitleView::registerInterface();
    MMOrderSearchViewController::registerInterface();
    MMOrderStatusTableViewCell::registerInterface();
    MMOrderFHStatusTableViewCell::registerInterface();
    MMOrderRouteTableViewCell::registerInterface();
    MMOrderInfoTableViewCell::registerInterface();
    KSMMOrderRouteTableHeaderView::registerInterface();
    KSMMOrderRouteTableViewCell::registerInterface();
    MMCardOrderDetailViewController::registerInterface();
    MMVideoOrderDetailViewController::registerInterface();
    MMVideoActionDetailViewController::registerInterface();
    MMAccountOrderPayedViewController::registerInterface();
    MMAccountOrderFailViewController::registerInterface();
    MMAccountOrderTradingViewController::registerInterface();
    MMAccountOrderTradingViewCollectionViewCell::registerInterface();
    MMAccountOrderGetViewController::registerInterface();
}
