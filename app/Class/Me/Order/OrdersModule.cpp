#include "app/Class/Me/Order/OrdersModule.h"

#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleView.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/SellOrder/MMSellOrderTableViewCell.h"
#include "app/Expand/StatusMenuView.h"

namespace {

// A kind's status menu: one button per tab, titled as the tab.
void registerMenu(const OrderListKind& kind)
{
    std::vector<std::string> titles;
    for (const auto& tab : kind.tabs)
        titles.push_back(tab.title);
    StatusMenuView::registerMenu<StatusMenuView>(kind.menuInterface, titles);
}

} // namespace

void registerOrdersModule()
{
    for (const OrderListKind* kind : { &boughtOrderKind(), &phoneOrderKind(), &cardOrderKind(), &soldOrderKind() })
        registerMenu(*kind);
    MMBuyOrderTableViewCell::registerInterface();
    MMSellOrderTableViewCell::registerInterface();
    MMBuyOrderTitleView::registerInterface();
    MMOrderSearchViewController::registerInterface();
}
