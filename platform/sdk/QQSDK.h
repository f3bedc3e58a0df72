#pragma once

#include <memory>
#include <string>

#include "platform/sdk/QQAuthorization.h"
#include "platform/sdk/QQAuthorizationDelegate.h"

// The QQ service's client: login sessions for the app's QQ app id, and the URLs the QQ app returns
// through.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default recognises no URL and reports every login as failed, as there is no QQ app.
class QQSDK {
public:
    virtual ~QQSDK() = default;

    // A new login session that reports to `delegate` (held weakly).
    virtual std::shared_ptr<QQAuthorization> makeAuthorization(
        const std::string& appId, std::weak_ptr<QQAuthorizationDelegate> delegate)
        = 0;
    // True when the URL came from the service.
    virtual bool handleOpenURL(const std::string& url) = 0;

    static QQSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<QQSDK> sdk);
};
