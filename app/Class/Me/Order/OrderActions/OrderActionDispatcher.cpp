/*
 * Turns an order button's code into an action through the screen's rules and runs it against the
 * host screen. Requests go out with the progress HUD on the host's view, and their replies tell
 * the host which row flag to drop. Navigation actions show the next screen from `screen()`, which
 * is empty once the weak host has gone. Every reply callback locks the host again, so a reply that
 * arrives after the screen has gone does nothing. `rules_` is held by reference, so the rules must
 * outlive the dispatcher; the functions in OrderActionRules.cpp return statics for this reason.
 */
#include "app/Class/Me/Order/OrderActions/OrderActionDispatcher.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/OrderList/OrderRow.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIViewController.h"

namespace {

// The order types the cashier is told: goods, account and video orders are "1".
constexpr const char* goodsOrderType = "1";

// Asks the user in the confirm window; true when the done button was pressed.
bool confirmed(const std::string& message, const std::string& doneTitle)
{
    return MMLoginAlertWindow::confirm(message, doneTitle);
}

// The order form of the goods of an order: the account form for a game account when the screen's
// rules want it, else the single-goods form.
std::string orderFormPath(const JSON& order, bool accountFormForGameAccounts)
{
    // Both conditions must hold. For example, the recharge rules set the flag to false, so even a
    // game-account order gets the single-goods form.
    const bool account = accountFormForGameAccounts && order["commodityType"].stringValue() == kCommodityTypeGameAccount;
    return goodsOrderFormPath(order["commodityNo"].stringValue(), account);
}

} // namespace

OrderActionDispatcher::OrderActionDispatcher(const OrderActionRules& rules, std::weak_ptr<OrderActionHost> host)
    : rules_(rules)
    , host_(std::move(host))
{
}

void OrderActionDispatcher::handle(int code, const JSON& order)
{
    // Codes missing from the table are dropped silently. For example, 10008 under
    // `rechargeOrderRules()` finds nothing.
    if (auto found = rules_.codes.find(code); found != rules_.codes.end())
        run(found->second, order);
}

void OrderActionDispatcher::run(OrderAction action, const JSON& order)
{
    // The two receipt actions send their request only when the confirm window returns true. Every
    // other action starts at once.
    switch (action) {
    case OrderAction::pay:
        payOrder(order);
        break;
    case OrderAction::confirmReceipt:
        if (confirmed("确认收货后货款将立即转款给卖家", "确认收货"))
            confirmReceipt(order);
        break;
    case OrderAction::reportNotReceived:
        if (confirmed("如未收到货订单将转客服处理", "未收到货"))
            reportNotReceived(order);
        break;
    case OrderAction::praise:
        praiseOrder(order);
        break;
    case OrderAction::complain:
        complain(order);
        break;
    case OrderAction::similarGoods:
        showSimilarGoods(order);
        break;
    case OrderAction::extractAccount:
        openExtractPage(order);
        break;
    case OrderAction::buyAgain:
        buyAgain(order);
        break;
    case OrderAction::startDelivery:
        openSellerChat(order);
        break;
    case OrderAction::payoutTime:
        showPayoutTime(order);
        break;
    }
}

// Empty when the host has gone or the host itself reports no screen.
std::shared_ptr<UIViewController> OrderActionDispatcher::screen() const
{
    auto host = host_.lock();
    return host ? host->orderActionScreen() : nullptr;
}

void OrderActionDispatcher::send(const std::string& url, const RequestParameters& parameters,
    std::function<void(const JSON& data)> success)
{
    auto shown = screen();
    // Passes a null view when there is no screen or its view is not loaded yet.
    postShowingProgress(shown ? shown->viewIfLoaded() : nullptr, url, parameters, std::move(success));
}

void OrderActionDispatcher::sendClearingFlag(const std::string& url, const RequestParameters& parameters,
    const JSON& order, const std::string& flag)
{
    // The lambda captures a copy of the weak pointer rather than `this`, so it still works if the
    // dispatcher is destroyed before the reply arrives.
    auto weakHost = host_;
    send(url, parameters, [weakHost, order, flag](const JSON&) {
        if (auto host = weakHost.lock())
            host->orderActionDidClearFlag(order, flag);
    });
}

void OrderActionDispatcher::payOrder(const JSON& order)
{
    auto weakHost = host_;
    // The flag is cleared only when the cashier reports the order paid and the host still exists.
    openCashierForOrder(screen(), order["orderNo"].stringValue(), goodsOrderType, 0, [weakHost, order](bool paid) {
        auto host = weakHost.lock();
        if (paid && host)
            host->orderActionDidClearFlag(order, kRowFlagRePay);
    });
}

void OrderActionDispatcher::confirmReceipt(const JSON& order)
{
    // The check code is always sent empty.
    sendClearingFlag(apiOrderReceiveCompleted(), { { "orderNo", order["orderNo"].stringValue() }, { "checkCode", "" } },
        order, kRowFlagGet);
}

void OrderActionDispatcher::reportNotReceived(const JSON& order)
{
    sendClearingFlag(apiOrderReceiveFailed(), { { "orderNo", order["orderNo"].stringValue() } }, order, kRowFlagGet);
}

void OrderActionDispatcher::praiseOrder(const JSON& order)
{
    sendClearingFlag(apiOrderSaveEvaluatePraise(), { { "orderNo", order["orderNo"].stringValue() } }, order, kRowFlagZan);
}

void OrderActionDispatcher::complain(const JSON& order)
{
    auto weakHost = host_;
    // This clears the same flag as praise, so praise and complaint buttons on the row go together.
    MMOrderComplainWindow::show([weakHost, order] {
        if (auto host = weakHost.lock())
            host->orderActionDidClearFlag(order, kRowFlagZan);
    }, order["orderNo"].stringValue());
}

void OrderActionDispatcher::showSimilarGoods(const JSON& order)
{
    auto from = screen();
    // Returns without a screen, and also when the rules give no preset function.
    if (!from || !rules_.similarGoods)
        return;
    const GoodsListPreset preset = rules_.similarGoods(order);
    auto list = std::make_shared<MMProductListViewController>();
    // All four filters are set on the view model before the list is shown.
    list->viewModel->gameArea.setValue(preset.gameArea);
    list->viewModel->gameName.setValue(preset.gameName);
    list->viewModel->gameType.setValue(preset.gameType);
    list->viewModel->gameService.setValue(preset.gameService);
    from->show(list, nullptr);
}

void OrderActionDispatcher::openExtractPage(const JSON& order)
{
    auto from = screen();
    if (!from)
        return;
    auto page = std::make_shared<MMAccountOrderGetViewController>();
    page->orderNo.accept(order["orderNo"].stringValue());
    from->show(page, nullptr);
}

void OrderActionDispatcher::buyAgain(const JSON& order)
{
    // If `rebuysThroughServer` is not set, it counts as false, and the goods' detail opens. For
    // example, under the detail rules a record with "inputType" 0 takes the re-buy request.
    if (rules_.rebuysThroughServer && rules_.rebuysThroughServer(order)) {
        reBuy(order);
        return;
    }
    // `screen()` may be empty here; it is passed on unchecked.
    openProductDetail(screen(), order["commodityNo"].stringValue(), false);
}

void OrderActionDispatcher::reBuy(const JSON& order)
{
    auto shown = screen();
    // The loading HUD is shown only when a screen exists. Both replies hide it on the screen the
    // host reports at reply time.
    if (shown)
        showLoading(*shown->view(), kWaitingText);
    auto weakHost = host_;
    // The flag is copied out of the rules because the failure lambda outlives this call.
    const bool accountForm = rules_.accountFormForGameAccounts;
    postWithSession(
        apiOrderReBuy(), { { "commodityNo", order["commodityNo"].stringValue() } },
        [weakHost](const JSON& data, const std::string&) {
            auto host = weakHost.lock();
            auto from = host ? host->orderActionScreen() : nullptr;
            if (!from)
                return;
            hideLoading(*from->view());
            openOrderForm(from, retailOrderFormPath(data));
        },
        [weakHost, accountForm, order](const Error& error, const std::string& message) {
            auto host = weakHost.lock();
            auto from = host ? host->orderActionScreen() : nullptr;
            if (!from)
                return;
            hideLoading(*from->view());
            const auto status = serverStatus(error);
            // The outcome depends on the status. Status 1 opens the goods' order form, and any
            // other non-zero status shows the server's message. Zero only hides the HUD.
            if (status == 1)
                openOrderForm(from, orderFormPath(order, accountForm));
            else if (status)
                showMessage(*from->view(), message);
        });
}

void OrderActionDispatcher::openSingleOrderPage(const JSON& order)
{
    openOrderForm(screen(), orderFormPath(order, rules_.accountFormForGameAccounts));
}

void OrderActionDispatcher::openSellerChat(const JSON& order)
{
    auto from = screen();
    if (!from)
        return;
    auto chat = std::make_shared<MMChatViewController>();
    // This is the seller's action, so the chat is opened with `isBuy` false.
    chat->isBuy = false;
    // A non-string "orderNo" leaves the chat's own order number untouched.
    if (order["orderNo"].isString())
        chat->orderNo = order["orderNo"].stringValue();
    from->show(chat, nullptr);
}

void OrderActionDispatcher::showPayoutTime(const JSON& order)
{
    auto weakHost = host_;
    send(apiOrderDelayOrderInfo(), { { "orderNo", order["orderNo"].stringValue() } }, [weakHost](const JSON& data) {
        // Once the host has gone, the window is not shown.
        if (!weakHost.lock())
            return;
        // The message joins the reply's "paytime" and "accountType". The window's callback ignores
        // the button result.
        MMLoginAlertWindow::show("订单货款将于" + data["paytime"].stringValue() + "转账至您的" + data["accountType"].stringValue(),
            [](bool, MMLoginAlertWindow&) {}, "确定", "", true, true);
    });
}
