#include "platform/foundation/HTTPCookie.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

namespace {

bool domainMatches(std::string_view cookieDomain, std::string_view requestHost)
{
    std::string domain = Text::lowercased(cookieDomain);
    std::string host = Text::lowercased(requestHost);
    if (domain.empty() || host.empty())
        return false;
    if (domain.front() != '.')
        return host == domain;
    std::string_view bare = std::string_view(domain).substr(1);
    if (host == bare)
        return true;
    // A subdomain: the host ends in ".domain".
    return host.size() > domain.size() && host.ends_with(domain);
}

// The request path matches when it equals the cookie path or continues it after a "/".
bool pathMatches(std::string_view cookiePath, std::string_view requestPath)
{
    if (requestPath.empty())
        requestPath = "/";
    if (cookiePath.empty())
        cookiePath = "/";
    if (!requestPath.starts_with(cookiePath))
        return false;
    return requestPath.size() == cookiePath.size() || cookiePath.back() == '/' || requestPath[cookiePath.size()] == '/';
}

} // namespace

bool HTTPCookie::isSameCookie(const HTTPCookie& other) const
{
    return name == other.name && path == other.path && Text::lowercased(domain) == Text::lowercased(other.domain);
}

bool HTTPCookie::isExpired(double now) const
{
    return expiresDate && *expiresDate <= now;
}

bool HTTPCookie::matches(const URL& url) const
{
    if (secure && Text::lowercased(url.scheme()) != "https")
        return false;
    return domainMatches(domain, url.host()) && pathMatches(path, url.percentEncodedPath());
}

std::string HTTPCookie::requestHeaderValue(const std::vector<HTTPCookie>& cookies)
{
    std::string header;
    for (const HTTPCookie& cookie : cookies) {
        if (!header.empty())
            header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}
