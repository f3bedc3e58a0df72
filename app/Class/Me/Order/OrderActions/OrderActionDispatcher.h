#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Order/OrderActions/OrderActionHost.h"
#include "app/Class/Me/Order/OrderActions/OrderActionRules.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

// Runs the buttons of an order, from a list row or an order detail's footer: each screen gives its
// code table and rules and is the host the actions report to. An action that asks the server shows
// "请稍等..." on the host's view, hides it with the reply and toasts a failure's message for a
// second; after a success the host hears which row flag no longer holds. Main thread only; the
// host is held weakly, so a reply after the screen has gone changes nothing.
class OrderActionDispatcher {
public:
    OrderActionDispatcher(const OrderActionRules& rules, std::weak_ptr<OrderActionHost> host);

    // Runs the action of a button code on the order; a code without an action does nothing.
    void handle(int code, const JSON& order);
    void run(OrderAction action, const JSON& order);

    // getPayOrderInfo for the order (type "1", not the mall), then its cashier; a cashier that
    // reports the order paid clears "ifShowRePay".
    void payOrder(const JSON& order);
    // The confirm window, then ReceiveCompleted; clears "ifShowGet".
    void confirmReceipt(const JSON& order);
    // The confirm window, then ReceiveFailed; clears "ifShowGet".
    void reportNotReceived(const JSON& order);
    // saveEvaluatePraise; clears "ifShowZan".
    void praiseOrder(const JSON& order);
    // The complaint window; a complaint the server accepted clears "ifShowZan".
    void complain(const JSON& order);
    void showSimilarGoods(const JSON& order);
    void openExtractPage(const JSON& order);
    // The re-buy request for the orders the rules say, else the goods' detail.
    void buyAgain(const JSON& order);
    // The re-buy request: the retail order form of its reply, or, when the server refuses with
    // status 1, the order form of the goods.
    void reBuy(const JSON& order);
    void openSellerChat(const JSON& order);
    // delayOrderInfo, then a window saying when and where the money is paid out.
    void showPayoutTime(const JSON& order);

    // The order form of the goods, for a refused re-buy: the account form for game accounts when
    // the rules say so, else the single-goods form.
    void openSingleOrderPage(const JSON& order);

private:
    std::shared_ptr<UIViewController> screen() const;
    // A request of the actions: the HUD on the screen while it runs, a failure toasted.
    void send(const std::string& url, const RequestParameters& parameters, std::function<void(const JSON& data)> success);
    // The same, clearing the flag once the server accepted it.
    void sendClearingFlag(const std::string& url, const RequestParameters& parameters, const JSON& order,
        const std::string& flag);

    const OrderActionRules& rules_;
    std::weak_ptr<OrderActionHost> host_;
};
