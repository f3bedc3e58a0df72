#pragma once

#include <memory>

#include "platform/sdk/PushSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "push.setAlias <alias> <type>" and "push.removeAlias <alias> <type>", and answers each call
// at once with success, as a service that accepts everything would.
class RecordingPushSDK final : public PushSDK {
public:
    explicit RecordingPushSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void setAlias(const std::string& alias, const std::string& type, AliasCompletion completion) override;
    void removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion) override;

private:
    std::shared_ptr<SDKCallLog> log_;
};
