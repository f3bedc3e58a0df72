#pragma once

#include <optional>
#include <string>

class URL;

// The host and port one of the app's base addresses ("scheme://host[:port]") names, compared with
// a parsed URL: the URL's scheme must be http or https (any case), its host the same (without
// regard to case), and its port the base's when the base names one. So "http://web.example.evil"
// and "http://web.example@evil" are not "http://web.example". A base that does not parse, or has
// no host, matches nothing.
struct WebOrigin {
    std::string host;
    std::optional<int> port;
    // The base's scheme, in lower case.
    std::string scheme;

    static WebOrigin of(const std::string& base);
    // Whether the URL's scheme is http or https (any case).
    static bool isWebScheme(const URL& url);
    bool matches(const URL& url) const;
    // matches(), over the base's scheme or over https where the base says http: a page reached
    // over TLS is as much the base's own, but one reached over plain http is never an https base's
    // (that would hand the session to whoever is on the way).
    bool matchesWithoutDowngrade(const URL& url) const;
};
