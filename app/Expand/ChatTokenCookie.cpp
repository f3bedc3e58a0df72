#include "app/Expand/ChatTokenCookie.h"

#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

HTTPCookie ChatTokenCookie::cookieFor(const std::string& token)
{
    HTTPCookie cookie;
    cookie.name = cookieName;
    cookie.value = token;
    if (const auto chat = URL::fromString(Settings::shared().chatBaseURL())) {
        const auto scheme = Text::lowercased(chat->scheme());
        if (scheme == "http" || scheme == "https") {
            cookie.domain = chat->host();
            cookie.secure = scheme == "https";
        }
    }
    return cookie;
}

void ChatTokenCookie::setCookieToken(const std::string& token)
{
    HTTPCookieStorage::shared().setCookie(cookieFor(token));
}

void ChatTokenCookie::tokenDidChange(const std::string& token)
{
    auto& storage = HTTPCookieStorage::shared();
    for (const auto& cookie : storage.cookies()) {
        if (cookie.name != cookieName)
            continue;
        if (token.empty()) {
            storage.deleteCookie(cookie);
        } else {
            auto updated = cookie;
            updated.value = token;
            storage.setCookie(updated);
        }
    }
}
