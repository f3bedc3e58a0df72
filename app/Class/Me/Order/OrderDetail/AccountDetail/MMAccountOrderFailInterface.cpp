// The interface file "MMAccountOrderFailViewController": the status picture and words, the
// order's facts and the pay-again button.
#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The 50-point picture is centred in the 90-point panel, leaving 20 points above and below it.
constexpr CGFloat statusPanelHeight = 90;
constexpr CGFloat statusImageSide = 50;

InterfaceRegistry::Objects buildFailedPage(const std::shared_ptr<MMAccountOrderFailViewController>& owner)
{
    const ScrollingPage page = makeScrollingPage();
    auto& content = *page.content;
    auto statusPanel = addWalletPanel(content, nullptr, 0, statusPanelHeight);
    auto image = UIImageView::create();
    image->setContentMode(UIViewContentMode::ScaleAspectFit);
    statusPanel->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(kWalletInset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { statusImageSide, statusImageSide });
    });
    auto status = addLabel(*statusPanel, 17, kTextDarkColor());
    makeConstraints(status, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(image)).offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
        make.centerY.equalToSuperview();
    });
    // The facts sit under the status panel, and the pay-again button sits under the facts.
    const OrderFacts facts = addOrderFacts(content, statusPanel);
    auto payAgain = addWalletButton(content, "重新支付", facts.panel);
    // Stays hidden until showOrder reads a record that allows paying again.
    payAgain->setHidden(true);
    closeScrollingPage(page, payAgain);

    // Without an owner, only the views are built and nothing is bound.
    if (owner) {
        owner->setView(page.root);
        owner->imageView = image;
        owner->statusLabel = status;
        owner->takeOrderFacts(facts);
        owner->buyButton = payAgain;
        // The button is reached through the page's view. A strong capture would keep the page and
        // its view alive through each other; the weak one makes a tap after the page is freed do
        // nothing.
        const std::weak_ptr<MMAccountOrderFailViewController> weakOwner = owner;
        payAgain->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto self = weakOwner.lock())
                self->buttonClick();
        });
    }
    return { page.root };
}

} // namespace

void MMAccountOrderFailViewController::registerInterface()
{
    // Registered under the same name the constructor passes to AccountOrderPage, so a page made
    // from that name gets these outlets.
    InterfaceRegistry::shared().registerOwnedInterface<MMAccountOrderFailViewController>(interfaceName, buildFailedPage);
}
