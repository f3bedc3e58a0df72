// The interface file "MMAccountOrderGetViewController": the account data's web view over the
// page, the three labels the data used to fill (now empty and hidden) and the button under it.
#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/UIWebView.h"

namespace {

// 75 is the button's 15-point gap above it, plus its 45-point height, plus 15 points left below
// it.
constexpr CGFloat buttonBarHeight = 75;

InterfaceRegistry::Objects buildDataPage(const std::shared_ptr<MMAccountOrderGetViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    // The three labels are added hidden and unconstrained, so they take no part in the layout.
    std::shared_ptr<UILabel> labels[3];
    for (auto& label : labels) {
        label = addLabel(*root, 15, kTextDarkColor());
        label->setHidden(true);
    }
    auto page = UIWebView::create(root->bounds());
    page->setBackgroundColor(UIColor::white());
    root->addSubview(page);
    makeConstraints(page, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        // The web view fills the page down to the bar's 75 points, which are kept free for the
        // button.
        make.bottom.equalToSuperview().offset(-buttonBarHeight);
    });
    // The button is placed 15 points under the web view, which puts it inside the 75-point bar.
    auto update = addWalletButton(*root, "前往修改资料", page, 15);

    // Without an owner the views are still built and returned, but nothing connects to a
    // controller.
    if (owner) {
        owner->setView(root);
        owner->orderNoLabel = labels[0];
        owner->accountNameLabel = labels[1];
        owner->passwordLabel = labels[2];
        owner->webView = page;
        owner->updateButton = update;
        // The owner becomes the web view's delegate, so shouldStartLoadWithRequest rules on its
        // navigation.
        page->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(owner));
        const std::weak_ptr<MMAccountOrderGetViewController> weakOwner = owner;
        // The tap holds the owner weakly, because the owner keeps the view that keeps the handler.
        update->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto self = weakOwner.lock())
                self->buttonClick();
        });
    }
    return { root };
}

} // namespace

void MMAccountOrderGetViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMAccountOrderGetViewController>(interfaceName, buildDataPage);
}
