#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "service/ApiRequest.h"
#include "service/ServiceContext.h"
#include "service/ServiceReply.h"

// The service's surface: one route per path. Handlers are grouped by controller in handlers/ and
// each group adds its routes, so a new group never touches another.
class HandlerTable {
public:
    using Handler = std::function<ServiceReply(const ApiRequest&, ServiceContext&)>;

    // Who may call a route: anyone (addresses a browser reaches without the app's signature),
    // anyone with a valid signature, or only a logged-in user.
    enum class Access { open, guest, user };
    // What a failure before the handler looks like: an envelope for the API, a page for pages.
    enum class Kind { api, page };

    struct Route {
        Access access = Access::guest;
        Kind kind = Kind::api;
        Handler handler;
    };

    void add(std::string path, Access access, Handler handler);
    void addPage(std::string path, Access access, Handler handler);
    // The route of a path, compared exactly (the app sends the paths with their mixed case).
    const Route* find(std::string_view path) const;

    // The table with every group of handlers the demo knows.
    static HandlerTable standard();

private:
    std::map<std::string, Route, std::less<>> routes_;
};
