#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/foundation/HTTPCookie.h"

class URL;

// The process's cookie jar, shared by the HTTP client and the web views. Cookies live in memory
// for the run of the process. Safe to use from any thread.
class HTTPCookieStorage {
public:
    static HTTPCookieStorage& shared();
    // Installs the storage `shared()` returns (tests); nullptr gives a fresh empty one.
    static void setShared(std::shared_ptr<HTTPCookieStorage> storage);

    // Stores the cookie, replacing the one with the same name, domain and path. A cookie whose
    // expiry has passed removes that one instead. A cookie without a name or a domain is ignored.
    void setCookie(const HTTPCookie& cookie);
    // Removes the cookie with the same name, domain and path.
    void deleteCookie(const HTTPCookie& cookie);
    void removeAllCookies();

    // Every cookie that has not expired, in the order they were first stored.
    std::vector<HTTPCookie> cookies() const;
    // The cookies to send with a request to `url`: longer paths first, then in storage order.
    std::vector<HTTPCookie> cookies(const URL& url) const;

private:
    mutable std::mutex mutex_;
    std::vector<HTTPCookie> cookies_;
};
