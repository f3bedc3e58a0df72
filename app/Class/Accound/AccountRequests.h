#pragma once

#include <string>

#include "app/Class/Root/Request.h"

// Requests sent before anybody has signed in: the empty token and the guest signature. (Requests of
// a signed-in session go through postWithSession, app/Class/Buy/SessionRequests.h.)
void postAsGuest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure);
