#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"

class UIButton;
class UILabel;

// What the three pages of the game-account order centre share: the order's info record the
// centre puts into `data`, the request for the account's goods detail (`pushDetailSubject`, raised
// with 0 by the title button), and the order's facts every page shows: number, area and server,
// goods title, total and second amount. Each page is made from the interface file of its class
// name; the file provides these outlets.
class AccountOrderPage : public MMBaseViewController {
public:
    explicit AccountOrderPage(std::string interfaceName);

    rx::PublishSubject<int> pushDetailSubject;
    rx::BehaviorRelay<JSON> data { JSON::null() };

    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UIButton> titleButton;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> otherLabel;

    // The facts' outlets, from the interface file's facts panel.
    void takeOrderFacts(const OrderFacts& facts);

    // "serverAndArea" with every ">>" replaced by "/" (一区>>二服 shows 一区/二服).
    static std::string areaText(const JSON& record);
    // An amount followed by "元": numbers with two decimals, other texts as they are, "元" alone
    // when missing.
    static std::string amountText(const JSON& amount);
    // "客服" + "kefuName" + "QQ" + "kefuQQ", joined without spaces.
    static std::string customerServiceText(const JSON& record);

protected:
    // Fills the facts from the record. The second amount shows only when the record has one;
    // otherwise the label keeps what it showed.
    void showOrderFacts(const JSON& record);
    // A tap of the title button raises pushDetailSubject with 0.
    void bindTitleButton();
    // A tap of the copy button puts the record's "kefuQQ" on the pasteboard and says "已复制".
    void bindCopyButton(const std::weak_ptr<UIButton>& copyButton);
    // Every record, the present one included, runs `show` on the page while it exists.
    template <class Page>
    void bindRecord(void (Page::*show)());

    // The page's subscriptions end with the page.
    rx::DisposeBag bag;
};

template <class Page>
void AccountOrderPage::bindRecord(void (Page::*show)())
{
    bag.insert(data.subscribeWeak(std::static_pointer_cast<Page>(sharedController()),
        [show](Page& page, const JSON&) { (page.*show)(); }));
}
