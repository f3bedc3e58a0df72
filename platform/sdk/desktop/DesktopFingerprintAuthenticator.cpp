#include "platform/sdk/desktop/DesktopFingerprintAuthenticator.h"

#include "platform/dispatch/DispatchQueue.h"

namespace {

void replyOffMain(FingerprintAuthenticator::Reply reply, bool success, int errorCode)
{
    DispatchQueue::global().async([reply = std::move(reply), success, errorCode] {
        if (reply)
            reply(success, errorCode);
    });
}

} // namespace

DesktopFingerprintAuthenticator::DesktopFingerprintAuthenticator(
    std::shared_ptr<DesktopPrompt> prompt, bool sensorAvailable)
    : prompt_(std::move(prompt))
    , sensorAvailable_(sensorAvailable)
{
}

bool DesktopFingerprintAuthenticator::canEvaluatePolicy(FingerprintPolicy, int* errorCode)
{
    if (errorCode)
        *errorCode = sensorAvailable_ ? FingerprintErrorNone : FingerprintErrorNotAvailable;
    return sensorAvailable_;
}

void DesktopFingerprintAuthenticator::evaluatePolicy(FingerprintPolicy, const std::string& reason, Reply reply)
{
    if (!sensorAvailable_) {
        replyOffMain(std::move(reply), false, FingerprintErrorNotAvailable);
        return;
    }
    prompt_->askApproval("指纹验证", reason, [reply = std::move(reply)](bool approved) {
        replyOffMain(reply, approved, approved ? FingerprintErrorNone : FingerprintErrorUserCancel);
    });
}
