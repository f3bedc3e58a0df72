#pragma once

#include <functional>

// The result of a fingerprint check: exactly one of the three is true.
using FingerprintCompletion = std::function<void(bool succeeded, bool cancelledByUser, bool otherFailure)>;

// Asks the user to prove the device owner's fingerprint ("通过Home键验证指纹"). The completion,
// when given, runs later on the main queue: success, the user's cancel, or any other failure
// (no sensor, no fingerprint enrolled, a mismatch, the system's cancel).
void verifyTouchId(FingerprintCompletion completion);
