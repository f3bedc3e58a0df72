/*
 * Carries a partner sign-in through a chain of callbacks that hand off to one another. QQ: qqLogin
 * authorizes, then qqDidLogin asks for the user's information, and qqDidGetUserInfo passes it to
 * partnerLogin. WeChat: wechatLogin installs the handler and a fresh state, then
 * wechatAuthDidRespond exchanges the code, wechatAccessTokenDidLoad asks for the profile, and
 * wechatUserInfoDidLoad passes it to partnerLogin. partnerLoginDidSucceed then either stores the
 * token or opens the sign-up screen. Shared state links the steps: pendingState_ guards the WeChat
 * answer, weChatToken_ carries the exchange into the profile step, and identity_ carries
 * partnerLogin's input into openThreeRegist.
 */
#include "app/Class/Accound/Partner/PartnerSignIn.h"

#include "app/Class/Accound/AccountRequests.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewModel.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "platform/foundation/Settings.h"
#include "platform/sdk/QQAuthorization.h"
#include "platform/sdk/QQSDK.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/ui/UIViewController.h"

namespace {

// failedText covers SDK and state problems. failedRequestText covers a transport failure, and
// weChatServiceText covers a refusal by the WeChat service.
constexpr const char* failedText = "登录失败...";
constexpr const char* failedRequestText = "登录失败";
constexpr const char* weChatServiceText = "微信服务异常";

// The sign-in whose handler is in KSMMApp's WeChat slot, so that its end can take it out.
const PartnerSignIn*& weChatSlotOwner()
{
    // Only the latest sender holds the slot. If A sends and then B sends, the owner is B. A's
    // destructor then leaves the slot alone, and only B's destructor clears it.
    static const PartnerSignIn* owner = nullptr;
    return owner;
}

std::string textOf(WeChatReplyProblem problem)
{
    return problem == WeChatReplyProblem::transport ? failedRequestText : weChatServiceText;
}

} // namespace

std::shared_ptr<PartnerSignIn> PartnerSignIn::create(Owner owner)
{
    return std::make_shared<PartnerSignIn>(std::move(owner));
}

PartnerSignIn::PartnerSignIn(Owner owner)
    : owner_(std::move(owner))
{
}

PartnerSignIn::~PartnerSignIn()
{
    if (weChatSlotOwner() != this)
        return;
    weChatSlotOwner() = nullptr;
    // The app's handler is cleared only while the app object still exists.
    if (auto* app = KSMMApp::existing())
        app->WXAuthCallBack = nullptr;
}

std::shared_ptr<UIViewController> PartnerSignIn::screen() const
{
    // An owner without a screen closure yields null, and that null is what the HUD and toast
    // helpers receive.
    return owner_.screen ? owner_.screen() : nullptr;
}

void PartnerSignIn::stop(const std::string& message)
{
    hideWaitingOn(screen());
    toastOn(screen(), message);
}

QQAuthorization& PartnerSignIn::qqAuthorization()
{
    // The authorization is made on first use, with this object as its weak delegate. Every later
    // call reuses it, so the open id and token obtained by authorize can still be read in
    // qqDidLogin and qqDidGetUserInfo.
    if (!qqOAuth_)
        qqOAuth_ = QQSDK::shared().makeAuthorization(Settings::shared().qqAppId(), weak_from_this());
    return *qqOAuth_;
}

void PartnerSignIn::qqLogin()
{
    endEditingOn(screen());
    showWaitingOn(screen());
    // The HUD stays up until one of the QQ delegate callbacks hides it.
    qqAuthorization().authorize({ "get_user_info", "get_simple_userinfo" }, true);
}

void PartnerSignIn::qqDidLogin()
{
    // The flow needs both to go on.
    if (qqAuthorization().openId().empty() || qqAuthorization().accessToken().empty()) {
        stop(failedText);
        return;
    }
    // The HUD is still showing here; qqDidGetUserInfo hides it.
    qqAuthorization().getUserInfo();
}

void PartnerSignIn::qqDidNotLogin(bool cancelled)
{
    hideWaitingOn(screen());
    // A cancelled authorization only hides the HUD and shows no message.
    if (!cancelled)
        toastOn(screen(), failedText);
}

void PartnerSignIn::qqDidNotNetwork()
{
    stop("网络出现问题");
}

void PartnerSignIn::qqDidGetUserInfo(const QQUserInfoResponse& response)
{
    hideWaitingOn(screen());
    const JSON& info = response.jsonResponse;
    if (!info.isObject() || !info["figureurl_qq_2"].isString() || !info["nickname"].isString()) {
        toastOn(screen(), "获取异常");
        return;
    }
    // QQ gives no union id, so that field is empty.
    partnerLogin({ qqType, qqAuthorization().openId(), "", qqAuthorization().accessToken(),
        info["nickname"].stringValue(), info["figureurl_qq_2"].stringValue() });
}

void PartnerSignIn::wechatLogin()
{
    endEditingOn(screen());
    showWaitingOn(screen());
    // Each request gets a new state. An answer to an earlier request no longer matches and ends in
    // failedText.
    pendingState_ = newAuthorisationState();
    auto& app = KSMMApp::shared();
    // The handler is installed before the request is sent, so no answer can arrive ahead of it.
    app.WXAuthCallBack = weakly(shared_from_this(), [](PartnerSignIn& signIn, const SendAuthResp& answer) {
        signIn.wechatAuthDidRespond(answer);
    });
    weChatSlotOwner() = this;
    WeChatSDK::shared().sendAuthReq({ "snsapi_userinfo", pendingState_ }, app.shared_from_this());
}

void PartnerSignIn::wechatAuthDidRespond(const SendAuthResp& answer)
{
    // With no request pending, an answer is ignored completely and the HUD is left untouched. This
    // is the case for a second answer to the same request.
    if (pendingState_.empty())
        return;
    const bool ours = answer.state == pendingState_;
    // The state is cleared before any checks, so exactly one answer is handled per request,
    // whatever that answer says.
    pendingState_.clear();
    if (!ours) {
        stop(failedText);
        return;
    }
    // A cancel by the user hides the HUD without a message.
    if (answer.errCode == WeChatErrorUserCancel) {
        hideWaitingOn(screen());
        return;
    }
    if (answer.errCode != WeChatSuccess || answer.code.empty()) {
        stop(failedText);
        return;
    }
    requestWeChatAccessToken(answer.code, weakly(shared_from_this(), [](PartnerSignIn& signIn, const HTTPResult<JSON>& reply) {
        signIn.wechatAccessTokenDidLoad(reply);
    }));
}

void PartnerSignIn::wechatAccessTokenDidLoad(const HTTPResult<JSON>& reply)
{
    // The HUD is hidden on every outcome. On success it is shown again for the profile request.
    hideWaitingOn(screen());
    const auto token = readAccessTokenReply(reply);
    if (const auto* problem = std::get_if<WeChatReplyProblem>(&token)) {
        toastOn(screen(), textOf(*problem));
        return;
    }
    // The token is kept both for the profile request and for the open id and access token sent to
    // partnerLogin.
    weChatToken_ = std::get<WeChatToken>(token);
    showWaitingOn(screen());
    requestWeChatUserInfo(weChatToken_, weakly(shared_from_this(), [](PartnerSignIn& signIn, const HTTPResult<JSON>& profile) {
        signIn.wechatUserInfoDidLoad(profile);
    }));
}

void PartnerSignIn::wechatUserInfoDidLoad(const HTTPResult<JSON>& reply)
{
    const auto profile = readUserInfoReply(reply);
    if (const auto* problem = std::get_if<WeChatReplyProblem>(&profile)) {
        stop(textOf(*problem));
        return;
    }
    const auto& user = std::get<WeChatProfile>(profile);
    partnerLogin({ weChatType, weChatToken_.openId, user.unionId, weChatToken_.accessToken, user.nickname,
        user.headImageURL });
}

void PartnerSignIn::partnerLogin(Identity identity)
{
    showWaitingOn(screen());
    // identity_ is stored before the request, so openThreeRegist can read it after the reply.
    identity_ = std::move(identity);
    postAsGuest(apiUserPartnerLogin(),
        { { "loginType", identity_.type }, { "loginThirdId", identity_.openId }, { "loginUnionid", identity_.unionId } },
        weakly(shared_from_this(), [](PartnerSignIn& signIn, const JSON& data, const std::string&) {
            signIn.partnerLoginDidSucceed(data);
        }),
        weakly(shared_from_this(), [](PartnerSignIn& signIn, const Error& error, const std::string& message) {
            hideWaitingOn(signIn.screen());
            // didFail is optional; without it a failure only hides the HUD.
            if (signIn.owner_.didFail)
                signIn.owner_.didFail(error, message);
        }));
}

void PartnerSignIn::partnerLoginDidSucceed(const JSON& data)
{
    hideWaitingOn(screen());
    // Only a status of exactly "0" leads to sign-up. Any other value, for example "1" or a missing
    // status, takes the token path.
    if (data["status"].stringValue() == "0") {
        openThreeRegist();
        return;
    }
    KSMMApp::shared().token.setValue(data["token"].stringValue());
    if (owner_.didSignIn)
        owner_.didSignIn();
    trackEvent("KS630_Account_Three_Loginn_Success");
}

void PartnerSignIn::openThreeRegist()
{
    auto shown = screen();
    // With no screen, the sign-up screen is not opened, and the collected identity is left unused.
    if (!shown)
        return;
    auto signUp = std::make_shared<MMThreeRegistViewController>();
    auto& model = *signUp->viewModel;
    // The sign-up model receives the type, open id, access token, nickname and picture from
    // identity_.
    model.type = identity_.type;
    model.loginThirdId.setValue(identity_.openId);
    model.accessToken.setValue(identity_.accessToken);
    model.nick.setValue(identity_.nick);
    model.image.setValue(identity_.avatar);
    shown->show(signUp, nullptr);
}
