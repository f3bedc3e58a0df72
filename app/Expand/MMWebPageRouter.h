#pragma once

#include <optional>
#include <string>

#include "app/Expand/MMWebPageRoute.h"
#include "app/Expand/OwnHosts.h"
#include "app/Expand/WebOrigin.h"

class URL;

// The link router of the in-app web page: for every navigation of the page, whether the web view
// loads it or the app answers it natively. It needs no view, so it can be checked rule by rule.
//
// Hosts are compared on the parsed URL, never as text prefixes: an own host is the scheme http or
// https with exactly the host and port of a configured base (WebOrigin), so
// "http://web.example.evil" or "http://web.example@evil" is not the web host "http://web.example".
// Paths compare without regard to case. The rules run in one fixed order, the first that matches
// decides. The rules that make the app act on a path do so for the app's own pages only
// (OwnHosts::isOwnPage: a link to "/login" on another host, on "data:/login" or over plain http
// where the host's base says https, does not act); the system browser takes the help host and
// "/protocol" pages on any host (web addresses only: it is handed an address and nothing of the
// session); what no rule takes loads when it is on an own host (either scheme) and is refused
// otherwise.
class MMWebPageRouter {
public:
    // The bases ("scheme://host[:port]") of the hosts the router knows.
    struct Hosts {
        std::string web;
        std::string userCenter;
        std::string chat;
        std::string help;

        static Hosts fromSettings();
    };

    explicit MMWebPageRouter(Hosts hosts);

    // The decision for a navigation to `url` of the page itself (`mainFrame`) or of a frame inside
    // it. A request without a URL is refused. The rules that act (login, status messages,
    // payment, the browser, native screens) act for the page itself only: a frame may load what
    // the page would load, and nothing else happens for it.
    MMWebPageRoute route(const std::optional<URL>& url, bool mainFrame = true) const;

    // Whether the URL is on the web, user-centre or chat host, under either scheme (OwnHosts).
    bool isOwnHost(const URL& url) const;
    // Whether a document at the URL is one of the app's own pages (OwnHosts): only such a page gets
    // the bridge and signed addresses.
    bool isOwnPage(const URL& url) const;

    // Whether the URL's scheme is http or https (any case): the only addresses the app hands to
    // the system browser.
    static bool isWebScheme(const URL& url);

    // The status message a "/app/appmsgtip" address carries: the value of its first query item,
    // percent-decoded and read as a JSON object; none when there is none or it does not read.
    static std::optional<JSON> statusMessageOf(const std::string& urlText);

private:
    // The system browser's rule: the help host, and "/protocol" pages on any host (web addresses
    // only; a browser is given no other).
    bool opensInBrowser(const URL& url, const std::string& path) const;

    OwnHosts own_;
    WebOrigin web_;
    WebOrigin userCenter_;
    WebOrigin help_;
};
