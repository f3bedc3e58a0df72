#include "app/Expand/OwnHosts.h"

#include "platform/foundation/Settings.h"

OwnHosts::OwnHosts(const std::string& web, const std::string& userCenter, const std::string& chat)
    : web_(WebOrigin::of(web))
    , userCenter_(WebOrigin::of(userCenter))
    , chat_(WebOrigin::of(chat))
{
}

OwnHosts OwnHosts::fromSettings()
{
    const auto& settings = Settings::shared();
    return { settings.webBaseURL(), settings.userCenterBaseURL(), settings.chatBaseURL() };
}

bool OwnHosts::isOwnHost(const URL& url) const
{
    return web_.matches(url) || userCenter_.matches(url) || chat_.matches(url);
}

bool OwnHosts::isOwnPage(const URL& url) const
{
    return web_.matchesWithoutDowngrade(url) || userCenter_.matchesWithoutDowngrade(url) || chat_.matchesWithoutDowngrade(url);
}
