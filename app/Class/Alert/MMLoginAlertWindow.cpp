#include "app/Class/Alert/MMLoginAlertWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMLoginAlertWindow> MMLoginAlertWindow::show(const std::optional<std::string>& message,
    CallBack callback, const std::string& doneTitle, const std::string& cancelTitle, bool isAutoClose,
    bool singleButton)
{
    auto window = UIView::make<MMLoginAlertWindow>(UIScreen::main().bounds());
    if (window->alert) {
        if (auto done = window->alert->doneButton.lock())
            done->setTitle(doneTitle, UIControlState::Normal);
        if (auto cancel = window->alert->cancelButton.lock())
            cancel->setTitle(cancelTitle, UIControlState::Normal);
        if (auto label = window->alert->messageLabel.lock())
            label->setText(message.value_or(""));
    }
    window->callBack = std::move(callback);
    window->isAutoClose = isAutoClose;
    if (singleButton)
        window->dropCancelButton();
    window->runloop.run();
    return window;
}

bool MMLoginAlertWindow::confirm(const std::string& message, const std::string& doneTitle,
    const std::string& cancelTitle)
{
    // Shared, not a reference into this frame: the window may outlive the wait.
    const auto done = std::make_shared<bool>(false);
    show(message, [done](bool pressedDone, MMLoginAlertWindow&) { *done = pressedDone; }, doneTitle, cancelTitle, true,
        false);
    return *done;
}

MMLoginAlertWindow::MMLoginAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
    dimAsAlertWindow(*this);
}

void MMLoginAlertWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    loadAlertView();
    addButtonTargets();
}

void MMLoginAlertWindow::loadAlertView()
{
    auto card = InterfaceRegistry::shared().load(MMLoginAlertView::interfaceName).last<MMLoginAlertView>();
    if (!card)
        return;
    alert = card;
    addSubview(card);
    const CGFloat width = kScreenWidth() - 30;
    makeConstraints(card, [&](ConstraintMaker& make) {
        make.center.equalToSuperview();
        make.width.equalTo(width);
        make.height.equalTo(width * 0.5);
    });
}

void MMLoginAlertWindow::addButtonTargets()
{
    if (!alert)
        return;
    const std::weak_ptr<MMLoginAlertWindow> weakSelf = std::static_pointer_cast<MMLoginAlertWindow>(sharedView());
    if (auto done = alert->doneButton.lock())
        done->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->doneClick();
        });
    if (auto cancel = alert->cancelButton.lock())
        cancel->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->cancelClick();
        });
}

void MMLoginAlertWindow::doneClick()
{
    answer(true);
}

void MMLoginAlertWindow::cancelClick()
{
    answer(false);
}

void MMLoginAlertWindow::close()
{
    setHidden(true);
    runloop.stop();
}

void MMLoginAlertWindow::answer(bool done)
{
    // Hiding lets the application drop the window; it must live through its own callback.
    const auto keepAlive = sharedView();
    if (isAutoClose)
        close();
    // A copy, so a callback that replaces callBack does not destroy the running closure.
    if (const auto callback = callBack)
        callback(done, *this);
}

void MMLoginAlertWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, alert))
        answer(false);
}

void MMLoginAlertWindow::dropCancelButton()
{
    if (!alert)
        return;
    if (auto cancel = alert->cancelButton.lock())
        cancel->removeFromSuperview();
    if (auto buttonLine = alert->buttonLineView.lock())
        buttonLine->removeFromSuperview();
    auto done = alert->doneButton.lock();
    auto line = alert->lineView.lock();
    if (!done || !line)
        return;
    remakeConstraints(done, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalTo(bottomOf(line));
    });
}

bool MMLoginAlertWindow::accessibilityPerformEscape()
{
    cancelClick();
    return true;
}
