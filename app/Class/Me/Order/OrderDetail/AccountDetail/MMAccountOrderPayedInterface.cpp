// The interface file "MMAccountOrderPayedViewController": the steps, the status line, the
// verification block, the order's facts (under the block when it shows, else under the status
// line) and the customer-service line.
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildPaidPage(const std::shared_ptr<MMAccountOrderPayedViewController>& owner)
{
    const ScrollingPage page = makeScrollingPage();
    auto& content = *page.content;
    const TradeSteps steps = addTradeSteps(content, 1);
    const TextPanel status = addTextPanel(content, "订单状态", steps.panel);
    const TextPanel verification = addTextPanel(content, "验证结果", status.panel);
    // Stays hidden until showOrder sees a checked record.
    verification.panel->setHidden(true);

    // Placed with no view above, since its top comes from the two constraints that follow.
    const OrderFacts facts = addOrderFacts(content, nullptr);
    std::shared_ptr<NSLayoutConstraint> underStatus;
    std::shared_ptr<NSLayoutConstraint> underVerification;
    makeConstraints(facts.panel, [&](ConstraintMaker& make) {
        // Both tops are optional, at 750 against 250, and the higher one wins. With underStatus at
        // 750, the facts sit kAccountPanelSpacing under the status line; showOrder swaps the
        // priorities to move them under the verification block.
        underStatus = make.top.equalTo(bottomOf(status.panel)).offset(kAccountPanelSpacing).priority(750).constraint();
        underVerification =
            make.top.equalTo(bottomOf(verification.panel)).offset(kAccountPanelSpacing).priority(250).constraint();
    });
    const CustomerService service = addCustomerService(content, facts.panel);
    closeScrollingPage(page, service.panel);

    // Without an owner, only the views are built.
    if (owner) {
        owner->setView(page.root);
        owner->contentWidth = page.contentWidth;
        owner->contentView = page.content;
        // Steps are indexed 0 to 3. Only the second step's line and caption are kept, because
        // showOrder changes only that step.
        owner->l1 = steps.steps[0].circle;
        owner->l2 = steps.steps[1].circle;
        owner->l2Line = steps.steps[1].line;
        owner->l2DesLabel = steps.steps[1].caption;
        owner->l3 = steps.steps[2].circle;
        owner->l4 = steps.steps[3].circle;
        owner->statusLabel = status.text;
        owner->verBackView = verification.panel;
        owner->verResultLabel = verification.text;
        // isHiddenC is the constraint that holds while the verification block is hidden;
        // isNoHiddenC holds while it shows.
        owner->isHiddenC = underStatus;
        owner->isNoHiddenC = underVerification;
        owner->takeOrderFacts(facts);
        owner->QQLabel = service.line;
        owner->copyButton = service.copyButton;
    }
    return { page.root };
}

} // namespace

void MMAccountOrderPayedViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMAccountOrderPayedViewController>(interfaceName, buildPaidPage);
}
