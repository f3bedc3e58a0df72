#include "app/Expand/FingerprintCheck.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/FingerprintAuthenticator.h"

void verifyTouchId(FingerprintCompletion completion)
{
    auto context = FingerprintAuthenticator::create();
    if (!context) {
        if (completion)
            DispatchQueue::main().async([completion] { completion(false, false, true); });
        return;
    }
    // The reply holds the context, so the check is not dropped before the system answers.
    context->evaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, "通过Home键验证指纹",
        [context, completion = std::move(completion)](bool success, int errorCode) {
            DispatchQueue::main().async([completion, success, errorCode] {
                if (!completion)
                    return;
                if (success)
                    completion(true, false, false);
                else {
                    const bool cancelled = errorCode == FingerprintErrorUserCancel;
                    completion(false, cancelled, !cancelled);
                }
            });
        });
}
