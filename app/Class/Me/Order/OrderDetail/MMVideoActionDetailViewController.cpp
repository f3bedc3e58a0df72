/*
 * Fills the activation screen's labels from the order record `data` when it loads, taking the
 * codes and the address from its "stockContent". After the push has finished, it also removes the
 * screen that opened it from the navigation stack. The copy and open actions read the texts back
 * from the labels rather than from `data`, so they act on exactly what is shown.
 */
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"

#include <algorithm>

#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MoneyText.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"

MMVideoActionDetailViewController::MMVideoActionDetailViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

std::string MMVideoActionDetailViewController::membershipCodes(const std::string& stockContent)
{
    // When the separator is missing, find gives npos and substr keeps the whole text. For example,
    // "A|B||激活地址:..." keeps "A|B", which becomes "A,B".
    const std::string codes = stockContent.substr(0, stockContent.find(addressSeparator));
    std::string joined;
    // A comma goes only between pieces, so one code comes back unchanged and an empty text comes
    // back as "".
    for (const auto& code : Text::components(codes, "|"))
        joined += (joined.empty() ? "" : ",") + code;
    return joined;
}

void MMVideoActionDetailViewController::setupUI()
{
    // Nothing happens when the interface file never set the button.
    if (auto button = copyButton.lock()) {
        button->setClipsToBounds(true);
        button->layer().setCornerRadius(3);
    }
}

void MMVideoActionDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("激活详情");
    // With a null record, the labels keep what the interface file gave them.
    if (!data.isNull())
        showOrder();
    // The order detail that opened this screen leaves the stack, so going back skips it. It is
    // taken out once the push that shows this screen has finished.
    const std::weak_ptr<UIViewController> weakSelf = sharedController();
    // Whether an opener was named is fixed now. If a named opener has gone by the time the block
    // runs, its lookup fails and nothing is removed, rather than the screen below.
    const bool openerNamed = openedFrom.lock() != nullptr;
    DispatchQueue::main().async([weakSelf, opened = openedFrom, openerNamed] {
        auto self = weakSelf.lock();
        auto navigation = self ? self->navigationController() : nullptr;
        if (!navigation)
            return;
        auto stack = navigation->viewControllers();
        const auto shown = std::find(stack.begin(), stack.end(), self);
        // There is nothing to remove when this screen is not on the stack or is at its bottom.
        if (shown == stack.end() || shown == stack.begin())
            return;
        // Only screens below this one are searched. With [list, detail, cashier, this] and
        // `openedFrom` set to detail, the stack becomes [list, cashier, this]. With it unset,
        // cashier leaves instead.
        const auto opener = openerNamed ? std::find(stack.begin(), shown, opened.lock()) : std::prev(shown);
        // A named opener that is gone, or not below this screen, leaves the stack unchanged.
        if (opener == shown)
            return;
        stack.erase(opener);
        navigation->setViewControllers(stack, false);
    });
}

void MMVideoActionDetailViewController::showOrder()
{
    const std::string stock = data["stockContent"].stringValue();
    const auto addresses = findURLs(stock);
    // Labels and texts are paired so that one loop sets them all. "phone", when present, replaces
    // "title".
    const std::pair<std::weak_ptr<UILabel>, std::string> lines[] = {
        { CDKLabel, membershipCodes(stock) },
        { actionURLLabel, addresses.empty() ? std::string() : addresses.front() },
        { orderNoLabel, data["orderNo"].stringValue() },
        { titleLabel, data["phone"].optionalString().value_or(data["title"].stringValue()) },
        { numberLabel, data["number"].stringValue() + "件" },
        { moneyLabel, moneyText(data["orderPrice"]) + "元" },
    };
    for (const auto& [weakLabel, text] : lines)
        if (auto label = weakLabel.lock())
            label->setText(text);
}

void MMVideoActionDetailViewController::copyClick()
{
    auto codes = CDKLabel.lock();
    // If the codes label has gone, an empty string goes on the pasteboard.
    UIPasteboard::general().setString(codes ? codes->text() : std::string());
    showMessage(*view(), "已复制", 1.0);
}

void MMVideoActionDetailViewController::actionClick()
{
    auto address = actionURLLabel.lock();
    openInExternalBrowser(address ? address->text() : std::string());
}
