/*
 * Builds the cashier screen around its view model. viewDidLoad sets the title, gives the view
 * model a pointer to this screen and runs its setup, so the view model's bindings and taps exist
 * only once the view has loaded. Each appearance can collapse the WeChat row. The two pay actions
 * go through paycallBack, which the view model sets during setup. Going back reports the view
 * model's paid flag first.
 */
#include "app/Class/Buy/Pay/MMPayViewController.h"

#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMPayViewController::MMPayViewController()
    : PaymentScreen(std::string(interfaceName))
    , viewModel(std::make_shared<MMPayViewModel>())
{
}

std::shared_ptr<MMPayViewController> MMPayViewController::create()
{
    return std::make_shared<MMPayViewController>();
}

void MMPayViewController::viewDidLoad()
{
    PaymentScreen::viewDidLoad();
    setTitle("收银台");
    // vc is a weak pointer, so the screen can own the view model without a cycle; setup must come
    // after this line because it reaches every outlet through vc.
    viewModel->vc = std::static_pointer_cast<MMPayViewController>(sharedController());
    viewModel->setup();
}

void MMPayViewController::viewWillAppear(bool animated)
{
    PaymentScreen::viewWillAppear(animated);
    // Checked on each appearance: a 0 height constant plus hidden collapses the WeChat row out of
    // the stacked layout, and the rows below it move up.
    if (!KSMMApp::shared().isShowWechatPay) {
        if (auto height = wxBackViewHeight.lock())
            height->setConstant(0);
        if (auto row = wxBackView.lock())
            row->setHidden(true);
    }
}

void MMPayViewController::removeFromNavigationStack()
{
    // After the disappearing step: a screen pushed over the cashier is in the stack by then.
    const std::weak_ptr<UIViewController> weakSelf = sharedController();
    DispatchQueue::main().async([weakSelf] {
        // The deferred block holds the controller weakly, so it does nothing when the screen is
        // freed before the main queue runs it.
        if (auto self = weakSelf.lock())
            PaymentSteps::removeFirstFromNavigationStack(self->navigationController(),
                [](const UIViewController& controller) { return dynamic_cast<const MMPayViewController*>(&controller) != nullptr; });
    });
}

void MMPayViewController::popBack()
{
    // callBack is copied before the call, so a callback that resets callBack does not destroy the
    // function while it runs; with no opener callback nothing is reported.
    if (const auto report = callBack)
        report(viewModel->isPay);
    PaymentScreen::popBack();
}

void MMPayViewController::alipay()
{
    payChannelTapped(MMPayViewModel::kPayTypeAlipay);
}

void MMPayViewController::wxpay()
{
    payChannelTapped(MMPayViewModel::kPayTypeWeChat);
}

void MMPayViewController::payChannelTapped(int channel)
{
    // A tap before the view model's setup has set paycallBack does nothing.
    if (const auto pay = paycallBack)
        pay(channel);
}
