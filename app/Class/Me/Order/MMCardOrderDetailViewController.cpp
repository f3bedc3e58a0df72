/*
 * Card order detail screen. Setting orderNo triggers loadOrder, which fetches the record, stores
 * it in data and calls showOrder to fill the labels, the status picture and the pay button. Paying
 * opens the cashier for order type "3". A completed payment loads the order again, so the screen
 * reflects the new status.
 */
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"

#include "app/Class/Buy/Pay/OrderCashier.h"
#include "app/Class/Me/Order/OrderDetail/OrderRecordRequest.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The order kind the payment data and the cashier are asked for.
constexpr const char* cardOrderType = "3";

} // namespace

MMCardOrderDetailViewController::MMCardOrderDetailViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

// Examples: status 0 and 4 map to order_detail_clz, awaitingPayment maps to detail_0, and any
// status not listed, such as 7, maps to detail_3.
std::string MMCardOrderDetailViewController::statusImageName(int status)
{
    switch (status) {
    case 0:
    case 4:
        return "order_detail_clz";
    case 1:
        return "detail_2";
    case awaitingPayment:
        return "detail_0";
    case 5:
        return "detail_5";
    default:
        return "detail_3";
    }
}

void MMCardOrderDetailViewController::setupUI()
{
    if (auto button = payButton.lock()) {
        button->setClipsToBounds(true);
        // A rounded corner only clips the content when clipsToBounds is on.
        button->layer().setCornerRadius(3);
    }
}

void MMCardOrderDetailViewController::bindViewModel()
{
    const std::weak_ptr<MMCardOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMCardOrderDetailViewController>(sharedController());
    // Each orderNo value reloads the order.
    bag_.insert(orderNo.subscribe([weakSelf](const std::string&) {
        if (auto self = weakSelf.lock())
            self->loadOrder();
    }));
}

void MMCardOrderDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("订单详情");
    // The content width constraint is set to the screen's width before the first layout.
    if (auto width = contentWidth.lock())
        width->setConstant(kScreenWidth());
}

void MMCardOrderDetailViewController::loadOrder()
{
    const std::weak_ptr<MMCardOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMCardOrderDetailViewController>(sharedController());
    loadOrderRecord(sharedController(), apiCardGetCardOrderInfo(), orderNo.value(), [weakSelf](const JSON& reply) {
        if (auto self = weakSelf.lock()) {
            // The reply is stored first because showOrder reads every value from data.
            self->data = reply;
            self->showOrder();
        }
    });
}

void MMCardOrderDetailViewController::showOrder()
{
    // Each label is paired with its text. The count gets "件" and the price goes through moneyText
    // and gets "元"; for example, number "2" shows as "2件".
    const std::pair<std::weak_ptr<UILabel>, std::string> lines[] = {
        { orderNoLabel, data["sequence"].stringValue() },
        { AccountLabel, data["gameAccount"].stringValue() },
        { areaLabel, data["areaServer"].stringValue() },
        { titleLabel, data["title"].stringValue() },
        { numberLabel, data["number"].stringValue() + "件" },
        { statusLabel, data["statusName"].stringValue() },
        { moneyLabel, moneyText(data["price"]) + "元" },
    };
    // A label the interface has not connected, or one already freed, is skipped.
    for (const auto& [weakLabel, text] : lines)
        if (auto label = weakLabel.lock())
            label->setText(text);
    const int status = static_cast<int>(data["status"].intValue());
    if (auto button = payButton.lock())
        button->setHidden(status != awaitingPayment);
    if (auto picture = statuImage.lock())
        picture->setImage(UIImage::named(statusImageName(status)));
}

void MMCardOrderDetailViewController::payOrder()
{
    const std::weak_ptr<MMCardOrderDetailViewController> weakSelf
        = std::static_pointer_cast<MMCardOrderDetailViewController>(sharedController());
    // The screen reloads only when the cashier reports a payment and the screen still exists; a
    // cancelled or failed payment changes nothing.
    openCashierForOrder(sharedController(), orderNo.value(), cardOrderType, 0, [weakSelf](bool paid) {
        auto self = weakSelf.lock();
        if (paid && self)
            self->loadOrder();
    });
}
