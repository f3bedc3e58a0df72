#include "app/Class/Alert/CarAlert/MMCarAlertWindow.h"

#include <algorithm>

#include "app/Class/Alert/CarAlert/TypedCount.h"
#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/PopUpClosing.h"
#include "app/Class/Buy/CartRequests.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMCarAlertWindow> MMCarAlertWindow::show(int current, int maximum, CallBack callBack,
    const std::string& serverId, const std::string& commodityNo)
{
    auto window = UIView::make<MMCarAlertWindow>(UIScreen::main().bounds());
    window->cur = current;
    window->max = maximum;
    window->text.setValue(std::to_string(current));
    window->serId = serverId;
    window->commId = commodityNo;
    window->callBack = std::move(callBack);
    return window;
}

MMCarAlertWindow::MMCarAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
    dimAsAlertWindow(*this);
}

void MMCarAlertWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    setupContentView();
    bindText();
}

void MMCarAlertWindow::setupContentView()
{
    auto panel = InterfaceRegistry::shared().load(MMCarAlertView::interfaceName).last<MMCarAlertView>();
    if (!panel)
        return;
    alertView = panel;
    panel->setClipsToBounds(true);
    panel->layer().setCornerRadius(5);
    addSubview(panel);
    if (auto field = panel->textField.lock()) {
        field->layer().setBorderColor(kSeparatorGrayColor());
        field->layer().setBorderWidth(0.5);
        field->setClipsToBounds(true);
        field->layer().setCornerRadius(3);
    }
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(panelInset);
        make.right.equalToSuperview().offset(-panelInset);
        make.height.equalTo(panelHeight);
        make.centerY.equalToSuperview().offset(-panelRise);
    });
}

void MMCarAlertWindow::bindText()
{
    if (auto field = alertView ? alertView->textField.lock() : nullptr)
        bindTwoWay(text, field);
    const std::weak_ptr<MMCarAlertWindow> weakSelf = std::static_pointer_cast<MMCarAlertWindow>(sharedView());
    rx::appSubscriptionBag().insert(text.subscribeWeak(weakSelf, [](MMCarAlertWindow& window, const std::string& typed) {
        if (!typed.empty())
            window.validateQuantity(typed);
    }));
}

void MMCarAlertWindow::validateQuantity(const std::string& typed)
{
    const auto count = readTypedCount(typed);
    if (!count) {
        toast("请输入数字");
        return;
    }
    if (*count <= max)
        return;
    text.setValue(std::to_string(max));
    toast("最大库存为" + std::to_string(max));
}

void MMCarAlertWindow::doneButtonClick()
{
    resignField();
    const std::string typed = text.value();
    if (typed.empty()) {
        toast("请输入数量");
        return;
    }
    const auto count = readTypedCount(typed);
    if (!count)
        return;
    if (*count <= 0) {
        toast("请输入大于0的数量");
        return;
    }
    if (*count == cur) {
        closeWith(JSON::null());
        return;
    }
    // The typing check keeps the count within the stock; the clamp only keeps the difference an int.
    updateQuantity(static_cast<int>(std::min<std::int64_t>(*count, max) - cur));
}

void MMCarAlertWindow::cancelButtonClick()
{
    resignField();
    closeWith(JSON::null());
}

void MMCarAlertWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, alertView))
        cancelButtonClick();
}

void MMCarAlertWindow::updateQuantity(int difference)
{
    showLoading(*this, kWaitingText);
    const auto self = std::static_pointer_cast<MMCarAlertWindow>(sharedView());
    updateCommNumber({ serId, commId, difference },
        [self](const JSON& data, const std::string&) {
            hideLoading(*self);
            hideThenCall(*self, [&] {
                self->max = static_cast<int>(data["number"].intValue());
                self->text.setValue(data["choicenumber"].stringValue());
                if (self->callBack)
                    self->callBack(data);
            });
        },
        [self](const CartChangeFailure& failure) {
            hideLoading(*self);
            if (failure.refusedData.exists()) {
                const JSON& data = failure.refusedData;
                hideThenCall(*self, [&] {
                    self->max = static_cast<int>(data["number"].intValue());
                    self->cur = static_cast<int>(data["choicenumber"].intValue());
                    self->text.setValue(data["choicenumber"].stringValue());
                    if (self->callBack)
                        self->callBack(data);
                });
                return;
            }
            // A refusal says why; without any reply (no connection) the window stays for a retry.
            if (failure.status && *failure.status != kCartChangeRefusedStatus)
                self->toast(failure.message);
        });
}

void MMCarAlertWindow::closeWith(const JSON& figures)
{
    hideThenCall(*this, [this, figures] {
        if (const auto report = callBack)
            report(figures);
    });
}

void MMCarAlertWindow::toast(const std::string& message)
{
    showMessage(*this, message, 1.0);
}

void MMCarAlertWindow::resignField()
{
    if (auto field = alertView ? alertView->textField.lock() : nullptr)
        field->resignFirstResponder();
}

bool MMCarAlertWindow::accessibilityPerformEscape()
{
    cancelButtonClick();
    return true;
}
