/*
 * Shows and runs the kind menu. show creates a window the size of the screen at alert level and
 * sets the panel's two titles. didCreate makes the window visible at once, loads the panel, pins
 * it under the navigation bar and sends panel taps to choose. A touch outside the panel, or the
 * escape action, goes to dismiss. Both paths close first, hiding the window and stopping
 * `runloop`, and then call sCallBack or hCallBack respectively.
 */
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMBuyOrderTitleWindow> MMBuyOrderTitleWindow::show(const std::vector<std::string>& titles)
{
    auto window = UIView::make<MMBuyOrderTitleWindow>(UIScreen::main().bounds());
    // If the panel failed to load, or no titles are given, the buttons keep their built titles. A
    // single title is set on both buttons, because it is both front and back.
    if (window->backView && !titles.empty()) {
        if (auto first = window->backView->firstButton.lock())
            first->setTitle(titles.front(), UIControlState::Normal);
        if (auto second = window->backView->secondButton.lock())
            second->setTitle(titles.back(), UIControlState::Normal);
    }
    return window;
}

MMBuyOrderTitleWindow::MMBuyOrderTitleWindow(const CGRect& frame)
    : UIWindow(frame)
{
    setWindowLevel(UIWindowLevelAlert);
}

void MMBuyOrderTitleWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    backView = InterfaceRegistry::shared().load(MMBuyOrderTitleView::interfaceName).last<MMBuyOrderTitleView>();
    if (!backView)
        return;
    addSubview(backView);
    backView->layer().setShadowColor(UIColor::black());
    backView->layer().setShadowOffset(CGSize { 1, 1 });
    backView->layer().setShadowOpacity(0.3f);
    // The panel sits 88 points down on screens taller than the threshold and 64 points down
    // otherwise.
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 88 : 64;
    makeConstraints(backView, [top](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(top);
        make.height.equalTo(2 * MMBuyOrderTitleView::rowHeight);
    });
    const std::weak_ptr<MMBuyOrderTitleWindow> weakSelf = std::static_pointer_cast<MMBuyOrderTitleWindow>(sharedView());
    backView->callBack = [weakSelf](const std::string& title) {
        if (auto self = weakSelf.lock())
            self->choose(title);
    };
}

void MMBuyOrderTitleWindow::close()
{
    setHidden(true);
    // Hiding comes before stopping the nested run, so the opener resumes with the menu already
    // hidden.
    runloop.stop();
}

void MMBuyOrderTitleWindow::choose(const std::string& title)
{
    // The callback may drop the last reference to this window. keepAlive keeps it alive through
    // close() and the callback.
    const auto keepAlive = sharedView();
    close();
    if (const auto callback = sCallBack)
        callback(title);
}

void MMBuyOrderTitleWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // Touches on the panel go to its buttons; only touches outside it dismiss the menu.
    if (touchIsOutsidePanel(touches, *this, backView))
        dismiss();
}

bool MMBuyOrderTitleWindow::accessibilityPerformEscape()
{
    dismiss();
    // Returns true to report the escape as handled.
    return true;
}

void MMBuyOrderTitleWindow::dismiss()
{
    const auto keepAlive = sharedView();
    close();
    if (const auto callback = hCallBack)
        callback();
}
