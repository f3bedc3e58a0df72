/*
 * Gives the three account-order pages their shared behaviour: text formatters for the record's
 * fields, filling the facts' outlets from a record, and rx bindings for the title and copy
 * buttons. The outlets are weak and are set by takeOrderFacts while the interface is built. Each
 * step locks them and skips any that is empty, so a fill or binding run before that does nothing.
 * Subscriptions go into `bag` and capture the page only weakly.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderPage.h"

#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MoneyText.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"

AccountOrderPage::AccountOrderPage(std::string interfaceName)
    : MMBaseViewController(std::move(interfaceName))
{
}

void AccountOrderPage::takeOrderFacts(const OrderFacts& facts)
{
    orderNoLabel = facts.orderNo;
    areaLabel = facts.area;
    titleButton = facts.title;
    moneyLabel = facts.money;
    otherLabel = facts.other;
}

std::string AccountOrderPage::areaText(const JSON& record)
{
    return Text::replacingOccurrences(record["serverAndArea"].stringValue(), ">>", "/");
}

std::string AccountOrderPage::amountText(const JSON& amount)
{
    if (amount.isNumber() || exactDecimal(amount))
        return moneyText(amount) + "元";
    return amount.stringValue() + "元";
}

std::string AccountOrderPage::customerServiceText(const JSON& record)
{
    // With kefuName 甲 and kefuQQ 123 this gives 客服甲QQ123.
    return "客服" + record["kefuName"].stringValue() + "QQ" + record["kefuQQ"].stringValue();
}

void AccountOrderPage::showOrderFacts(const JSON& record)
{
    if (auto label = orderNoLabel.lock())
        label->setText(record["orderNo"].stringValue());
    if (auto label = areaLabel.lock())
        label->setText(areaText(record));
    if (auto button = titleButton.lock())
        button->setTitle(record["title"].stringValue(), UIControlState::Normal);
    if (auto label = moneyLabel.lock())
        label->setText(amountText(record["totalPrice"]));
    const JSON other = record["otherMoney"];
    if (auto label = otherLabel.lock(); label && !other.stringValue().empty())
        label->setText(amountText(other));
}

void AccountOrderPage::bindTitleButton()
{
    auto button = titleButton.lock();
    if (!button)
        return;
    // sharedController must hold this page for the cast to be valid. A tap after the page is freed
    // finds the weak pointer empty and does nothing.
    const std::weak_ptr<AccountOrderPage> weakPage = std::static_pointer_cast<AccountOrderPage>(sharedController());
    bag.insert(button->tap().subscribe([weakPage](const rx::Unit&) {
        if (auto page = weakPage.lock())
            page->pushDetailSubject.onNext(0);
    }));
}

void AccountOrderPage::bindCopyButton(const std::weak_ptr<UIButton>& copyButton)
{
    auto button = copyButton.lock();
    if (!button)
        return;
    const std::weak_ptr<AccountOrderPage> weakPage = std::static_pointer_cast<AccountOrderPage>(sharedController());
    bag.insert(button->tap().subscribe([weakPage](const rx::Unit&) {
        auto page = weakPage.lock();
        if (!page)
            return;
        // The QQ number is read at tap time, so it comes from the latest record, not from the one
        // present when the button was bound.
        UIPasteboard::general().setString(page->data.value()["kefuQQ"].stringValue());
        showMessage(*page->view(), "已复制");
    }));
}
