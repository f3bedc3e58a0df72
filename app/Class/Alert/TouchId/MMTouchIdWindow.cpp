#include "app/Class/Alert/TouchId/MMTouchIdWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/TouchId/MMTouchIdView.h"
#include "app/Expand/FingerprintCheck.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMTouchIdWindow::MMTouchIdWindow(const CGRect& frame)
    : UIWindow(frame)
{
    dimAsAlertWindow(*this);
}

void MMTouchIdWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    setupContentView();
}

void MMTouchIdWindow::setupContentView()
{
    auto panel = InterfaceRegistry::shared().load(MMTouchIdView::interfaceName).last<MMTouchIdView>();
    if (!panel)
        return;
    touchIdView = panel;
    addSubview(panel);
    const std::weak_ptr<MMTouchIdWindow> weakSelf = std::static_pointer_cast<MMTouchIdWindow>(sharedView());
    const auto wire = [&](const std::weak_ptr<UIButton>& weakButton, void (MMTouchIdWindow::*action)()) {
        if (auto button = weakButton.lock())
            button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, action] {
                if (auto self = weakSelf.lock())
                    ((*self).*action)();
            });
    };
    wire(panel->cancelButton, &MMTouchIdWindow::cancel);
    wire(panel->statusButton, &MMTouchIdWindow::done);
    wire(panel->touchIdButton, &MMTouchIdWindow::showTouchId);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(panelHeight);
    });
}

void MMTouchIdWindow::finishVerification(bool succeeded, bool cancelledByUser, bool otherFailure)
{
    if (succeeded)
        closeWith(true, false);
    else if (otherFailure && !cancelledByUser)
        closeWith(false, true);
}

void MMTouchIdWindow::showTouchId()
{
    if (closed_)
        return;
    const std::weak_ptr<MMTouchIdWindow> weakSelf = std::static_pointer_cast<MMTouchIdWindow>(sharedView());
    verifyTouchId([weakSelf](bool succeeded, bool cancelledByUser, bool otherFailure) {
        if (auto self = weakSelf.lock())
            self->finishVerification(succeeded, cancelledByUser, otherFailure);
    });
}

void MMTouchIdWindow::cancel()
{
    closeWith(false, false);
}

void MMTouchIdWindow::done()
{
    closeWith(false, true);
}

void MMTouchIdWindow::closeWith(bool ok, bool useCode)
{
    if (closed_)
        return;
    closed_ = true;
    // Hiding lets the application drop the window; it must live through its own callback.
    const auto keepAlive = sharedView();
    runloop.stop();
    setHidden(true);
    if (const auto outcome = callBack)
        outcome(ok, useCode);
}

void MMTouchIdWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, touchIdView))
        cancel();
}

bool MMTouchIdWindow::accessibilityPerformEscape()
{
    cancel();
    return true;
}
