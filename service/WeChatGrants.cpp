/*
 * Turns login codes into grants, once per code, and remembers each grant under its access token,
 * which later calls look up.
 */
#include "service/WeChatGrants.h"

#include <algorithm>

#include <openssl/rand.h>

#include "platform/foundation/Digest.h"

namespace {

constexpr std::size_t accountPartLength = 16;
constexpr std::size_t codeLength = 48;

bool isLowerHex(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// 16 random bytes as hexadecimal ("" when none could be had).
std::string randomHex()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    return Digest::hexString(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

std::string hashed(const std::string& text, std::size_t length)
{
    return Digest::hexString(Digest::md5(text)).substr(0, length);
}

} // namespace

std::optional<WeChatGrant> WeChatGrants::exchange(std::string_view appId, std::string_view code)
{
    if (code.size() != codeLength || !isLowerHex(code) || usedCodes_.contains(code))
        return std::nullopt;
    // The code is recorded as used before the token is drawn, so it is used up even when no random
    // bytes could be had.
    usedCodes_.emplace(code);
    const std::string account(code.substr(0, accountPartLength));
    WeChatGrant grant;
    // The open id hashes the app id together with the account part, so one account gets a
    // different open id in each app but the same union id; both ids are a letter and 27 hex
    // digits.
    grant.openId = 'o' + hashed("openid:" + std::string(appId) + ":" + account, 27);
    grant.unionId = 'u' + hashed("unionid:" + account, 27);
    grant.accessToken = randomHex();
    if (grant.accessToken.empty())
        return std::nullopt;
    grantsByToken_[grant.accessToken] = grant;
    return grant;
}

std::optional<WeChatGrant> WeChatGrants::grantForToken(std::string_view accessToken) const
{
    auto found = grantsByToken_.find(accessToken);
    if (found == grantsByToken_.end())
        return std::nullopt;
    return found->second;
}

bool WeChatGrants::tokenBelongsTo(std::string_view accessToken, std::string_view openId) const
{
    auto grant = grantForToken(accessToken);
    return grant && grant->openId == openId;
}

std::string WeChatGrants::nicknameFor(std::string_view openId)
{
    // The last four characters of the open id, or the whole of a shorter one.
    return "微信用户" + std::string(openId.substr(openId.size() >= 4 ? openId.size() - 4 : 0));
}
