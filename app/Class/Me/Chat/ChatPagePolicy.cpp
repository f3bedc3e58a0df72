/*
 * Decides, from the app's configured base addresses, what the order chat page may do: it builds
 * the page's address, sorts each navigation into a LinkAction, decides which documents get the
 * script bridge, and turns a server-given escrow address into a request that carries the session
 * only to the app's hosts. The constructor parses the five bases once into WebOrigin and OwnHosts
 * values, and every later check reuses them, so a policy keeps the hosts it was made with.
 */
#include "app/Class/Me/Chat/ChatPagePolicy.h"

#include "app/Class/Root/URLHelpers.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

namespace {

using LinkAction = ChatPagePolicy::LinkAction;

bool startsWithWebScheme(const std::string& address)
{
    const std::string lower = Text::lowercased(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace

ChatPagePolicy::Hosts ChatPagePolicy::Hosts::fromSettings()
{
    const auto& settings = Settings::shared();
    // The values are braced in the field order of Hosts (api, web, userCenter, chat, help), so
    // both sides must change together.
    return { settings.apiBaseURL(), settings.webBaseURL(), settings.userCenterBaseURL(), settings.chatBaseURL(),
        settings.helpBaseURL() };
}

ChatPagePolicy::ChatPagePolicy(Hosts hosts)
    : api_(WebOrigin::of(hosts.api))
    , own_(hosts.web, hosts.userCenter, hosts.chat)
    , help_(WebOrigin::of(hosts.help))
{
}

std::string ChatPagePolicy::pageAddress(const std::string& chatPage, const std::string& orderNo, int im,
    const std::string& clientId, const std::string& deviceId)
{
    return appendingQuery(chatPage, {
        { "orderNO", orderNo },
        { "im", std::to_string(im) },
        { "appId", clientId },
        { "deviceId", deviceId },
        { "type", "3" },
    });
}

bool ChatPagePolicy::isSessionHost(const URL& url) const
{
    return api_.matchesWithoutDowngrade(url) || own_.isOwnPage(url);
}

LinkAction ChatPagePolicy::linkAction(const std::optional<URL>& url, bool mainFrame) const
{
    if (!url)
        return LinkAction::refuse;
    // A frame's navigation is judged as if the page itself made it, and it is kept only when that
    // gives load. For example, a frame going to "/login" on an own page gets login as a main
    // frame, and so refuse here.
    if (!mainFrame)
        return linkAction(url, true) == LinkAction::load ? LinkAction::load : LinkAction::refuse;
    // Only the app's own pages open native screens (a page over plain http where the host's base
    // says https may be anyone's); of the others only the help host does anything (it opens in
    // the system browser), and the own hosts load.
    if (!own_.isOwnPage(*url)) {
        if (help_.matches(*url))
            return LinkAction::openInBrowser;
        return own_.isOwnHost(*url) ? LinkAction::load : LinkAction::refuse;
    }
    const std::string path = Text::lowercased(url->path());
    // "/login" is tested before the help host, so a login path on an own page opens the login
    // screen even when the help host also matches.
    if (path.starts_with("/login"))
        return LinkAction::login;
    if (help_.matches(*url))
        return LinkAction::openInBrowser;
    if (path.starts_with("/fundrecords.aspx"))
        return LinkAction::fundRecords;
    return LinkAction::load;
}

bool ChatPagePolicy::acceptsBridgeFrom(const URL& url) const
{
    return own_.isOwnPage(url);
}

std::optional<ChatPagePolicy::EscrowCall> ChatPagePolicy::escrowCall(const std::string& address, const Session& session) const
{
    if (address.empty())
        return std::nullopt;
    if (startsWithWebScheme(address)) {
        const auto url = URL::fromString(address);
        if (!url)
            return std::nullopt;
        // An address that already has a web scheme goes out unchanged, with no keys appended, even
        // when carriesSession is true.
        return EscrowCall { address, isSessionHost(*url) };
    }
    const std::string withScheme = address.starts_with("//") ? "http:" + address : "http://" + address;
    const auto url = URL::fromString(withScheme);
    if (!url)
        return std::nullopt;
    if (!isSessionHost(*url))
        return EscrowCall { appendingQuery(withScheme, { { "appId", session.clientId } }), false };
    const std::string signedAddress = appendingQuery(withScheme, {
        { "appId", session.clientId },
        { "signature", session.signature },
        { "token", session.token },
        { "deviceId", session.deviceId },
    });
    return EscrowCall { signedAddress, true };
}
