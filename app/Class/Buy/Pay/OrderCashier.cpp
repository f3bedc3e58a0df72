/*
 * Opens the right cashier for an order. Payment data whose isOnlyZuan is true gets the points
 * cashier; any other data gets the full cashier, whose view model holds the model and type.
 * openCashierForOrder fetches that data first and hands it to showCashierForPayInfo.
 */
#include "app/Class/Buy/Pay/OrderCashier.h"

#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"

std::shared_ptr<UIViewController> showCashierForPayInfo(UIViewController& from, const JSON& payInfo,
    const std::string& type, CashierCallBack callBack)
{
    if (payInfo["isOnlyZuan"].boolValue()) {
        auto cashier = MMUPayViewController::create();
        cashier->model = payInfo;
        cashier->type = type;
        cashier->callBack = std::move(callBack);
        from.show(cashier, nullptr);
        return cashier;
    }
    auto cashier = MMPayViewController::create();
    cashier->viewModel->model = payInfo;
    cashier->viewModel->type = type;
    cashier->callBack = std::move(callBack);
    from.show(cashier, nullptr);
    return cashier;
}

void openCashierForOrder(const std::shared_ptr<UIViewController>& from, const std::string& orderNo,
    const std::string& type, int isMall, CashierCallBack callBack, std::function<void()> settled)
{
    if (!from)
        return;
    const std::weak_ptr<UIViewController> weakFrom = from;
    postShowingProgress(
        from->viewIfLoaded(), apiOrderGetPayOrderInfo(),
        { { "orderNo", orderNo }, { "type", type }, { "isMall", isMall } },
        [weakFrom, type, callBack = std::move(callBack), settled](const JSON& payInfo) {
            // The opener is held weakly; when it is gone, nothing opens, but settled still runs.
            if (auto opener = weakFrom.lock())
                showCashierForPayInfo(*opener, payInfo, type, callBack);
            if (settled)
                settled();
        },
        {},
        [settled](const std::string&) {
            if (settled)
                settled();
        });
}
