#include <gtest/gtest.h>

#include "app/Expand/ChatTokenCookie.h"
#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/URL.h"
#include "tests/app/WebPageTestCase.h"

namespace {

using WebCookieTests = WebPageTestCase;

std::vector<HTTPCookie> tokenCookies()
{
    std::vector<HTTPCookie> found;
    for (const auto& cookie : HTTPCookieStorage::shared().cookies())
        if (cookie.name == ChatTokenCookie::cookieName)
            found.push_back(cookie);
    return found;
}

void useChatBase(const std::string& base)
{
    Settings settings = Settings::shared();
    settings.set(Settings::Key::chatBaseURL, base);
    Settings::setShared(settings);
}

// Tests that a stored token cookie follows the session: a new token replaces its value and a
// logout removes it, so no page gets the old token; without a stored cookie none is made.
TEST_F(WebCookieTests, CookieFollowsTheSessionToken)
{
    logIn("first");
    EXPECT_TRUE(tokenCookies().empty());
    ChatTokenCookie::setCookieToken("first");
    logIn("second");
    ASSERT_EQ(tokenCookies().size(), 1u);
    EXPECT_EQ(tokenCookies()[0].value, "second");
    KSMMApp::shared().logout();
    EXPECT_TRUE(tokenCookies().empty());
}

// Tests that the token cookie goes to the chat host alone, for the run of the process, and that a
// new token replaces the earlier cookie.
TEST_F(WebCookieTests, CookieForTheChatHost)
{
    useChatBase("http://chat.example:8080");
    ChatTokenCookie::setCookieToken("first");
    ChatTokenCookie::setCookieToken("second");
    const auto cookies = tokenCookies();
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].value, "second");
    EXPECT_EQ(cookies[0].domain, "chat.example");
    EXPECT_EQ(cookies[0].path, "/");
    EXPECT_EQ(cookies[0].expiresDate, std::nullopt);
    EXPECT_FALSE(cookies[0].secure);
    EXPECT_FALSE(cookies[0].httpOnly) << "the chat page's scripts read the token";
    EXPECT_TRUE(cookies[0].matches(*URL::fromString("http://chat.example:8080/chat?view=2")));
    EXPECT_FALSE(cookies[0].matches(*URL::fromString("http://web.example/app/x.aspx")));
    EXPECT_FALSE(cookies[0].matches(*URL::fromString("http://evilchat.example/")));

    useChatBase("https://chat.example");
    EXPECT_TRUE(ChatTokenCookie::cookieFor("t").secure);
    useChatBase("not a url");
    ChatTokenCookie::setCookieToken("lost");
    EXPECT_EQ(tokenCookies().at(0).value, "second");
}

// Tests that the order chat page, loaded from the chat host, receives the token cookie, and that
// a page of another host does not.
TEST_F(WebCookieTests, CookieReachesTheChatHost)
{
    routePage("/chat", "<title>聊天</title>");
    useChatBase(server.baseURL());
    ChatTokenCookie::setCookieToken("c0ffee42");
    openPage("/chat?view=2&orderNO=A1");
    const auto chatLoad = server.requestsTo("/chat").at(0);
    EXPECT_EQ(chatLoad.header("Cookie"), "tokenapp=c0ffee42");

    HTTPCookieStorage::setShared(nullptr);
    useChatBase("http://localhost:1");
    ChatTokenCookie::setCookieToken("elsewhere");
    page->loadSignedPage();
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/chat").size() == 2; }));
    EXPECT_EQ(server.requestsTo("/chat")[1].header("Cookie"), std::nullopt);
}

} // namespace
