#include <gtest/gtest.h>

#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/URL.h"

namespace {

// Tests which texts make a URL: the platform's parser refuses empty texts, spaces, non-ASCII,
// characters never allowed unescaped, broken escapes, a second "#", stray brackets and bad ports.
TEST(URLTest, StrictnessTable)
{
    struct Case {
        std::string_view text;
        bool valid;
    };
    const Case cases[] = {
        { "http://www.example.com", true },
        { "https://m.example.com:8443/app/Index.aspx?ID=5&c=%E4%B8%AD#top", true },
        { "//img.example.com/a.jpg", true },
        { "/api/Common/VersionInfo", true },
        { "placeholder.png", true },
        { "com.quorvan.zmrz://", true },
        { "mailto:help@example.com", true },
        { "http://[::1]:8080/x", true },
        { "http://127.0.0.1:", true },
        { "", false },
        { " ", false },
        { "http://www.example.com/a b", false },
        { "http://www.example.com/a\tb", false },
        { "http://www.example.com/商品", false },
        { "http://例子.com", false },
        { "http://a.com/\"q\"", false },
        { "http://a.com/<script>", false },
        { "http://a.com/a|b", false },
        { "http://a.com/{x}", false },
        { "http://a.com/100%", false },
        { "http://a.com/%zz", false },
        { "http://a.com/#a#b", false },
        { "http://a.com/a[1]", false },
        { "http://a.com:port/", false },
        { "http://a.com:99999/", false },
        { "http://[::1/", false },
        { "http://[::ffff:10.0.0.1]/x", true },
        { "https://[m.example-web.com]/app", false },
        { "https://[]/app", false },
        { "http://a.com:-0/", false },
        { "http://a.com:+80/", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(URL::fromString(c.text).has_value(), c.valid) << c.text;
}

// Tests that an engine's address keeps its host and path: what the strict parser refuses is
// percent-encoded, never dropped, and an address that still does not parse makes no URL.
TEST(URLTest, EngineAddressesAreEncodedNotLost)
{
    struct Case {
        std::string_view text;
        std::optional<std::string_view> encoded;
    };
    const Case cases[] = {
        { "http://evil.example/a|b", "http://evil.example/a%7Cb" },
        { "http://evil.example/x#a#b", "http://evil.example/x#a%23b" },
        { "http://evil.example/a b?q=中", "http://evil.example/a%20b?q=%E4%B8%AD" },
        { "http://evil.example/100%", "http://evil.example/100%25" },
        { "http://[::1]:8080/a[1]", "http://[::1]:8080/a%5B1%5D" },
        { "http://m.example.com/ok?x=%7C", "http://m.example.com/ok?x=%7C" },
        { "http://[m.example.com]/x", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto url = URL::fromEngineString(c.text);
        ASSERT_EQ(url.has_value(), c.encoded.has_value()) << c.text;
        if (url) {
            EXPECT_EQ(url->absoluteString(), *c.encoded) << c.text;
        }
    }
    EXPECT_EQ(URL::fromEngineString("http://evil.example/a|b")->host(), "evil.example");
}

// Tests the parts of a parsed URL.
TEST(URLTest, ExposesItsParts)
{
    auto url = URL::fromString("https://user@M.Example.com:8443/app/%E5%95%86%E5%93%81/?ID=5&name=%E4%B8%AD&flag&a=1=2#frag");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->absoluteString(), "https://user@M.Example.com:8443/app/%E5%95%86%E5%93%81/?ID=5&name=%E4%B8%AD&flag&a=1=2#frag");
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "M.Example.com");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/app/商品");
    EXPECT_EQ(url->percentEncodedPath(), "/app/%E5%95%86%E5%93%81/");
    EXPECT_EQ(url->query(), "ID=5&name=%E4%B8%AD&flag&a=1=2");
    EXPECT_EQ(url->fragment(), "frag");
    EXPECT_EQ(url->queryItems(), (std::vector<URLQueryItem> { { "ID", "5" }, { "name", "中" }, { "flag", std::nullopt }, { "a", "1=2" } }));

    auto bare = URL::fromString("http://www.example.com");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->path(), "");
    EXPECT_EQ(bare->port(), std::nullopt);
    EXPECT_EQ(bare->query(), std::nullopt);
    EXPECT_EQ(URL::fromString("http://a.com/")->path(), "/");
    EXPECT_EQ(URL::fromString("http://[::1]:8080/x")->host(), "::1");
    EXPECT_EQ(URL::fromString("/login?next=1")->scheme(), "");
    EXPECT_EQ(URL::fromString("/login?next=1")->path(), "/login");
}

// Tests that a query value is found by its exact name, never inside a longer one.
TEST(URLTest, QueryValueMatchesWholeNames)
{
    auto url = URL::fromString("http://m.example.com/Order.aspx?orderID=7&GameID=3&ID=5");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->queryValue("ID"), "5");
    EXPECT_EQ(url->queryValue("orderID"), "7");
    EXPECT_EQ(url->queryValue("id"), std::nullopt);
    EXPECT_EQ(URL::fromString("http://a.com/x?orderID=7")->queryValue("ID"), std::nullopt);
}

// Tests percent-encoding with the usual sets and that decoding gives back Chinese text and
// reserved characters.
TEST(PercentEncodingTest, EncodesWithAllowedSetsAndRoundTrips)
{
    const std::string text = "王者 荣耀&a=b+c/d?e#f%g";
    EXPECT_EQ(PercentEncoding::encode(text, CharacterSet::urlQueryValueAllowed()),
              "%E7%8E%8B%E8%80%85%20%E8%8D%A3%E8%80%80%26a%3Db%2Bc/d?e%23f%25g");
    EXPECT_EQ(PercentEncoding::encode(text, CharacterSet::urlQueryAllowed()),
              "%E7%8E%8B%E8%80%85%20%E8%8D%A3%E8%80%80&a=b+c/d?e%23f%25g");
    EXPECT_EQ(PercentEncoding::encode("a/b?c", CharacterSet::urlPathAllowed()), "a/b%3Fc");
    EXPECT_EQ(PercentEncoding::encode("a:b@c", CharacterSet::urlUserAllowed()), "a%3Ab%40c");
    EXPECT_EQ(PercentEncoding::encode("[::1]", CharacterSet::urlHostAllowed()), "[::1]");

    for (const auto* set : { &CharacterSet::urlQueryValueAllowed(), &CharacterSet::urlQueryAllowed(),
                             &CharacterSet::urlPathAllowed(), &CharacterSet::alphanumerics() }) {
        auto encoded = PercentEncoding::encode(text, *set);
        EXPECT_TRUE(URL::fromString("http://a.com/x?q=" + encoded).has_value()) << encoded;
        EXPECT_EQ(PercentEncoding::decode(encoded), text);
    }
    EXPECT_EQ(PercentEncoding::decode("a+b%2b"), "a+b+");
}

// Tests that decoding refuses broken escapes and bytes that are not UTF-8.
TEST(PercentEncodingTest, DecodeRefusesMalformedInput)
{
    for (std::string_view bad : { "%", "%4", "100%", "%zz", "%E4%B8", "%FF" })
        EXPECT_EQ(PercentEncoding::decode(bad), std::nullopt) << bad;
    EXPECT_EQ(PercentEncoding::decode(""), "");
}

// Tests the legacy escaping: illegal characters always, plus the caller's extra set.
TEST(PercentEncodingTest, EscapesIllegalAndRequestedCharacters)
{
    EXPECT_EQ(PercentEncoding::escape("a b%c\"中", ""), "a%20b%25c%22%E4%B8%AD");
    EXPECT_EQ(PercentEncoding::escape("a=b&c/d+e", ""), "a=b&c/d+e");
    EXPECT_EQ(PercentEncoding::escape("ab+/=c", "!*'();:@&=+$,/?%#[]"), "ab%2B%2F%3Dc");
    EXPECT_EQ(PercentEncoding::escape("https://a.com/x?y=1|2", "|"), "https://a.com/x?y=1%7C2");
}

// Tests building a query from pairs: names and values escaped, order kept.
TEST(PercentEncodingTest, BuildsQueryStrings)
{
    EXPECT_EQ(PercentEncoding::queryString({ { "orderNo", "A1&x=2" }, { "name", "王 五" }, { "p", "1" } }),
              "orderNo=A1%26x%3D2&name=%E7%8E%8B%20%E4%BA%94&p=1");
    EXPECT_EQ(PercentEncoding::queryString({ { "a", "" } }), "a=");
    EXPECT_EQ(PercentEncoding::queryString({}), "");
}

} // namespace
