/*
 * Shows an order's complaint form: a half-transparent black cover the size of the screen, laid
 * over the key window's root view, with the complaint panel centred on it. The panel's cancel and
 * submit buttons reach the window only through weak captures. Submit checks that a type is chosen
 * and the description is long enough, then posts the order number, the chosen button's tag and the
 * text. The opener's callBack runs only on a successful reply, after which the window removes
 * itself.
 */
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainView.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/PlaceholderTextView.h"
#include "platform/foundation/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMOrderComplainWindow> MMOrderComplainWindow::show(std::function<void()> callBack, const std::string& orderNo)
{
    auto key = UIApplication::shared().keyWindow();
    auto root = key ? key->rootViewController() : nullptr;
    if (!root)
        return nullptr;
    // The cover spans the whole screen, so both its dimming and its outside-touch check cover
    // everything beneath it.
    auto window = UIView::make<MMOrderComplainWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callBack);
    window->orderNo = orderNo;
    root->view()->addSubview(window);
    return window;
}

MMOrderComplainWindow::MMOrderComplainWindow(const CGRect& frame)
    : UIView(frame)
{
}

void MMOrderComplainWindow::didCreate()
{
    UIView::didCreate();
    setupAlertView();
}

void MMOrderComplainWindow::setupAlertView()
{
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    // If the last object of the interface file is not a panel, the window stays an empty dimmed
    // cover.
    alertView = InterfaceRegistry::shared().load(MMOrderComplainView::interfaceName).last<MMOrderComplainView>();
    if (!alertView)
        return;
    addSubview(alertView);
    // Example on a 375 pt wide screen: the panel is 345 wide (15 in from each side) and 345 tall,
    // and its centre sits 40 pt above the screen's middle.
    makeConstraints(alertView, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview().offset(-40);
        make.height.equalTo(MMOrderComplainView::panelHeight);
    });
    // The panel and its parts go into one list so they all get the same 3 pt rounded, clipped
    // corners. A weak outlet whose view is gone yields null, and the loop skips it.
    std::vector<std::shared_ptr<UIView>> rounded { alertView };
    for (const auto& weakButton : { alertView->cancelButton, alertView->bussButton, alertView->customerButton,
             alertView->webButton, alertView->otherButton, alertView->doneButton })
        rounded.push_back(weakButton.lock());
    auto text = alertView->textView.lock();
    rounded.push_back(text);
    for (const auto& view : rounded) {
        if (!view)
            continue;
        view->layer().setCornerRadius(3);
        view->setClipsToBounds(true);
    }
    if (text) {
        text->setPlaceholder("简单描述您的问题,至少10个字");
        text->layer().setBorderColor(kSeparatorGrayColor());
        text->layer().setBorderWidth(0.5);
        text->setTextColor(kTextDarkColor());
    }
    // The button handlers hold the window only weakly, so they neither keep it alive nor act once
    // it is gone.
    const std::weak_ptr<MMOrderComplainWindow> weakSelf = std::static_pointer_cast<MMOrderComplainWindow>(sharedView());
    if (auto button = alertView->cancelButton.lock())
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->cancel();
        });
    if (auto button = alertView->doneButton.lock())
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->doneClick();
        });
}

void MMOrderComplainWindow::cancel()
{
    removeFromSuperview();
}

void MMOrderComplainWindow::doneClick()
{
    // The type is checked first: with neither a type nor any text, only the type toast appears.
    if (!alertView || !alertView->lastButton) {
        showMessage(*this, "请选择类型", 1.0);
        return;
    }
    auto text = alertView->textView.lock();
    // Example: eight characters typed give the length toast and nothing is sent; ten or more pass.
    // A missing text view counts as a short text.
    if (!text || Text::characterCount(text->text()) < shortestDescription) {
        showMessage(*this, "请至少输入10个字", 1.0);
        return;
    }
    submit();
}

void MMOrderComplainWindow::submit()
{
    auto text = alertView ? alertView->textView.lock() : nullptr;
    // The checks are repeated, so calling submit directly without a chosen type or a text view
    // sends nothing.
    if (!alertView || !alertView->lastButton || !text)
        return;
    RequestParameters parameters {
        { "orderNo", orderNo.value_or("") },
        { "leixinId", alertView->lastButton->tag() },
        { "topic", "" },
        { "content", text->text() },
    };
    showLoading(*this, kWaitingText);
    // The window is kept until its reply has been handled.
    auto self = std::static_pointer_cast<MMOrderComplainWindow>(sharedView());
    postWithSession(
        apiOrderSaveEvaluateComplain(), parameters,
        [self](const JSON&, const std::string&) {
            // On success the loading indicator goes first, then the opener's callback runs, and
            // only then does the window leave the view tree.
            hideLoading(*self);
            if (self->callBack)
                self->callBack();
            self->removeFromSuperview();
        },
        [self](const Error&, const std::string& message) {
            // On failure the window and its input stay as they were, so the user can submit again.
            hideLoading(*self);
            showMessage(*self, message, 1.0);
        });
}

void MMOrderComplainWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, alertView))
        removeFromSuperview();
}

bool MMOrderComplainWindow::accessibilityPerformEscape()
{
    cancel();
    return true;
}
