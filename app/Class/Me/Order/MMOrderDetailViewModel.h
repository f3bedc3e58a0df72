#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Order/OrderActions/OrderActionDispatcher.h"
#include "app/Class/Me/Order/OrderActions/OrderActionHost.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class MMOrderDetailViewController;
class UIButton;

// The model of the goods order detail: it loads the order's record ("/api/Order/orderInfo") and
// status log ("/api/Order/orderLogList") for every order number it is given, hands them to the
// screen's table and footer, and runs the footer's buttons through the order actions' dispatcher
// (pay, similar goods, buy again, praise, complaint). After a payment the record is loaded again;
// after a praise or an accepted complaint it only loses "ifShowZan", so the footer goes.
class MMOrderDetailViewModel : public OrderActionHost, public std::enable_shared_from_this<MMOrderDetailViewModel> {
public:
    // The footer buttons' tags.
    static constexpr int payTag = 10;
    static constexpr int similarGoodsTag = 11;
    static constexpr int buyAgainTag = 12;

    std::weak_ptr<MMOrderDetailViewController> vc;
    // Input: the order's number.
    rx::Variable<std::string> orderNo { std::string() };
    // The order's record: the data of the last orderInfo reply, changed here only by clearing
    // "ifShowZan".
    rx::Variable<JSON> productDetail { JSON::null() };
    // The whole data of the last orderLogList reply.
    JSON routeData = JSON::null();
    // Input: the buyer's screen (else the seller's, which offers only praise and complaint).
    bool isBuy = true;

    // Binds the order number, the record and the table's route row (`vc` must be set).
    virtual void setup();
    virtual void loadOrderLog();
    virtual void loadOrderInfo();
    virtual ~MMOrderDetailViewModel() = default;

    // A footer button: 10 pay, 11 similar goods, 12 buy again; other tags do nothing.
    void buttonClickWithButton(const UIButton& button);
    // Praise and complaint.
    void zuanClick();
    void noHappy();
    // The whole status log.
    void openRoute();
    // The record without "ifShowZan": the praise and complaint footer goes.
    void clearZanFlag();

    std::shared_ptr<UIViewController> orderActionScreen() const override;
    void orderActionDidClearFlag(const JSON& order, const std::string& flag) override;

private:
    void productDetailDidChange();
    void orderInfoDidLoad(const JSON& data);
    void orderLogDidLoad(const JSON& data);
    OrderActionDispatcher& actions();

    std::unique_ptr<OrderActionDispatcher> actions_;
    rx::DisposeBag bag_;
    // The latest orderInfo request; older replies are dropped.
    int infoRequest_ = 0;
};
