#include "app/Expand/WebOrigin.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

namespace {

// The port a web address without one goes to (the scheme is http or https, in lower case).
int defaultPort(const std::string& scheme)
{
    return scheme == "https" ? 443 : 80;
}

} // namespace

WebOrigin WebOrigin::of(const std::string& base)
{
    const auto url = URL::fromString(base);
    if (!url || !isWebScheme(*url) || url->host().empty())
        return {};
    const std::string scheme = Text::lowercased(url->scheme());
    auto port = url->port();
    if (port == defaultPort(scheme))
        port.reset();
    return { Text::lowercased(url->host()), port, scheme };
}

bool WebOrigin::isWebScheme(const URL& url)
{
    const auto scheme = Text::lowercased(url.scheme());
    return scheme == "http" || scheme == "https";
}

bool WebOrigin::matches(const URL& url) const
{
    if (host.empty() || !isWebScheme(url) || Text::lowercased(url.host()) != host)
        return false;
    const int schemeDefault = defaultPort(Text::lowercased(url.scheme()));
    return url.port().value_or(schemeDefault) == port.value_or(schemeDefault);
}

bool WebOrigin::matchesWithoutDowngrade(const URL& url) const
{
    if (!matches(url))
        return false;
    const auto used = Text::lowercased(url.scheme());
    return used == scheme || used == "https";
}
