#pragma once

#include <string>

#include "app/Expand/WebOrigin.h"

class URL;

// The app's own web hosts (web, user-centre and chat) and the one rule for which of their pages
// are the app's own, shared by every page that shows them:
//  - an own host is the host (and port, where the base names one) of one of the bases, over http
//    or https: the pages the web views may load;
//  - an own page is an own host over the scheme its base names, or over https where the base says
//    http, never over http where it says https: only an own page gets the script bridge, signed
//    addresses and the session.
class OwnHosts {
public:
    // The bases ("scheme://host[:port]").
    OwnHosts(const std::string& web, const std::string& userCenter, const std::string& chat);
    static OwnHosts fromSettings();

    bool isOwnHost(const URL& url) const;
    bool isOwnPage(const URL& url) const;

private:
    WebOrigin web_;
    WebOrigin userCenter_;
    WebOrigin chat_;
};
