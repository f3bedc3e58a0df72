#include "tests/support/RecordingFingerprintAuthenticator.h"

#include "platform/dispatch/DispatchQueue.h"

bool RecordingFingerprintAuthenticator::canEvaluatePolicy(FingerprintPolicy, int* errorCode)
{
    log_->append("fingerprint.canEvaluate");
    if (errorCode)
        *errorCode = canEvaluate ? FingerprintErrorNone : FingerprintErrorNotAvailable;
    return canEvaluate;
}

void RecordingFingerprintAuthenticator::evaluatePolicy(FingerprintPolicy, const std::string& reason, Reply reply)
{
    log_->append("fingerprint.evaluate " + reason);
    int errorCode = FingerprintErrorNone;
    {
        std::lock_guard lock(mutex_);
        if (!results_.empty()) {
            errorCode = results_.front();
            results_.pop_front();
        }
    }
    DispatchQueue::global().async([reply = std::move(reply), errorCode] {
        if (reply)
            reply(errorCode == FingerprintErrorNone, errorCode);
    });
}

void RecordingFingerprintAuthenticator::queueResults(std::initializer_list<int> errorCodes)
{
    std::lock_guard lock(mutex_);
    results_.insert(results_.end(), errorCodes);
}
