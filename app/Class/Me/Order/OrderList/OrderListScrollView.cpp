#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"

#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"

OrderListScrollView::OrderListScrollView(const OrderListKind& listKind, const CGRect& frame)
    : TabPagerScrollView(frame)
    , kind(listKind)
{
}

void OrderListScrollView::didCreate()
{
    TabPagerScrollView::didCreate();
    makeContentView(static_cast<int>(kind.tabs.size()));
    makeTables();
}

std::shared_ptr<OrderListTableView> OrderListScrollView::makeTable() { return UIView::make<OrderListTableView>(kind); }

void OrderListScrollView::makeTables()
{
    const std::weak_ptr<OrderListScrollView> weakSelf = std::static_pointer_cast<OrderListScrollView>(sharedView());
    for (std::size_t index = 0; index < kind.tabs.size(); ++index) {
        auto table = makeTable();
        table->status = kind.tabs[index].status;
        table->callBack = [weakSelf](const JSON& row) {
            auto self = weakSelf.lock();
            if (self && self->callBack)
                self->callBack(row);
        };
        table->clickCallBack = [weakSelf](int rowIndex, int code, const JSON& row) {
            auto self = weakSelf.lock();
            if (self && self->clickCallBack)
                self->clickCallBack(rowIndex, code, row);
        };
        table->sendParams = [weakSelf]() -> std::optional<OrderFilter> {
            auto self = weakSelf.lock();
            if (!self || !self->sendParams)
                return std::nullopt;
            return self->sendParams();
        };
        tables.push_back(table);
        addPage(table, static_cast<int>(index));
    }
}
