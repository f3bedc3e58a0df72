#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/foundation/JSON.h"
#include "platform/net/HTTPResult.h"

// The two requests of the WeChat sign-in to the WeChat open platform's API host (the setting
// "wechatApiBaseURL"): the exchange of a login code for the user's open id and access token, and
// the user's information. Plain GETs without the app's common parameters or signature; every value
// goes into the query percent-encoded. The app secret travels only in the exchange's query and is
// never logged or shown.

// Why a reply cannot be used: no reply at all (a transport failure), or the service's own refusal
// (a body that is not a JSON object, an "errcode" of any value, a required key missing or not
// text).
enum class WeChatReplyProblem { transport, service };

struct WeChatToken {
    std::string openId;
    std::string accessToken;
};

struct WeChatProfile {
    std::string nickname;
    std::string headImageURL;
    std::string unionId;
};

using WeChatTokenReply = std::variant<WeChatToken, WeChatReplyProblem>;
using WeChatProfileReply = std::variant<WeChatProfile, WeChatReplyProblem>;

WeChatTokenReply readAccessTokenReply(const HTTPResult<JSON>& reply);
WeChatProfileReply readUserInfoReply(const HTTPResult<JSON>& reply);

// Both answer once, later, on the main queue.
void requestWeChatAccessToken(const std::string& code, std::function<void(const HTTPResult<JSON>&)> completion);
void requestWeChatUserInfo(const WeChatToken& token, std::function<void(const HTTPResult<JSON>&)> completion);

// A fresh, unpredictable state for one authorisation request (32 hexadecimal digits from the
// kernel's generator), which its answer must echo.
std::string newAuthorisationState();
