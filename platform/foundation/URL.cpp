#include "platform/foundation/URL.h"

#include <charconv>
#include <utility>

#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Text.h"

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Every character may stand in a URL; "%" starts an escape of two hex digits; "#" appears once.
bool hasOnlyURLCharacters(std::string_view text)
{
    constexpr std::string_view neverUnescaped = "\"<>\\^`{|}";
    bool seenFragment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte <= 0x20 || byte >= 0x7F || neverUnescaped.find(text[i]) != std::string_view::npos)
            return false;
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
        } else if (text[i] == '#') {
            if (seenFragment)
                return false;
            seenFragment = true;
        }
    }
    return true;
}

bool isScheme(std::string_view text)
{
    if (text.empty() || !isAlpha(text.front()))
        return false;
    for (char c : text) {
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool hasBrackets(std::string_view text)
{
    return text.find_first_of("[]") != std::string_view::npos;
}

// An IPv6 literal as it stands between brackets: hex digits, colons and dots (an embedded IPv4
// address), with at least one colon. A bracketed name such as "[m.example.com]" is no host.
bool isIPv6Literal(std::string_view text)
{
    if (text.find(':') == std::string_view::npos)
        return false;
    for (char c : text) {
        if (!isHexDigit(c) && c != ':' && c != '.')
            return false;
    }
    return true;
}

// Digits only: from_chars alone would take "-0" for port 0.
std::optional<int> parsePort(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return std::nullopt;
    return port;
}

std::string decodedOrRaw(std::string_view text)
{
    auto decoded = PercentEncoding::decode(text);
    return decoded ? *decoded : std::string(text);
}

} // namespace

std::optional<URL> URL::fromEngineString(std::string_view text)
{
    constexpr std::string_view neverUnescaped = "\"<>\\^`{|}";
    // The authority (after "scheme://" up to the path) keeps its brackets; elsewhere they are escaped.
    std::size_t authorityBegin = std::string_view::npos;
    std::size_t authorityEnd = std::string_view::npos;
    if (auto separator = text.find("://"); separator != std::string_view::npos && isScheme(text.substr(0, separator))) {
        authorityBegin = separator + 3;
        authorityEnd = text.find_first_of("/?#", authorityBegin);
        if (authorityEnd == std::string_view::npos)
            authorityEnd = text.size();
    }
    std::string encoded;
    encoded.reserve(text.size());
    bool seenFragment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool inAuthority = i >= authorityBegin && i < authorityEnd;
        bool escape = byte <= 0x20 || byte >= 0x7F || neverUnescaped.find(c) != std::string_view::npos;
        if (c == '%')
            escape = i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]);
        else if (c == '#')
            escape = std::exchange(seenFragment, true);
        else if (c == '[' || c == ']')
            escape = !inAuthority;
        if (!escape) {
            encoded += c;
            continue;
        }
        constexpr char hex[] = "0123456789ABCDEF";
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 0xF];
    }
    return fromString(encoded);
}

std::optional<URL> URL::fromString(std::string_view text)
{
    if (text.empty() || !hasOnlyURLCharacters(text))
        return std::nullopt;
    URL url;
    url.text_ = std::string(text);
    std::string_view rest = text;

    auto schemeEnd = rest.find_first_of(":/?#");
    if (schemeEnd != std::string_view::npos && rest[schemeEnd] == ':' && isScheme(rest.substr(0, schemeEnd))) {
        url.scheme_ = std::string(rest.substr(0, schemeEnd));
        rest.remove_prefix(schemeEnd + 1);
    }
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment_ = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        url.query_ = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto authorityEnd = rest.find('/');
        if (!url.parseAuthority(rest.substr(0, authorityEnd)))
            return std::nullopt;
        rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    }
    url.path_ = std::string(rest);
    // Brackets belong to IPv6 hosts only.
    if (hasBrackets(url.path_) || hasBrackets(url.query_.value_or("")) || hasBrackets(url.fragment_.value_or("")))
        return std::nullopt;
    return url;
}

bool URL::parseAuthority(std::string_view authority)
{
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        if (hasBrackets(authority.substr(0, at)) || authority.substr(0, at).find('@') != std::string_view::npos)
            return false;
        authority.remove_prefix(at + 1);
    }
    std::string_view portText;
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host_ = std::string(authority.substr(1, close - 1));
        auto afterHost = authority.substr(close + 1);
        if (!afterHost.empty() && !afterHost.starts_with(':'))
            return false;
        portText = afterHost.empty() ? afterHost : afterHost.substr(1);
        if (!isIPv6Literal(host_))
            return false;
    } else {
        auto colon = authority.find(':');
        host_ = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos)
            portText = authority.substr(colon + 1);
        if (hasBrackets(authority))
            return false;
    }
    if (portText.empty())
        return true;
    port_ = parsePort(portText);
    return port_.has_value();
}

std::string URL::path() const
{
    std::string decoded = decodedOrRaw(path_);
    if (decoded.size() > 1 && decoded.back() == '/')
        decoded.pop_back();
    return decoded;
}

std::vector<URLQueryItem> URL::queryItems() const
{
    std::vector<URLQueryItem> items;
    if (!query_)
        return items;
    for (const auto& piece : Text::components(*query_, "&")) {
        if (piece.empty())
            continue;
        auto equals = piece.find('=');
        URLQueryItem item { decodedOrRaw(std::string_view(piece).substr(0, equals)), std::nullopt };
        if (equals != std::string::npos)
            item.value = decodedOrRaw(std::string_view(piece).substr(equals + 1));
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<std::string> URL::queryValue(std::string_view name) const
{
    for (auto& item : queryItems()) {
        if (item.name == name)
            return std::move(item.value);
    }
    return std::nullopt;
}
