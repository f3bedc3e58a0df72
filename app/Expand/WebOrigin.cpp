#include "app/Expand/WebOrigin.h"

#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

WebOrigin WebOrigin::of(const std::string& base)
{
    const auto url = URL::fromString(base);
    if (!url || !isWebScheme(*url) || url->host().empty())
        return {};
    return { Text::lowercased(url->host()), url->port(), Text::lowercased(url->scheme()) };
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
    return !port || url.port() == port;
}

bool WebOrigin::matchesWithoutDowngrade(const URL& url) const
{
    if (!matches(url))
        return false;
    const auto used = Text::lowercased(url.scheme());
    return used == scheme || used == "https";
}
