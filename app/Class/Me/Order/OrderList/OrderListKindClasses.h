#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "app/Class/Me/Order/OrderList/OrderListViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"

// The classes of one kind of the order-list family, under the names the screens of that kind go
// by (MMBuyOrderTableView, MMSellOrderScrollView, ...): each only sets its kind; the family's
// classes do all the work. A kind's page makes its own pager and model, its pager its own tables.
template <const OrderListKind& (*kindOf)()>
class KindOrderTableView : public OrderListTableView {
public:
    explicit KindOrderTableView(const CGRect& frame = CGRectZero)
        : OrderListTableView(kindOf(), frame)
    {
    }
};

template <const OrderListKind& (*kindOf)()>
class KindOrderScrollView : public OrderListScrollView {
public:
    explicit KindOrderScrollView(const CGRect& frame = CGRectZero)
        : OrderListScrollView(kindOf(), frame)
    {
    }

    std::shared_ptr<OrderListTableView> makeTable() override { return UIView::make<KindOrderTableView<kindOf>>(); }
};

template <const OrderListKind& (*kindOf)()>
class KindOrderViewModel : public OrderListViewModel {
public:
    KindOrderViewModel()
        : OrderListViewModel(kindOf())
    {
    }
};

template <const OrderListKind& (*kindOf)()>
class KindOrderViewController : public OrderListViewController {
public:
    KindOrderViewController()
        : OrderListViewController(kindOf(), std::make_shared<KindOrderViewModel<kindOf>>())
    {
    }

    std::shared_ptr<OrderListScrollView> makeScrollView() override { return UIView::make<KindOrderScrollView<kindOf>>(); }
};
