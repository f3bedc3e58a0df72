/*
 * Shows a paid account order before its trade starts. setupUI fixes the content to the screen
 * width and rounds the step circles and the copy button. bindViewModel runs showOrder for every
 * record and binds the copy and title buttons. showOrder switches the layout on whether "isZlyz"
 * is 1.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"

#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// These are swapped between the facts' two top constraints; both stay below required, so either
// can give way.
constexpr UILayoutPriority chosenLayout = 750;
constexpr UILayoutPriority otherLayout = 250;

} // namespace

MMAccountOrderPayedViewController::MMAccountOrderPayedViewController()
    : AccountOrderPage(interfaceName)
{
}

void MMAccountOrderPayedViewController::setupUI()
{
    if (auto width = contentWidth.lock())
        width->setConstant(kScreenWidth());
    for (const auto& circle : { l1, l2, l3, l4 })
        roundCorners(circle, 15);
    roundCorners(copyButton, 3);
}

void MMAccountOrderPayedViewController::bindViewModel()
{
    bindRecord(&MMAccountOrderPayedViewController::showOrder);
    bindCopyButton(copyButton);
    bindTitleButton();
}

void MMAccountOrderPayedViewController::showOrder()
{
    const JSON record = data.value();
    showOrderFacts(record);
    if (auto label = QQLabel.lock())
        label->setText(customerServiceText(record));
    // Once the account data has been checked, the verification block shows its results.
    const bool checked = record["isZlyz"].intValue() == 1;
    if (auto block = verBackView.lock())
        block->setHidden(!checked);
    if (auto withBlock = isNoHiddenC.lock())
        withBlock->setPriority(checked ? chosenLayout : otherLayout);
    if (auto withoutBlock = isHiddenC.lock())
        withoutBlock->setPriority(checked ? otherLayout : chosenLayout);
    if (auto label = statusLabel.lock())
        label->setText(record[checked ? "imageCutResult" : "validateResult"].stringValue());
    if (checked) {
        if (auto label = verResultLabel.lock())
            label->setText(record["validateResult"].stringValue());
    }
    setStepLit(l2, l2Line, l2DesLabel, checked);
}
