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

using ChangeStart = decltype(&webkit_cookie_manager_add_cookie);
using ChangeFinish = decltype(&webkit_cookie_manager_add_cookie_finish);

struct PendingChange {
    PendingCopies* copies;
    ChangeFinish finish;
};

// Adds or deletes one cookie in WebKit (both take the same arguments); counts it down when done.
void change(WebKitCookieManager* manager, const HTTPCookie& cookie, ChangeStart start, ChangeFinish finish, PendingCopies* copies)
{
    SoupCookie* copy = soupCookie(cookie);
    start(manager, copy, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<PendingChange> pending(static_cast<PendingChange*>(data));
            pending->finish(reinterpret_cast<WebKitCookieManager*>(source), result, nullptr);
            countDown(pending->copies);
        },
        new PendingChange {copies, finish});
    soup_cookie_free(copy);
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
    for (const auto& cookie : removed)
        change(manager, cookie, webkit().cookieManagerDeleteCookie, webkit().cookieManagerDeleteCookieFinish, pending);
    for (const auto& cookie : cookies)
        change(manager, cookie, webkit().cookieManagerAddCookie, webkit().cookieManagerAddCookieFinish, pending);
}
