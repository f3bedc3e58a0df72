#include "app/Class/Accound/AccountRequests.h"

#include "app/Class/Root/KSMMApp.h"

void postAsGuest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure)
{
    postRequest(url, parameters, std::move(success), std::move(failure), "", KSMMApp::shared().guestSignature());
}
