#include "platform/web/WebKitCookieSync.h"

#include "platform/foundation/HTTPCookieStorage.h"

#include "platform/web/WebKitLibrary.h"

#include <memory>

namespace {

struct PendingCopies {
    int remaining = 0;
    std::function<void()> done;
};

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
    if (cookies.empty()) {
        done();
        return;
    }
    auto* pending = new PendingCopies {static_cast<int>(cookies.size()), std::move(done)};
    for (const auto& cookie : cookies) {
        SoupCookie* copy = soupCookie(cookie);
        webkit().cookieManagerAddCookie(manager, copy, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                webkit().cookieManagerAddCookieFinish(reinterpret_cast<WebKitCookieManager*>(source), result, nullptr);
                auto* copies = static_cast<PendingCopies*>(data);
                if (--copies->remaining == 0) {
                    std::unique_ptr<PendingCopies> finished(copies);
                    finished->done();
                }
            },
            pending);
        soup_cookie_free(copy);
    }
}
