#pragma once

#include <functional>
#include <memory>
#include <string>

// Why a fingerprint check failed, as the system numbers it.
enum FingerprintError : int {
    FingerprintErrorNone = 0,
    FingerprintErrorAuthenticationFailed = -1,
    FingerprintErrorUserCancel = -2,
    FingerprintErrorUserFallback = -3,
    FingerprintErrorSystemCancel = -4,
    FingerprintErrorPasscodeNotSet = -5,
    FingerprintErrorNotAvailable = -6,
    FingerprintErrorNotEnrolled = -7,
};

// What the user must prove.
enum class FingerprintPolicy {
    deviceOwnerAuthenticationWithBiometrics,
};

// One fingerprint check, as the system's authentication context: make a fresh one with create()
// for every check.
class FingerprintAuthenticator {
public:
    // errorCode is FingerprintErrorNone on success.
    using Reply = std::function<void(bool success, int errorCode)>;
    using Factory = std::function<std::shared_ptr<FingerprintAuthenticator>()>;

    virtual ~FingerprintAuthenticator() = default;

    // Whether this machine can check `policy` now; when not, `errorCode` (if given) says why.
    virtual bool canEvaluatePolicy(FingerprintPolicy policy, int* errorCode = nullptr) = 0;
    // Asks the user to prove `policy`, showing `reason`. `reply` runs exactly once, off the main
    // thread, as the system answers.
    virtual void evaluatePolicy(FingerprintPolicy policy, const std::string& reason, Reply reply) = 0;

    // A new context from the installed factory; by default one of a machine without a sensor.
    static std::shared_ptr<FingerprintAuthenticator> create();
    // Installs the factory create() uses; an empty one goes back to the default.
    static void setFactory(Factory factory);
};
