/*
 * Loads and shows one order, either a phone recharge or a video membership depending on
 * `isMobilie`. bindViewModel subscribes to `orderNo`, so each order number it receives calls
 * loadOrder, which picks the endpoint for the kind. load passes the reply to showOrder, which
 * fills the labels or hands the order to the activation screen. showStatus then sets the status
 * picture and the pay button. payOrder opens the cashier and loads the order again after a
 * reported payment. Every callback holds the screen weakly, so a reply that arrives after the
 * screen is gone does nothing.
 */
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"

#include <optional>

#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"
#include "app/Class/Me/Order/OrderDetail/OrderRecordRequest.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// The order kinds the payment data and the cashier are asked for.
constexpr const char* phoneOrderType = "4";
constexpr const char* videoOrderType = "1";

// Uses the value's string when it has one, else the fallback's string value; for example, an order
// with no "statusName" shows its "statusInfo".
std::string textOrElse(const JSON& value, const JSON& fallback)
{
    return value.optionalString().value_or(fallback.stringValue());
}

} // namespace

MMVideoOrderDetailViewController::MMVideoOrderDetailViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMVideoOrderDetailViewController::setupUI()
{
    // The pay button is rounded for both kinds. Only phone orders get new captions; a video order
    // keeps the captions it was built with.
    if (auto button = payButton.lock()) {
        button->setClipsToBounds(true);
        button->layer().setCornerRadius(3);
    }
    if (!isMobilie)
        return;
    const std::pair<std::weak_ptr<UILabel>, const char*> captions[] = {
        { titleNameLabel, "充值号码" },
        { orderNoNameLabel, "订单编号" },
        { numberNameLabel, "购买件数" },
        { moneyNameLabel, "订单金额" },
    };
    for (const auto& [weakLabel, caption] : captions)
        if (auto label = weakLabel.lock())
            label->setText(caption);
}

void MMVideoOrderDetailViewController::bindViewModel()
{
    // Held weakly so the subscription kept in bag_ does not keep the screen alive.
    const std::weak_ptr<MMVideoOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMVideoOrderDetailViewController>(sharedController());
    bag_.insert(orderNo.subscribe([weakSelf](const std::string&) {
        if (auto self = weakSelf.lock())
            self->loadOrder();
    }));
}

void MMVideoOrderDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("订单详情");
}

void MMVideoOrderDetailViewController::loadOrder()
{
    if (isMobilie)
        loadPhoneOrder();
    else
        loadVideoOrder();
}

void MMVideoOrderDetailViewController::loadVideoOrder()
{
    load(apiFilmMemberGetFmOrderInfo());
}

void MMVideoOrderDetailViewController::loadPhoneOrder()
{
    load(apiCardGetChargeOrderInfo());
}

void MMVideoOrderDetailViewController::load(const std::string& endpoint)
{
    const std::weak_ptr<MMVideoOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMVideoOrderDetailViewController>(sharedController());
    loadOrderRecord(sharedController(), endpoint, orderNo.value(), [weakSelf](const JSON& reply) {
        if (auto self = weakSelf.lock()) {
            // The reply replaces the whole of `data` before showOrder reads it.
            self->data = reply;
            self->showOrder();
        }
    });
}

void MMVideoOrderDetailViewController::showOrder()
{
    const int status = static_cast<int>(data["status"].intValue());
    // This returns before any label is filled. The activation screen gets a copy of the reply and
    // this screen as `openedFrom`.
    if (!isMobilie && status == videoCodesReady) {
        auto activation = std::make_shared<MMVideoActionDetailViewController>();
        activation->data = data;
        activation->openedFrom = sharedController();
        show(activation, nullptr);
        return;
    }
    const std::pair<std::weak_ptr<UILabel>, std::string> lines[] = {
        { statusLabel, textOrElse(data["statusName"], data["statusInfo"]) },
        { statusResLabel, data["cancelReason"].stringValue() },
        { orderNoLabel, data["orderNo"].stringValue() },
        { titleLabel, textOrElse(data["phone"], data["title"]) },
        { numberLabel, data["number"].stringValue() + "件" },
        { moneyLabel, moneyText(isMobilie ? data["parValue"] : data["orderPrice"]) + "元" },
    };
    for (const auto& [weakLabel, text] : lines)
        if (auto label = weakLabel.lock())
            label->setText(text);
    // This only ever unhides the button. For video orders, showStatus below may hide it again; for
    // example, status 4 hides it.
    if (status == awaitingPayment)
        if (auto button = payButton.lock())
            button->setHidden(false);
    showStatus(status);
}

void MMVideoOrderDetailViewController::showStatus(int status)
{
    std::string image;
    // Left empty, the pay button stays as it is. This happens for every phone status and for video
    // statuses 1, 3 and 6. Video status 4 hides the button, and any other video status shows it;
    // for example, status 5 shows "detail_0" with the button.
    std::optional<bool> payable;
    if (isMobilie) {
        if (status == 0) {
            image = "detail_0";
        } else if (status == 1 || status == 2) {
            image = "detail_1";
            if (auto label = statusLabel.lock())
                label->setText("支付成功，正在为您充值");
            if (auto label = statusResLabel.lock())
                label->setText("如有问题请联系在线客服");
        } else if (status == 5 || status == 6) {
            image = "detail_5";
        } else {
            image = "detail_3";
        }
    } else if (status == 1) {
        image = "wait_con";
    } else if (status == 3 || status == 6) {
        image = "shwtg";
    } else if (status == 4) {
        image = "detail_5";
        payable = false;
    } else {
        image = "detail_0";
        payable = true;
    }
    if (auto picture = statuImage.lock())
        picture->setImage(UIImage::named(image));
    if (payable)
        if (auto button = payButton.lock())
            button->setHidden(!*payable);
}

void MMVideoOrderDetailViewController::payOrder()
{
    const std::weak_ptr<MMVideoOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMVideoOrderDetailViewController>(sharedController());
    // Phone orders go to the cashier as kind "4" and video orders as "1". The order is loaded
    // again only when the cashier reports a payment and the screen still exists.
    openCashierForOrder(sharedController(), orderNo.value(), isMobilie ? phoneOrderType : videoOrderType, 0,
        [weakSelf](bool paid) {
            auto self = weakSelf.lock();
            if (paid && self)
                self->loadOrder();
        });
}
