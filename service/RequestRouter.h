#pragma once

#include <map>
#include <string>

#include "service/ApiRequest.h"
#include "service/HandlerTable.h"
#include "service/ServiceContext.h"
#include "service/ServiceReply.h"

// Decides the reply to a request that was read: a picture, or the route of its path after the
// checks the real server makes (the signature of the client, then the token of a logged-in user).
// A path the demo does not know gets a clear failure, never silence.
class RequestRouter {
public:
    RequestRouter(HandlerTable table, std::map<std::string, std::string, std::less<>> pictures);

    ServiceReply reply(ApiRequest request, ServiceContext& context) const;

private:
    ServiceReply refusal(const HandlerTable::Route& route, int status, const std::string& message,
        const ServiceContext& context) const;

    HandlerTable table_;
    std::map<std::string, std::string, std::less<>> pictures_;
};
