#include "platform/web/WebKitCookieSync.h"

#include "platform/foundation/HTTPCookieStorage.h"

#include "platform/web/WebKitLibrary.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct PendingCopies {
    int remaining = 0;
    std::function<void()> done;
};

// One copy or deletion has finished; the last one calls `done`.
void countDown(PendingCopies* copies)
{
    if (--copies->remaining == 0) {
        std::unique_ptr<PendingCopies> finished(copies);
        finished->done();
    }
}

SoupCookie* soupCookie(const HTTPCookie& cookie)
{
    SoupCookie* copy = soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(), cookie.domain.c_str(),
        cookie.path.empty() ? "/" : cookie.path.c_str(), -1);
    soup_cookie_set_secure(copy, cookie.secure);
    soup_cookie_set_http_only(copy, cookie.httpOnly);
    if (cookie.expiresDate) {
        GDateTime* expires = g_date_time_new_from_unix_utc(static_cast<gint64>(*cookie.expiresDate));
        if (expires) {
            soup_cookie_set_expires(copy, expires);
            g_date_time_unref(expires);
        }
    }
    return copy;
}

} // namespace

void WebKitCookieSync::copyStorageInto(WebKitCookieManager* manager, std::function<void()> done)
{
    const auto cookies = HTTPCookieStorage::shared().cookies();
    // What the previous copies put into WebKit (one process-wide context, one list).
    static std::vector<HTTPCookie> copied;
    std::vector<HTTPCookie> removed;
    for (const auto& earlier : copied) {
        const bool kept = std::any_of(cookies.begin(), cookies.end(), [&](const HTTPCookie& cookie) { return cookie.isSameCookie(earlier); });
        if (!kept)
            removed.push_back(earlier);
    }
    copied = cookies;
    if (cookies.empty() && removed.empty()) {
        done();
        return;
    }
    auto* pending = new PendingCopies {static_cast<int>(cookies.size() + removed.size()), std::move(done)};
    for (const auto& cookie : removed) {
        SoupCookie* gone = soupCookie(cookie);
        webkit().cookieManagerDeleteCookie(manager, gone, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                webkit().cookieManagerDeleteCookieFinish(reinterpret_cast<WebKitCookieManager*>(source), result, nullptr);
                countDown(static_cast<PendingCopies*>(data));
            },
            pending);
        soup_cookie_free(gone);
    }
    for (const auto& cookie : cookies) {
        SoupCookie* copy = soupCookie(cookie);
        webkit().cookieManagerAddCookie(manager, copy, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                webkit().cookieManagerAddCookieFinish(reinterpret_cast<WebKitCookieManager*>(source), result, nullptr);
                countDown(static_cast<PendingCopies*>(data));
            },
            pending);
        soup_cookie_free(copy);
    }
}
