#pragma once

#include <string>
#include <utility>
#include <vector>

// Helpers for the URLs the desktop stand-ins return to the app through.
class ServiceTicket {
public:
    // A fresh random token (32 lower-case hexadecimal digits) that names one pending answer, so
    // that only URLs a stand-in made itself can complete anything.
    static std::string make();
    // The account the desktop user has at an outside service (32 lower-case hexadecimal digits),
    // the same every time for this user and app, so that the marketplace can recognise a
    // returning partner login. The desktop's own account name is not sent anywhere.
    static std::string accountOfThisUser(const std::string& service, const std::string& appId);
    // "scheme://host?name=value&..." with the values percent-encoded.
    static std::string returnURL(const std::string& scheme, const std::string& host,
        const std::vector<std::pair<std::string, std::string>>& query);
    // The ticket of a URL of `scheme` (when not empty) and `host`; "" when the URL is not one.
    static std::string ticketOf(const std::string& url, const std::string& scheme, const std::string& host);
};
