#pragma once

#include <optional>
#include <string>

class URL;

// The host and port one of the app's base addresses ("scheme://host[:port]") names, compared with
// a parsed URL: the URL's scheme must be http or https (any case), its host the same (without
// regard to case), and its port the one the base names. A base that names no port (or its
// scheme's default) names the default port of the scheme used: 80 over http, 443 over https (so
// the https upgrade of an http base goes from 80 to 443, and "https://web.example:8443" is not
// "https://web.example"). So "http://web.example.evil" and "http://web.example@evil" are not
// "http://web.example" either. A base that does not parse, or has no host, matches nothing.
struct WebOrigin {
    std::string host;
    // The port the base names; none when it names none or its scheme's default.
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
