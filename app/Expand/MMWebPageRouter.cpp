#include "app/Expand/MMWebPageRouter.h"

#include "app/Class/Root/URLHelpers.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

namespace {

using Action = MMWebPageRoute::Action;

std::string lowercased(std::string_view text)
{
    return Text::lowercased(text);
}

MMWebPageRoute routeTo(Action action)
{
    MMWebPageRoute route;
    route.action = action;
    return route;
}

// Payment pages name the order by "id" and its type by "order"; an order of the points shop
// ("cs...") without a type is of type 62.
MMWebPageRoute paymentRoute(const std::string& lowerText)
{
    auto route = routeTo(Action::payOrder);
    route.orderNo = getParameter("id", lowerText);
    route.orderType = getParameter("order", lowerText);
    if (route.orderType.empty() && route.orderNo.starts_with("cs"))
        route.orderType = "62";
    return route;
}

// The system browser, for a web address (the browser's rule takes web addresses only).
MMWebPageRoute externalRoute(const URL& url)
{
    auto route = routeTo(Action::openExternally);
    route.url = url.absoluteString();
    return route;
}

} // namespace

bool MMWebPageRouter::isWebScheme(const URL& url)
{
    return WebOrigin::isWebScheme(url);
}

MMWebPageRouter::Hosts MMWebPageRouter::Hosts::fromSettings()
{
    const auto& settings = Settings::shared();
    return { settings.webBaseURL(), settings.userCenterBaseURL(), settings.chatBaseURL(), settings.helpBaseURL() };
}

MMWebPageRouter::MMWebPageRouter(Hosts hosts)
    : own_(hosts.web, hosts.userCenter, hosts.chat)
    , web_(WebOrigin::of(hosts.web))
    , userCenter_(WebOrigin::of(hosts.userCenter))
    , help_(WebOrigin::of(hosts.help))
{
}

bool MMWebPageRouter::isOwnHost(const URL& url) const
{
    return own_.isOwnHost(url);
}

bool MMWebPageRouter::isOwnPage(const URL& url) const
{
    return own_.isOwnPage(url);
}

std::optional<JSON> MMWebPageRouter::statusMessageOf(const std::string& urlText)
{
    const auto equals = urlText.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    const auto end = urlText.find_first_of("&#", equals + 1);
    const auto encoded = std::string_view(urlText).substr(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1);
    const auto decoded = PercentEncoding::decode(encoded);
    if (!decoded)
        return std::nullopt;
    auto message = JSON::parse(*decoded);
    if (!message || !message->isObject())
        return std::nullopt;
    return message;
}

bool MMWebPageRouter::opensInBrowser(const URL& url, const std::string& path) const
{
    return help_.matches(url) || (path.starts_with("/protocol") && isWebScheme(url));
}

MMWebPageRoute MMWebPageRouter::route(const std::optional<URL>& url, bool mainFrame) const
{
    if (!url)
        return routeTo(Action::refuse);
    if (!mainFrame) {
        const bool plainPage = route(url, true).action == Action::load;
        return routeTo(plainPage ? Action::load : Action::refuse);
    }
    const std::string path = lowercased(url->path());
    // The page's own rules act for the app's own pages only (a page over plain http where the
    // host's base says https may be anyone's); of the others only the browser's rule acts.
    if (!isOwnPage(*url)) {
        if (opensInBrowser(*url, path))
            return externalRoute(*url);
        return routeTo(isOwnHost(*url) ? Action::load : Action::refuse);
    }
    const std::string lowerText = lowercased(url->absoluteString());

    if (path == "/app/appmsgtip") {
        auto route = routeTo(Action::statusMessage);
        route.status = statusMessageOf(url->absoluteString()).value_or(JSON::missing());
        return route;
    }
    if (path == "/apply/applycertify.aspx")
        return routeTo(Action::applyCertify);
    if (path == "/newpay.aspx")
        return paymentRoute(lowerText);
    if (path == "/searchgame.aspx")
        return routeTo(Action::backFromSearch);
    if (userCenter_.matchesWithoutDowngrade(*url) && lowercased(url->percentEncodedPath()) == "/sellercommodity.aspx"
        && lowercased(url->query().value_or("")) == "app=1" && !url->fragment())
        return routeTo(Action::showReleaseList);
    if (path == "/sellercommodity.aspx")
        return routeTo(Action::invalidCommodity);
    if (path == "/commodityinfo.aspx")
        return routeTo(Action::backToCommodity);
    if (path.starts_with("/login"))
        return routeTo(Action::login);
    if (opensInBrowser(*url, path))
        return externalRoute(*url);
    if (web_.matchesWithoutDowngrade(*url) && path.starts_with("/alipay"))
        return routeTo(Action::alipayAccount);
    if (web_.matchesWithoutDowngrade(*url) && path.starts_with("/bankcard"))
        return routeTo(Action::bankCard);
    if (path.starts_with("/fundrecords.aspx"))
        return routeTo(Action::fundRecords);
    return routeTo(Action::load);
}
