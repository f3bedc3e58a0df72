#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "platform/sdk/FingerprintAuthenticator.h"
#include "tests/support/SDKCallLog.h"

// Stands for every context FingerprintAuthenticator::create() makes while installed. Logs
// "fingerprint.canEvaluate" and "fingerprint.evaluate <reason>". canEvaluatePolicy answers
// `canEvaluate` (else FingerprintErrorNotAvailable); each evaluation takes the next of `results`
// (FingerprintErrorNone for success, else an error code such as FingerprintErrorUserCancel), success
// when none are left, and replies off the main thread as the system does.
class RecordingFingerprintAuthenticator final : public FingerprintAuthenticator {
public:
    explicit RecordingFingerprintAuthenticator(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    bool canEvaluatePolicy(FingerprintPolicy policy, int* errorCode) override;
    void evaluatePolicy(FingerprintPolicy policy, const std::string& reason, Reply reply) override;

    // Scripts the coming evaluations.
    void queueResults(std::initializer_list<int> errorCodes);

    bool canEvaluate = true;

private:
    std::shared_ptr<SDKCallLog> log_;
    std::mutex mutex_;
    std::deque<int> results_;
};
