#include "app/Class/Accound/MMLossPhoneVerViewController.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/MMUpdateViewController.h"
#include "app/Class/Accound/PasswordFlow.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr int resendSeconds = 60;
constexpr std::int64_t statusContactService = -200015;
constexpr std::int64_t statusCodeLimit = -200006;

} // namespace

// What selecting a channel puts on the screen.
struct MMLossPhoneVerViewController::Channel {
    int checkType;
    const char* destinationKey;
    const char* destinationImage;
    const char* codeImage;
    const char* placeholder;
};

MMLossPhoneVerViewController::MMLossPhoneVerViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMLossPhoneVerViewController::setupUI()
{
    setFieldMargins({ userNameTextField.lock(), verCodeTextField.lock() }, 20);
    roundFormButton(nextButton.lock());
}

void MMLossPhoneVerViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    view()->setBackgroundColor(kBackgroundGrayColor());
    applyModel();
}

void MMLossPhoneVerViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void MMLossPhoneVerViewController::applyModel()
{
    if (model.isNull() || !model.exists())
        return;
    isBindPhone.setValue(model["isBindPhone"].boolValue());
    isBindWeChat.setValue(model["isBindWeChat"].boolValue());
    if (isBindPhone.value() && isBindWeChat.value()) {
        selectPhoneChannel();
        return;
    }
    if (auto spacing = topShowConstraint.lock())
        spacing->setConstant(0);
    for (const auto& tab : { phoneMenuButton.lock(), wxMenuButton.lock() }) {
        if (tab)
            tab->setHidden(true);
    }
    if (isBindPhone.value())
        selectPhoneChannel();
    else
        selectWechatChannel();
}

void MMLossPhoneVerViewController::selectPhoneChannel()
{
    select({ phoneChannel, "phoneNum", "user", "sim", "短信验证码" });
}

void MMLossPhoneVerViewController::selectWechatChannel()
{
    select({ weChatChannel, "wechatNick", "user_wx", "vercode", "微信验证码" });
}

void MMLossPhoneVerViewController::select(const Channel& channel)
{
    const bool phone = channel.checkType == phoneChannel;
    // The selected channel's tab is the disabled one.
    if (auto tab = phoneMenuButton.lock())
        tab->setEnabled(!phone);
    if (auto tab = wxMenuButton.lock())
        tab->setEnabled(phone);
    if (auto field = userNameTextField.lock())
        field->setText(model[channel.destinationKey].stringValue());
    if (auto icon = userImageView.lock())
        icon->setImage(UIImage::named(channel.destinationImage));
    if (auto icon = verImageView.lock())
        icon->setImage(UIImage::named(channel.codeImage));
    if (auto field = verCodeTextField.lock()) {
        field->setText("");
        field->setPlaceholder(channel.placeholder);
    }
    checkType = channel.checkType;
}

void MMLossPhoneVerViewController::phoneMenuClick()
{
    selectPhoneChannel();
}

void MMLossPhoneVerViewController::wxMenuClick()
{
    selectWechatChannel();
}

void MMLossPhoneVerViewController::sendVerCodeClick()
{
    endEditingOn(sharedController());
    if (checkType == phoneChannel)
        sendPhoneCode();
    else
        sendWechatCode();
}

void MMLossPhoneVerViewController::sendPhoneCode()
{
    if (!userName)
        return;
    sendCode(apiUserSendPhoneCode(), { { "phone", *userName }, { "codeType", passwordCodeType(title()) } }, false);
}

void MMLossPhoneVerViewController::sendWechatCode()
{
    if (!userName)
        return;
    sendCode(apiUserSendWechatCode(), { { "userId", *userName }, { "type", passwordCodeType(title()) } }, true);
}

void MMLossPhoneVerViewController::sendCode(const std::string& url, const RequestParameters& parameters, bool weChat)
{
    showWaitingOn(sharedController());
    const auto self = std::static_pointer_cast<MMLossPhoneVerViewController>(sharedController());
    postWithSession(url, parameters,
        weakly(self, [](MMLossPhoneVerViewController& screen, const JSON&, const std::string& message) {
            screen.codeDidSend(message);
        }),
        weakly(self, [weChat](MMLossPhoneVerViewController& screen, const Error& error, const std::string& message) {
            screen.codeDidFail(error, message, weChat);
        }));
}

void MMLossPhoneVerViewController::codeDidSend(const std::string& message)
{
    hideWaitingOn(sharedController());
    toastOn(sharedController(), message);
    if (auto button = sendVerButton.lock())
        startCountdown(*button, resendSeconds, "", "s后重试", "获取验证码");
}

void MMLossPhoneVerViewController::codeDidFail(const Error& error, const std::string& message, bool weChat)
{
    hideWaitingOn(sharedController());
    const auto status = serverStatus(error);
    if (status == statusContactService || (!weChat && status == statusCodeLimit))
        offerCustomerService(message, navigationController());
    else
        toastOn(sharedController(), message);
}

void MMLossPhoneVerViewController::nextButtonClick()
{
    endEditingOn(sharedController());
    checkCode();
}

void MMLossPhoneVerViewController::checkCode()
{
    if (!userName)
        return;
    const auto field = verCodeTextField.lock();
    const std::string code = field ? field->text() : "";
    if (Text::characterCount(code) != 6) {
        toastOn(sharedController(), "请输入有效的验证码");
        return;
    }
    showWaitingOn(sharedController());
    const auto self = std::static_pointer_cast<MMLossPhoneVerViewController>(sharedController());
    postWithSession(apiUserFindPswCheckCode(),
        { { "userId", *userName }, { "checkCode", code }, { "codeType", passwordCodeType(title()) },
            { "checkType", checkType } },
        weakly(self, [](MMLossPhoneVerViewController& screen, const JSON&, const std::string&) {
            hideWaitingOn(screen.sharedController());
            screen.showUpdatePassword();
        }),
        weakly(self, [](MMLossPhoneVerViewController& screen, const Error&, const std::string& message) {
            hideWaitingOn(screen.sharedController());
            toastOn(screen.sharedController(), message);
        }));
}

void MMLossPhoneVerViewController::showUpdatePassword()
{
    auto next = std::make_shared<MMUpdateViewController>();
    next->userName = userName;
    next->setTitle(title());
    show(next, nullptr);
}

void MMLossPhoneVerViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    endEditingOn(sharedController());
    MMBaseViewController::touchesBegan(touches, event);
}
