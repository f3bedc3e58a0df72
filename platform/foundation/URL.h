#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One name=value pair of a query, decoded. `value` is none for a bare "name" without "=".
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

// A URL as the platform's strict parser accepts it: a text that is empty, holds a space, a
// non-ASCII character, a character that URLs never hold unescaped ("<>\"{}|\\^` and controls), a
// "%" not followed by two hex digits, a second "#", brackets other than around an IPv6 literal, or
// a port that is not digits up to 65535 makes no URL. Relative references ("/a/b", "img.png", "//host/x") are
// URLs without a scheme, as on the platform.
class URL {
public:
    static std::optional<URL> fromString(std::string_view text);
    // An address as a web engine gives it, which may hold what the strict parser refuses (a "|" in
    // a path, a second "#", spaces, non-ASCII bytes): those characters are percent-encoded first,
    // so the address keeps its host and path. None when it still does not parse.
    static std::optional<URL> fromEngineString(std::string_view text);

    // The text the URL was made from.
    const std::string& absoluteString() const { return text_; }
    // The scheme as written ("" when there is none).
    const std::string& scheme() const { return scheme_; }
    // The host as written, without the brackets of an IPv6 literal ("" when there is none).
    const std::string& host() const { return host_; }
    std::optional<int> port() const { return port_; }
    // The path percent-decoded, without a trailing "/" unless it is "/" itself (as the platform
    // gives it); the raw path when it does not decode.
    std::string path() const;
    const std::string& percentEncodedPath() const { return path_; }
    // The query after "?", still percent-encoded; none when there is no "?".
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }

    // The query's name=value pairs in order, decoded ("+" is kept as it is).
    std::vector<URLQueryItem> queryItems() const;
    // The value of the first query item whose name equals `name` exactly; none when there is none.
    std::optional<std::string> queryValue(std::string_view name) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    URL() = default;
    bool parseAuthority(std::string_view authority);

    std::string text_;
    std::string scheme_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};
