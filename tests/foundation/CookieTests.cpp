#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/foundation/URL.h"

namespace {

class SettableWallClock final : public Clock {
public:
    double now() const override { return 0; }
    double wallTime() const override { return wall; }
    double wall = 1'765'000'000;
};

class CookieTests : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock_); }
    void TearDown() override { Clock::install(nullptr); }

    std::vector<std::string> namesFor(const char* address) const
    {
        std::vector<std::string> names;
        for (const HTTPCookie& cookie : storage_.cookies(URL::fromString(address).value()))
            names.push_back(cookie.name + "=" + cookie.value);
        return names;
    }

    std::shared_ptr<SettableWallClock> clock_ = std::make_shared<SettableWallClock>();
    HTTPCookieStorage storage_;
};

HTTPCookie cookie(std::string name, std::string value, std::string domain, std::string path = "/")
{
    return HTTPCookie { std::move(name), std::move(value), std::move(domain), std::move(path) };
}

using Names = std::vector<std::string>;

// Tests that a cookie replaces the one of the same name, domain (in any case) and path only.
TEST_F(CookieTests, SameNameDomainAndPathIsReplaced)
{
    storage_.setCookie(cookie("tokenapp", "old", "chat.example.test"));
    storage_.setCookie(cookie("tokenapp", "new", "CHAT.example.test"));
    storage_.setCookie(cookie("tokenapp", "other-path", "chat.example.test", "/app"));
    storage_.setCookie(cookie("tokenapp", "other-host", "web.example.test"));
    storage_.setCookie(cookie("", "nameless", "chat.example.test"));
    storage_.setCookie(cookie("domainless", "x", ""));

    std::vector<HTTPCookie> all = storage_.cookies();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].value, "new");
    EXPECT_EQ(all[1].value, "other-path");
    EXPECT_EQ(all[2].value, "other-host");

    storage_.deleteCookie(cookie("tokenapp", "", "chat.example.test", "/app"));
    EXPECT_EQ(storage_.cookies().size(), 2u);
    storage_.removeAllCookies();
    EXPECT_TRUE(storage_.cookies().empty());
}

// Tests which cookies go with a request, by host, path and scheme, longer paths first.
TEST_F(CookieTests, CookiesForURLMatchDomainPathAndScheme)
{
    storage_.setCookie(cookie("host", "1", "chat.example.test"));
    storage_.setCookie(cookie("domain", "2", ".example.test"));
    storage_.setCookie(cookie("app", "3", "chat.example.test", "/app"));
    HTTPCookie secure = cookie("secure", "4", "chat.example.test");
    secure.secure = true;
    storage_.setCookie(secure);

    struct Case {
        const char* address;
        Names expected;
    };
    const Case cases[] = {
        { "http://chat.example.test/chat?view=2", { "host=1", "domain=2" } },
        { "https://chat.example.test/app/page", { "app=3", "host=1", "domain=2", "secure=4" } },
        { "http://chat.example.test/app", { "app=3", "host=1", "domain=2" } },
        { "http://chat.example.test/application", { "host=1", "domain=2" } },
        { "http://CHAT.Example.test", { "host=1", "domain=2" } },
        { "http://sub.chat.example.test/", { "domain=2" } },
        { "http://example.test/", { "domain=2" } },
        { "http://badexample.test/", {} },
        { "http://chat.example.test.evil.test/", {} },
        { "/relative/path", {} },
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(namesFor(testCase.address), testCase.expected) << testCase.address;
}

// Tests that expired cookies are not returned and that setting an expired cookie deletes it.
TEST_F(CookieTests, ExpiredCookiesDisappear)
{
    HTTPCookie shortLived = cookie("short", "1", "chat.example.test");
    shortLived.expiresDate = clock_->wall + 60;
    storage_.setCookie(shortLived);
    storage_.setCookie(cookie("session", "2", "chat.example.test"));
    EXPECT_EQ(namesFor("http://chat.example.test/"), (Names { "short=1", "session=2" }));

    clock_->wall += 61;
    EXPECT_EQ(namesFor("http://chat.example.test/"), (Names { "session=2" }));

    HTTPCookie removal = cookie("session", "", "chat.example.test");
    removal.expiresDate = clock_->wall - 1;
    storage_.setCookie(removal);
    EXPECT_TRUE(storage_.cookies().empty());
}

// Tests the Cookie header made from matching cookies, and that the shared storage is replaceable.
TEST_F(CookieTests, HeaderValueAndSharedStorage)
{
    EXPECT_EQ(HTTPCookie::requestHeaderValue({ cookie("a", "1", "h"), cookie("tokenapp", "t=x", "h") }), "a=1; tokenapp=t=x");
    EXPECT_EQ(HTTPCookie::requestHeaderValue({}), "");

    auto replacement = std::make_shared<HTTPCookieStorage>();
    HTTPCookieStorage::setShared(replacement);
    HTTPCookieStorage::shared().setCookie(cookie("tokenapp", "t", "chat.example.test"));
    EXPECT_EQ(replacement->cookies().size(), 1u);
    HTTPCookieStorage::setShared(nullptr);
    EXPECT_TRUE(HTTPCookieStorage::shared().cookies().empty());
}

} // namespace
