// The interface file "MMCardOrderDetailViewController": the status block, the order's lines and
// the pay button (hidden until an order awaiting payment shows it).
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"

#include "app/Class/Me/Order/OrderDetail/OrderDetailSheet.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"

namespace {

// Builds the whole view tree. With an owner, it also hands the owner the root, the labels, the
// status picture, the pay button and the page-width constraint. Without an owner, only the root
// comes back.
InterfaceRegistry::Objects buildCardOrderDetail(const std::shared_ptr<MMCardOrderDetailViewController>& owner)
{
    using namespace OrderDetailSheet;
    auto root = UIView::create(UIScreen::main().bounds());
    const Page page = addPage(*root);
    const StatusBlock status = addStatusBlock(*page.content);
    // The card detail has no reason line, so the label stays in the status block but is hidden.
    status.reason->setHidden(true);
    auto block = addBlock(*page.content, status.block);
    const Line number = addLine(*block, nullptr, "订单编号");
    const Line account = addLine(*block, number.row, "游戏账号");
    const Line area = addLine(*block, account.row, "游戏区服");
    const Line title = addLine(*block, area.row, "商品名称");
    const Line count = addLine(*block, title.row, "购买数量");
    const Line money = addLine(*block, count.row, "订单金额");
    // The block's height comes only from this tie to its sixth line.
    closeBlock(*block, *money.row);
    // addWideButton also ends the page 30 points below the button, so the scroll height includes
    // it even while it is hidden.
    auto pay = addWideButton(*page.content, block, "立即支付");
    pay->setHidden(true);
    if (owner) {
        owner->setView(root);
        // This builder leaves the width at addPage's 375 and passes the constraint on, so the
        // owner can set it.
        owner->contentWidth = page.contentWidth;
        owner->orderNoLabel = number.value;
        owner->AccountLabel = account.value;
        owner->areaLabel = area.value;
        owner->titleLabel = title.value;
        owner->numberLabel = count.value;
        owner->moneyLabel = money.value;
        owner->statuImage = status.picture;
        owner->statusLabel = status.status;
        owner->payButton = pay;
        // sendOnTap holds the owner weakly, so the button does not keep the controller alive.
        sendOnTap(*pay, owner, &MMCardOrderDetailViewController::payOrder);
    }
    return { root };
}

} // namespace

void MMCardOrderDetailViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMCardOrderDetailViewController>(interfaceName, buildCardOrderDetail);
}
