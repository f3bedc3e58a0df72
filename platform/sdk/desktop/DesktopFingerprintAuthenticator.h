#pragma once

#include <memory>

#include "platform/sdk/FingerprintAuthenticator.h"
#include "platform/sdk/desktop/DesktopPrompt.h"

// A fingerprint check on a desktop. Most desktops have no sensor: then nothing can be evaluated and
// every check fails with FingerprintErrorNotAvailable. Where the settings say there is one, the user
// confirms in a dialog instead: approved is a success, refused (or no dialog) is the user's cancel,
// FingerprintErrorUserCancel. Replies run off the main thread, as the system's do.
class DesktopFingerprintAuthenticator final : public FingerprintAuthenticator {
public:
    DesktopFingerprintAuthenticator(std::shared_ptr<DesktopPrompt> prompt, bool sensorAvailable);

    bool canEvaluatePolicy(FingerprintPolicy policy, int* errorCode) override;
    void evaluatePolicy(FingerprintPolicy policy, const std::string& reason, Reply reply) override;

private:
    std::shared_ptr<DesktopPrompt> prompt_;
    bool sensorAvailable_;
};
