#include "platform/sdk/desktop/ServiceTicket.h"

#include <glib.h>

#include "platform/foundation/Digest.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

std::string ServiceTicket::make()
{
    gchar* uuid = g_uuid_string_random();
    std::string ticket = Text::replacingOccurrences(uuid, "-", "");
    g_free(uuid);
    return ticket;
}

std::string ServiceTicket::accountOfThisUser(const std::string& service, const std::string& appId)
{
    return Digest::hexString(Digest::md5(service + ":" + appId + ":" + g_get_user_name()));
}

std::string ServiceTicket::returnURL(
    const std::string& scheme, const std::string& host, const std::vector<std::pair<std::string, std::string>>& query)
{
    return scheme + "://" + host + "?" + PercentEncoding::queryString(query);
}

std::string ServiceTicket::ticketOf(const std::string& url, const std::string& scheme, const std::string& host)
{
    auto parsed = URL::fromString(url);
    if (!parsed || parsed->host() != host)
        return {};
    if (!scheme.empty() && Text::lowercased(parsed->scheme()) != Text::lowercased(scheme))
        return {};
    return parsed->queryValue("ticket").value_or("");
}
