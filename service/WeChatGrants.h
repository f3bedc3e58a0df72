#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The demo's side of the WeChat open platform: login codes exchanged for an open id, a union id and
// an access token, once each.
//
// The desktop WeChat stand-in makes its login codes of 48 lower-case hexadecimal digits: 16 that
// name the desktop user's WeChat account (the same at every login) and 32 that are new each time.
// The open id and union id come from the account part, so the same user signing in again is
// recognised as the same WeChat account, as on the real platform.
struct WeChatGrant {
    std::string openId;
    std::string unionId;
    std::string accessToken;
};

class WeChatGrants {
public:
    // The grant for an unused code of the stand-in's form; none otherwise.
    std::optional<WeChatGrant> exchange(std::string_view appId, std::string_view code);
    // The grant an access token was issued with.
    std::optional<WeChatGrant> grantForToken(std::string_view accessToken) const;
    // Whether the token was issued for this open id.
    bool tokenBelongsTo(std::string_view accessToken, std::string_view openId) const;

    // The nickname the demo gives a WeChat account.
    static std::string nicknameFor(std::string_view openId);

private:
    std::set<std::string, std::less<>> usedCodes_;
    std::map<std::string, WeChatGrant, std::less<>> grantsByToken_;
};
