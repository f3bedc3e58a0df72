/*
 * Shows the account-order alert as a window of its own. didCreate makes it visible and loads the
 * panel, and waitForAnswer blocks in a nested run loop. answer, reached from the panel's buttons
 * or the escape gesture, runs clickCallBack on confirm only, then hides the window and stops that
 * loop.
 */
#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertWindow.h"

#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertView.h"
#include "app/Class/Alert/DimmedWindow.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat sideInset = 15;

} // namespace

MMOrderAccountAlertWindow::MMOrderAccountAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
    dimAsAlertWindow(*this);
}

void MMOrderAccountAlertWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    setupAlertView();
    if (!contentView)
        setHidden(true);
}

void MMOrderAccountAlertWindow::setupAlertView()
{
    auto panel = InterfaceRegistry::shared().load("MMOrderAccountAlertView").last<MMOrderAccountAlertView>();
    if (!panel)
        return;
    contentView = panel;
    panel->layer().setCornerRadius(5);
    panel->setClipsToBounds(true);
    addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalToSuperview().offset(sideInset);
        make.right.equalToSuperview().offset(-sideInset);
    });
    // The panel's callback holds the window weakly, because the window already holds the panel
    // strongly through contentView.
    const std::weak_ptr<MMOrderAccountAlertWindow> weakSelf = std::static_pointer_cast<MMOrderAccountAlertWindow>(sharedView());
    panel->clickCallBack = [weakSelf](bool done) {
        if (auto self = weakSelf.lock())
            self->answer(done);
    };
}

void MMOrderAccountAlertWindow::waitForAnswer()
{
    if (!contentView || isHidden())
        return;
    runloop_.run();
}

void MMOrderAccountAlertWindow::answer(bool done)
{
    // Hiding lets the application drop the window; it must live through its own answer.
    const auto keepAlive = sharedView();
    // clickCallBack runs before the window hides and before the wait ends. Code after
    // waitForAnswer therefore already sees its effects.
    if (done) {
        if (const auto callBack = clickCallBack)
            callBack();
    }
    setHidden(true);
    runloop_.stop();
}

bool MMOrderAccountAlertWindow::accessibilityPerformEscape()
{
    // Returning true tells the system the escape was handled, by cancelling.
    answer(false);
    return true;
}
