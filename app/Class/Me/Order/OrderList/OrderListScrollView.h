#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Class/Me/Order/OrderList/OrderFilter.h"
#include "app/Expand/TabPagerScrollView.h"
#include "platform/foundation/JSON.h"

class OrderListTableView;
struct OrderListKind;

// The paged area of an order list: one table per status tab of its kind, side by side, in tab
// order. Every table asks the pager for the filter at each request and hands row taps and row
// buttons on to the pager's closures. Made in code with UIView::make<OrderListScrollView>(kind).
class OrderListScrollView : public TabPagerScrollView {
public:
    explicit OrderListScrollView(const OrderListKind& kind, const CGRect& frame = CGRectZero);

    const OrderListKind& kind;
    std::function<std::optional<OrderFilter>()> sendParams;
    std::function<void(const JSON& row)> callBack;
    std::function<void(int rowIndex, int code, const JSON& row)> clickCallBack;
    std::vector<std::shared_ptr<OrderListTableView>> tables;

    void didCreate() override;
    virtual void makeTables();
    // One table of the kind (a kind's pager makes its own table class).
    virtual std::shared_ptr<OrderListTableView> makeTable();
};
