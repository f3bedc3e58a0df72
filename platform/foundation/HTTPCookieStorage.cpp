#include "platform/foundation/HTTPCookieStorage.h"

#include <algorithm>
#include <iterator>

#include "platform/foundation/Clock.h"
#include "platform/foundation/ReplaceableInstance.h"
#include "platform/foundation/URL.h"

namespace {

ReplaceableInstance<HTTPCookieStorage>& sharedStorage()
{
    static ReplaceableInstance<HTTPCookieStorage> instance([] { return std::make_shared<HTTPCookieStorage>(); });
    return instance;
}

} // namespace

HTTPCookieStorage& HTTPCookieStorage::shared()
{
    return sharedStorage().get();
}

void HTTPCookieStorage::setShared(std::shared_ptr<HTTPCookieStorage> storage)
{
    sharedStorage().replace(std::move(storage));
}

void HTTPCookieStorage::setCookie(const HTTPCookie& cookie)
{
    if (cookie.name.empty() || cookie.domain.empty())
        return;
    double now = Clock::current().wallTime();
    std::lock_guard lock(mutex_);
    auto existing = std::find_if(cookies_.begin(), cookies_.end(), [&](const HTTPCookie& stored) { return stored.isSameCookie(cookie); });
    if (cookie.isExpired(now)) {
        if (existing != cookies_.end())
            cookies_.erase(existing);
        return;
    }
    if (existing != cookies_.end())
        *existing = cookie;
    else
        cookies_.push_back(cookie);
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie)
{
    std::lock_guard lock(mutex_);
    std::erase_if(cookies_, [&](const HTTPCookie& stored) { return stored.isSameCookie(cookie); });
}

void HTTPCookieStorage::removeAllCookies()
{
    std::lock_guard lock(mutex_);
    cookies_.clear();
}

std::vector<HTTPCookie> HTTPCookieStorage::cookies() const
{
    double now = Clock::current().wallTime();
    std::lock_guard lock(mutex_);
    std::vector<HTTPCookie> current;
    std::copy_if(cookies_.begin(), cookies_.end(), std::back_inserter(current), [now](const HTTPCookie& cookie) { return !cookie.isExpired(now); });
    return current;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookies(const URL& url) const
{
    std::vector<HTTPCookie> matching;
    for (HTTPCookie& cookie : cookies()) {
        if (cookie.matches(url))
            matching.push_back(std::move(cookie));
    }
    std::stable_sort(matching.begin(), matching.end(),
        [](const HTTPCookie& a, const HTTPCookie& b) { return a.path.size() > b.path.size(); });
    return matching;
}
