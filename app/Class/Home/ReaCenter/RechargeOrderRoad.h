#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

class UIViewController;

// The order kinds the payment data is asked for with.
inline constexpr const char* kVideoOrderType = "1";
inline constexpr const char* kCardOrderType = "3";
inline constexpr const char* kPhoneOrderType = "4";

// The way of every recharge order to the cashier: the order request under the "请稍等..." HUD,
// the order number taken from its reply, then the payment data and the cashier it asks for
// (openCashierForOrder). A failure of either request is toasted and opens nothing.
//
// One road per page: while its order is on its way (being created, or its payment data asked
// for) a further submit does nothing, so a second tap never creates a second order.
class RechargeOrderRoad {
public:
    using OrderNumber = std::function<std::string(const JSON& data)>;

    bool isSubmitting() const { return *submitting_; }

    void submit(const std::shared_ptr<UIViewController>& page, const std::string& url,
        const RequestParameters& parameters, OrderNumber orderNumberOf, const std::string& orderType);

private:
    // Shared with the replies, which may outlive the road's owner.
    std::shared_ptr<bool> submitting_ = std::make_shared<bool>(false);
};
