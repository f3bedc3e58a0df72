/*
 * Sends the WeChat open platform's two GET requests and turns their replies into typed results.
 * usableObject applies the checks common to both replies. The two readers then require their own
 * keys and build a WeChatToken or a WeChatProfile; otherwise they return a WeChatReplyProblem.
 * newAuthorisationState makes the state that one authorisation request sends and its answer must
 * echo.
 */
#include "app/Class/Accound/Partner/WeChatOpenPlatform.h"

#include <array>
#include <cstdint>

#include <sys/random.h>

#include "app/Class/Accound/AccountAddresses.h"
#include "platform/foundation/Settings.h"
#include "platform/net/HTTPClient.h"

namespace {

// The reply's object, or the problem that makes it unusable.
std::variant<JSON, WeChatReplyProblem> usableObject(const HTTPResult<JSON>& reply)
{
    // A reply that arrived but did not parse as JSON counts as a service problem. Any other
    // failure counts as transport: no network gives "登录失败", and an unparsable body gives "微信服务异常".
    if (!reply.succeeded())
        return reply.error().kind == HTTPError::Kind::NotJSON ? WeChatReplyProblem::service : WeChatReplyProblem::transport;
    const JSON& body = reply.value();
    // An "errcode" key rejects the body whatever its value, including zero.
    if (!body.isObject() || body.contains("errcode"))
        return WeChatReplyProblem::service;
    return body;
}

bool allTexts(const JSON& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        // Any listed key whose value is not a string fails the whole reply; an empty string still
        // passes.
        if (!object[key].isString())
            return false;
    }
    return true;
}

} // namespace

WeChatTokenReply readAccessTokenReply(const HTTPResult<JSON>& reply)
{
    auto object = usableObject(reply);
    if (auto* problem = std::get_if<WeChatReplyProblem>(&object))
        return *problem;
    const JSON& body = std::get<JSON>(object);
    if (!allTexts(body, { "openid", "access_token" }))
        return WeChatReplyProblem::service;
    return WeChatToken { body["openid"].stringValue(), body["access_token"].stringValue() };
}

WeChatProfileReply readUserInfoReply(const HTTPResult<JSON>& reply)
{
    auto object = usableObject(reply);
    if (auto* problem = std::get_if<WeChatReplyProblem>(&object))
        return *problem;
    const JSON& body = std::get<JSON>(object);
    if (!allTexts(body, { "nickname", "headimgurl", "unionid" }))
        return WeChatReplyProblem::service;
    return WeChatProfile { body["nickname"].stringValue(), body["headimgurl"].stringValue(), body["unionid"].stringValue() };
}

void requestWeChatAccessToken(const std::string& code, std::function<void(const HTTPResult<JSON>&)> completion)
{
    const auto& settings = Settings::shared();
    HTTPClient::shared()->get(wechatAccessTokenUrl(),
        { { "appid", settings.wechatAppId() }, { "secret", settings.wechatAppSecret() }, { "code", code },
            { "grant_type", "authorization_code" } },
        std::move(completion));
}

void requestWeChatUserInfo(const WeChatToken& token, std::function<void(const HTTPResult<JSON>&)> completion)
{
    HTTPClient::shared()->get(wechatUserInfoUrl(), { { "access_token", token.accessToken }, { "openid", token.openId } },
        std::move(completion));
}

std::string newAuthorisationState()
{
    std::array<std::uint8_t, 16> bytes {};
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked or fail. The loop counts only positive results
    // and goes on asking until all 16 bytes are filled.
    while (filled < bytes.size()) {
        const auto got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0)
            filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string state;
    for (const auto byte : bytes) {
        // Each byte becomes two hexadecimal digits, high half first. The byte 0xa7 gives "a7", so
        // 16 bytes give 32 characters.
        state.push_back(digits[byte >> 4]);
        state.push_back(digits[byte & 0x0f]);
    }
    return state;
}
