#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class URL;

// One cookie, as the shared cookie storage keeps it.
//
// A domain that begins with "." is a domain cookie: it goes to that host and every host below it.
// A domain without the dot goes to that host only. Domains compare without regard to case.
struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
    // Seconds since 1970 (the run loop's wall clock); none for a cookie that ends with the process.
    std::optional<double> expiresDate;
    bool secure = false;
    bool httpOnly = false;

    // Whether two cookies are the same slot of the storage: same name, domain and path.
    bool isSameCookie(const HTTPCookie& other) const;
    bool isExpired(double now) const;
    // Whether the cookie goes with a request to `url` (domain, path and, for a secure cookie, the
    // https scheme), ignoring expiry.
    bool matches(const URL& url) const;

    // The value of a Cookie request header for these cookies: "a=1; b=2".
    static std::string requestHeaderValue(const std::vector<HTTPCookie>& cookies);

    bool operator==(const HTTPCookie&) const = default;
};
