#pragma once

#include <optional>
#include <string>

#include "app/Class/Root/Request.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"

class MMMenuButton;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UITextField;

// The second screen of the password flow: a code sent by SMS to the account's phone or by WeChat,
// typed and checked by the server, then on to the new password. The channels come from the first
// screen's answer (`model`): with both bound the user switches between them with two tabs; with
// one, the tabs are hidden. The title carries the flow's mode (PasswordFlow.h).
class MMLossPhoneVerViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMLossPhoneVerViewController";
    static constexpr int phoneChannel = 1;
    static constexpr int weChatChannel = 2;

    MMLossPhoneVerViewController();
    static void registerInterface();

    std::weak_ptr<UIImageView> verImageView;
    std::weak_ptr<NSLayoutConstraint> topShowConstraint;
    std::weak_ptr<MMMenuButton> phoneMenuButton;
    std::weak_ptr<MMMenuButton> wxMenuButton;
    std::weak_ptr<UITextField> userNameTextField;
    std::weak_ptr<UITextField> verCodeTextField;
    std::weak_ptr<UIImageView> userImageView;
    std::weak_ptr<UIButton> sendVerButton;
    std::weak_ptr<UIButton> nextButton;
    rx::Variable<bool> isBindPhone { false };
    rx::Variable<bool> isBindWeChat { false };
    // The first screen's answer: "isBindPhone", "isBindWeChat", "phoneNum", "wechatNick".
    JSON model = JSON::null();
    // The user name typed on the first screen.
    std::optional<std::string> userName;
    int checkType = phoneChannel;

    // Fills the screen from `model` and chooses the first channel.
    virtual void applyModel();
    virtual void showUpdatePassword();
    virtual void checkCode();
    virtual void sendWechatCode();
    virtual void sendPhoneCode();
    void selectPhoneChannel();
    void selectWechatChannel();

    void phoneMenuClick();
    void wxMenuClick();
    void sendVerCodeClick();
    void nextButtonClick();

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

private:
    struct Channel;
    void select(const Channel& channel);
    // Sends a code on the current channel. Refused with -200015 (and, by SMS, -200006), it offers
    // customer service instead of a toast.
    void sendCode(const std::string& url, const RequestParameters& parameters, bool weChat);
    void codeDidSend(const std::string& message);
    void codeDidFail(const Error& error, const std::string& message, bool weChat);
};
