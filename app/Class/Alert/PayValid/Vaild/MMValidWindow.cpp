/*
 * Runs the verification-code window: its own dimmed window with the code panel pinned to the
 * bottom. It sends a code by SMS or WeChat and hands the entered code to the caller's check. show
 * fills in the user's details and channel, lays out and configures the panel, and requests a first
 * code at once. validType lives in both the window and the panel, and switchChannel updates both.
 * submitCode disables touches until endVerifying, dismiss or close turns them back on; dismiss and
 * close do nothing after their first call.
 */
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"

#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr const char* waitingText = "请稍等...";
constexpr const char* sendTitle = "发送\n验证码";
constexpr const char* sentText = "验证码发送成功";
constexpr const char* verifyingText = "验证中,请稍后...";
// Code requests the server refuses with these statuses are taken to customer service.
constexpr std::int64_t contactServiceStatuses[] = { -200015, -200006 };

} // namespace

std::shared_ptr<MMValidWindow> MMValidWindow::show(int wxtype, int phonetype, const std::string& mobile,
    const std::string& wxNick, CallBack callBack, bool isBindWX, bool isBindPhone, bool isDefaultPhone,
    bool isHiddenByValid, const std::string& orderNo)
{
    auto window = UIView::make<MMValidWindow>(UIScreen::main().bounds());
    window->wxNick = wxNick;
    window->mobile = mobile;
    window->orderNo = orderNo;
    window->phonetype = phonetype;
    window->wxtype = wxtype;
    window->isHiddenByValid = isHiddenByValid;
    // The channel starts on the phone unless the phone is not the default.
    window->validType = isDefaultPhone ? phoneChannel : weChatChannel;
    window->showChannelHint();
    // The panel's buttons get their frames first: the channel switch is styled on its size.
    window->layoutIfNeeded();
    // Without a loaded panel the window still shows and requests a code, but has nowhere to show
    // status.
    if (window->valid) {
        window->valid->isBindPhone = isBindPhone;
        window->valid->isBindWX = isBindWX;
        window->valid->isDefaultPhone = isDefaultPhone;
        window->valid->validType = window->validType;
        window->valid->configure();
    }
    window->callBack = std::move(callBack);
    window->sendCode();
    return window;
}

MMValidWindow::MMValidWindow(const CGRect& frame)
    : UIWindow(frame)
{
    dimAsAlertWindow(*this);
}

void MMValidWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    setupContentView();
}

std::shared_ptr<MMValidWindow> MMValidWindow::sharedWindow()
{
    return std::static_pointer_cast<MMValidWindow>(sharedView());
}

void MMValidWindow::setupContentView()
{
    auto panel = InterfaceRegistry::shared().load(MMValidView::interfaceName).last<MMValidView>();
    if (!panel)
        return;
    valid = panel;
    addSubview(panel);
    // The height comes from the frame the interface file gave the panel, 420 pt.
    const CGFloat height = panel->frame().size.height;
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(height);
    });
    // Both send buttons get the two-line send title, the same title the countdown is given to
    // restore.
    for (const auto& weakButton : { panel->sendButton, panel->wxSendButton }) {
        if (auto button = weakButton.lock()) {
            button->setTitle(sendTitle, UIControlState::Normal);
            button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
        }
    }
    const std::weak_ptr<MMValidWindow> weakSelf = sharedWindow();
    if (auto boxes = panel->passWordView.lock()) {
        // The window is the boxes' delegate. The boxes hold it weakly, so the panel does not keep
        // the window alive.
        boxes->delegate = std::static_pointer_cast<MMPassWordDelete>(sharedWindow());
        // The boxes have the focus from the start, so digits typed on a desktop keyboard go where
        // the keypad's go.
        boxes->becomeFirstResponder();
    }
    // Each callback captures the window weakly and does nothing once the window is gone.
    panel->sendCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->sendCode();
    };
    panel->hideCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->close();
    };
    panel->changeCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->switchChannel();
    };
}

void MMValidWindow::setValidStatus(const std::string& text, const UIColor& color)
{
    if (!valid)
        return;
    if (auto label = valid->validStatusLabel.lock()) {
        label->setText(text);
        label->setTextColor(color);
    }
}

void MMValidWindow::setTouchesEnabled(bool enabled)
{
    setUserInteractionEnabled(enabled);
    // The key window is switched along with this one, so nothing behind can be tapped while a
    // check runs.
    if (auto keyWindow = UIApplication::shared().keyWindow())
        keyWindow->setUserInteractionEnabled(enabled);
}

void MMValidWindow::endVerifying()
{
    setTouchesEnabled(true);
    if (valid)
        if (auto boxes = valid->passWordView.lock())
            boxes->stopLoading();
}

void MMValidWindow::showChannelHint()
{
    if (!valid)
        return;
    if (auto label = valid->sendStatusLabel.lock())
        label->setText(validType == weChatChannel ? "验证码将发送到微信 " + wxNick : "验证码将发送到手机 " + mobile);
}

void MMValidWindow::switchChannel()
{
    setValidStatus("", kThemeBlueColor());
    // The phone channel becomes WeChat, and any other value becomes the phone channel.
    validType = validType == phoneChannel ? weChatChannel : phoneChannel;
    showChannelHint();
    if (!valid)
        return;
    if (auto button = valid->wxSendButton.lock())
        button->setHidden(validType != weChatChannel);
    if (auto button = valid->sendButton.lock())
        button->setHidden(validType == weChatChannel);
    // The panel's copy is updated before the switch's restyle reads it.
    valid->validType = validType;
}

void MMValidWindow::sendCode()
{
    showLoading(*this, waitingText);
    const auto& app = KSMMApp::shared();
    const std::string userId = app.userName.value();
    RequestParameters parameters;
    std::string url;
    // The WeChat request sends the user name as UserId, with wxtype. The SMS request sends the
    // same user name as phone, with phonetype.
    if (validType == weChatChannel) {
        url = apiUserSendWechatCode();
        parameters = { { "UserId", userId }, { "type", wxtype }, { "orderNo", orderNo } };
    } else {
        url = apiUserSendPhoneCode();
        parameters = { { "phone", userId }, { "codeType", phonetype }, { "orderNo", orderNo } };
    }
    const std::weak_ptr<MMValidWindow> weakSelf = sharedWindow();
    postRequest(
        url, parameters,
        [weakSelf](const JSON&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            hideLoading(*self);
            // An empty server message is replaced with the sent text.
            self->setValidStatus(message.empty() ? sentText : message, kThemeBlueColor());
            if (!self->valid)
                return;
            // The countdown runs on the send button of whichever channel is current when the reply
            // arrives.
            const auto button = self->validType == weChatChannel ? self->valid->wxSendButton.lock() : self->valid->sendButton.lock();
            if (button)
                startCountdown(*button, resendSeconds, "重发(", ")", sendTitle);
        },
        [weakSelf](const Error& error, const std::string& message) {
            if (auto self = weakSelf.lock())
                self->codeRequestDidFail(error, message);
        },
        app.token.value(), app.requestSignature());
}

void MMValidWindow::codeRequestDidFail(const Error& error, const std::string& message)
{
    hideLoading(*this);
    // A failure that carries no server reply is only toasted.
    if (!carriesServerReply(error)) {
        showMessage(*this, message, 1.0);
        return;
    }
    const auto status = serverStatus(error);
    // Example: a refusal with status −200015 closes the window and offers customer service. Any
    // other status puts the message in red on the status line.
    for (const auto contactStatus : contactServiceStatuses) {
        if (status == contactStatus) {
            closeWithServiceOffer(message);
            return;
        }
    }
    setValidStatus(message, UIColor::red());
}

void MMValidWindow::closeWithServiceOffer(const std::string& message)
{
    // The window is closed, and its close callback run, before customer service is offered.
    close();
    offerCustomerService(message, selectedTabNavigationController());
}

void MMValidWindow::dismiss()
{
    if (closed_)
        return;
    // Touches come back first, so closing during a check does not leave the key window
    // unresponsive.
    setTouchesEnabled(true);
    closed_ = true;
    setHidden(true);
}

void MMValidWindow::close()
{
    if (closed_)
        return;
    // Hiding lets the application drop the window; it must live through its own close callback.
    const auto keepAlive = sharedView();
    dismiss();
    if (const auto closed = closeCallBack)
        closed();
}

void MMValidWindow::submitCode(const std::string& code)
{
    setTouchesEnabled(false);
    setValidStatus(verifyingText, kThemeBlueColor());
    // The check receives the window itself, the current channel and the code.
    if (const auto check = callBack)
        check(sharedWindow(), validType, code);
}

void MMValidWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // A touch outside the panel closes the window and runs closeCallBack, the same as the close
    // button.
    if (touchIsOutsidePanel(touches, *this, valid))
        close();
}

bool MMValidWindow::accessibilityPerformEscape()
{
    close();
    return true;
}
