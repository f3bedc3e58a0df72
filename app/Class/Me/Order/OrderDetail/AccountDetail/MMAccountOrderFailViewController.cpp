/*
 * Shows a failed or unpaid account order and lets it be paid again. bindViewModel runs showOrder
 * for every record in `data`. showOrder fills the facts, the status words and the status picture,
 * and shows the pay-again button only when "ifShowRePay" is true. A tap goes through buttonClick
 * to payAgain, which hands the order number to the cashier and raises updateSignal only when the
 * result is paid.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"

#include "app/Class/Buy/Pay/OrderCashier.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// Account orders go to the cashier as goods orders.
constexpr const char* goodsOrderType = "1";

} // namespace

MMAccountOrderFailViewController::MMAccountOrderFailViewController()
    : AccountOrderPage(interfaceName)
{
}

void MMAccountOrderFailViewController::viewDidLoad()
{
    AccountOrderPage::viewDidLoad();
    setTitle(std::string("订单详情"));
}

void MMAccountOrderFailViewController::bindViewModel()
{
    bindRecord(&MMAccountOrderFailViewController::showOrder);
    bindTitleButton();
}

void MMAccountOrderFailViewController::showOrder()
{
    const JSON record = data.value();
    showOrderFacts(record);
    if (auto label = statusLabel.lock())
        label->setText(record["statusName"].stringValue());
    // One picture for each status of the failed page (detail_0, detail_3, detail_5, detail_13).
    const std::string statusPicture = "detail_" + record["orderStatus"].stringValue();
    if (auto image = imageView.lock())
        image->setImage(UIImage::named(statusPicture));
    if (auto button = buyButton.lock())
        button->setHidden(!record["ifShowRePay"].boolValue());
}

void MMAccountOrderFailViewController::buttonClick()
{
    payAgain();
}

void MMAccountOrderFailViewController::payAgain()
{
    const std::weak_ptr<MMAccountOrderFailViewController> weakSelf =
        std::static_pointer_cast<MMAccountOrderFailViewController>(sharedController());
    // The order number is read when the button is tapped. The result arrives later, so the page is
    // held weakly; a freed page or an unpaid result raises nothing.
    openCashierForOrder(sharedController(), data.value()["orderNo"].stringValue(), goodsOrderType, 0, [weakSelf](bool paid) {
        if (auto self = weakSelf.lock(); self && paid)
            self->updateSignal.onNext();
    });
}
