#pragma once

#include <functional>
#include <memory>
#include <string>

// The push service's client: it delivers notifications to a user by alias. The app only
// registers and removes aliases here; each call answers through its completion, which the app is
// free to ignore.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default does nothing, as there is no push service on the desktop.
class PushSDK {
public:
    // resultCode 0 means the service accepted the call.
    using AliasCompletion = std::function<void(int resultCode, const std::string& alias)>;

    virtual ~PushSDK() = default;

    // Registers `alias` for notifications of `type`.
    virtual void setAlias(const std::string& alias, const std::string& type, AliasCompletion completion) = 0;
    // Stops delivering notifications of `type` to `alias`.
    virtual void removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion) = 0;

    static PushSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<PushSDK> sdk);
};
