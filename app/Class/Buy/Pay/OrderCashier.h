#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// The one way into a cashier once an order exists, for every screen that creates or lists orders
// (the in-app web page, order lists and details, the recharge pages, the cart): the order's
// payment data decides between the cashier for outside payment and balance and the points cashier.

// What the cashier tells its opener: true once the order is paid (before the result page shows),
// else the paid flag when the user goes back from it. May be empty.
using CashierCallBack = std::function<void(bool paid)>;

// Shows, from `from`, the cashier the payment data asks for: MMUPayViewController when its
// "isOnlyZuan" is true, else MMPayViewController; the data becomes the cashier's model and `type`
// its order kind. Returns the cashier shown.
std::shared_ptr<UIViewController> showCashierForPayInfo(UIViewController& from, const JSON& payInfo,
    const std::string& type, CashierCallBack callBack = {});

// Asks the server for the order's payment data (POST /api/Order/getPayOrderInfo with "orderNo",
// "type" and "isMall"; 0 from the native screens) with the "请稍等..." HUD on `from`'s view, and
// shows the cashier it asks for; a failure is toasted for a second and nothing opens. Nothing opens
// when `from` is gone by the time the reply comes. `settled` (may be empty) runs once the reply has
// been handled either way, after the cashier was shown or the failure toasted.
void openCashierForOrder(const std::shared_ptr<UIViewController>& from, const std::string& orderNo,
    const std::string& type, int isMall = 0, CashierCallBack callBack = {}, std::function<void()> settled = {});
