#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Accound/Partner/WeChatOpenPlatform.h"
#include "platform/foundation/Error.h"
#include "platform/sdk/QQAuthorizationDelegate.h"

class QQAuthorization;
class UIViewController;
struct SendAuthResp;

// Sign-in with a QQ or WeChat account, for the login and the phone registration screens (each
// model owns one). QQ gives an open id, an access token, a nickname and a picture through its
// service; WeChat gives a login code, which the WeChat open platform exchanges for the open id and
// access token and then the user's nickname, picture and union id. Both end in the server's partner
// login: a bound account comes back with a login token and the user is signed in; an account not
// bound yet goes on to the sign-up screen with what was collected.
//
// The waiting HUD, the messages (toasts of one second) and the sign-up screen go on the owner's
// screen. A WeChat request installs this object's answer handler in KSMMApp's slot when it is sent,
// with a fresh state that the answer must echo; the handler goes when this object goes, so an
// answer reaches the screen that asked for it.
class PartnerSignIn final : public QQAuthorizationDelegate, public std::enable_shared_from_this<PartnerSignIn> {
public:
    // What the owning model provides; its closures hold the model weakly.
    struct Owner {
        std::function<std::shared_ptr<UIViewController>()> screen;
        // A bound account's token is in the session now.
        std::function<void()> didSignIn;
        // The server refused the partner login (or it failed).
        std::function<void(const Error& error, const std::string& message)> didFail;
    };

    // What a sign-in collected, as it goes into the partner login and the sign-up screen.
    struct Identity {
        std::string type;
        std::string openId;
        std::string unionId;
        std::string accessToken;
        std::string nick;
        std::string avatar;
    };

    static constexpr const char* qqType = "qq";
    static constexpr const char* weChatType = "wx";

    static std::shared_ptr<PartnerSignIn> create(Owner owner);
    explicit PartnerSignIn(Owner owner);
    ~PartnerSignIn() override;

    void qqLogin();
    void wechatLogin();

    void qqDidLogin() override;
    void qqDidNotLogin(bool cancelled) override;
    void qqDidNotNetwork() override;
    void qqDidGetUserInfo(const QQUserInfoResponse& response) override;

    void wechatAuthDidRespond(const SendAuthResp& answer);
    void wechatAccessTokenDidLoad(const HTTPResult<JSON>& reply);
    void wechatUserInfoDidLoad(const HTTPResult<JSON>& reply);

    void partnerLogin(Identity identity);
    void partnerLoginDidSucceed(const JSON& data);
    // The account is not bound yet: the sign-up screen, from the owner's screen.
    void openThreeRegist();

private:
    std::shared_ptr<UIViewController> screen() const;
    void stop(const std::string& message);
    QQAuthorization& qqAuthorization();

    Owner owner_;
    std::shared_ptr<QQAuthorization> qqOAuth_;
    // The state of the WeChat request waiting for its answer; empty when none waits.
    std::string pendingState_;
    WeChatToken weChatToken_;
    Identity identity_;
};
