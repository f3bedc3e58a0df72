// The interface file "MMVideoOrderDetailViewController": the status block with its reason, the
// order's lines under the captions of a video order (a phone order sets its own) and the pay
// button (hidden until an order awaiting payment shows it).
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"

#include "app/Class/Me/Order/OrderDetail/OrderDetailSheet.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

InterfaceRegistry::Objects buildVideoOrderDetail(const std::shared_ptr<MMVideoOrderDetailViewController>& owner)
{
    using namespace OrderDetailSheet;
    auto root = UIView::create(UIScreen::main().bounds());
    const Page page = addPage(*root);
    page.contentWidth->setConstant(kScreenWidth());
    const StatusBlock status = addStatusBlock(*page.content);
    auto block = addBlock(*page.content, status.block);
    const auto [number, title, count, money] = addOrderLines(*block);
    closeBlock(*block, *money.row);
    auto pay = addWideButton(*page.content, block, "立即支付");
    pay->setHidden(true);
    if (owner) {
        owner->setView(root);
        owner->orderNoLabel = number.value;
        owner->titleLabel = title.value;
        owner->numberLabel = count.value;
        owner->moneyLabel = money.value;
        owner->orderNoNameLabel = number.caption;
        owner->titleNameLabel = title.caption;
        owner->numberNameLabel = count.caption;
        owner->moneyNameLabel = money.caption;
        owner->statuImage = status.picture;
        owner->statusLabel = status.status;
        owner->statusResLabel = status.reason;
        owner->payButton = pay;
        sendOnTap(*pay, owner, &MMVideoOrderDetailViewController::payOrder);
    }
    return { root };
}

} // namespace

void MMVideoOrderDetailViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMVideoOrderDetailViewController>(interfaceName, buildVideoOrderDetail);
}
