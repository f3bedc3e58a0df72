#include "app/Class/Alert/MoneyList/MMMoneyListButtonWindow.h"

#include "app/Class/Alert/MoneyList/MMMoneyListButtonView.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonViewHeight = 300;

} // namespace

std::shared_ptr<MMMoneyListButtonWindow> MMMoneyListButtonWindow::show(const std::string& title, CallBack callBack)
{
    auto window = UIView::make<MMMoneyListButtonWindow>(UIScreen::main().bounds());
    if (window->backView) {
        window->backView->setCurrentTitle(title);
        std::weak_ptr<MMMoneyListButtonWindow> weakWindow = window;
        window->backView->callBack = [weakWindow, callBack = std::move(callBack)](int offset, const std::string& chosen) {
            if (auto shown = weakWindow.lock())
                shown->close();
            if (callBack)
                callBack(offset, chosen);
        };
    }
    window->runloop_.run();
    return window;
}

MMMoneyListButtonWindow::MMMoneyListButtonWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMMoneyListButtonWindow::didCreate()
{
    UIWindow::didCreate();
    setupBackView();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor::clear());
}

void MMMoneyListButtonWindow::setupBackView()
{
    backView = InterfaceRegistry::shared().load(MMMoneyListButtonView::interfaceName).last<MMMoneyListButtonView>();
    if (!backView)
        return;
    addSubview(backView);
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonViewHeight);
    });
    if (auto panel = backView->backView.lock()) {
        panel->setClipsToBounds(true);
        panel->layer().setCornerRadius(3);
        panel->layer().setBorderColor(kSeparatorGrayColor());
        panel->layer().setBorderWidth(0.5);
    }
}

void MMMoneyListButtonWindow::close()
{
    setHidden(true);
    runloop_.stop();
}

void MMMoneyListButtonWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || !touches.front() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    auto panel = backView ? backView->backView.lock() : nullptr;
    const CGRect panelFrame = panel ? panel->convertRectToView(panel->bounds(), this) : CGRectZero;
    if (!panelFrame.contains(point))
        close();
}

bool MMMoneyListButtonWindow::accessibilityPerformEscape()
{
    close();
    return true;
}
