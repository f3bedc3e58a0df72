#include "tests/support/RecordingContactsPicker.h"

#include "platform/dispatch/DispatchQueue.h"

void RecordingContactsPicker::requestAccess(AccessCompletion completion)
{
    log_->append("contacts.requestAccess");
    status = grantsAccess ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
    DispatchQueue::global().async([completion = std::move(completion), granted = grantsAccess] {
        if (completion)
            completion(granted);
    });
}

void RecordingContactsPicker::pickContactProperty(PickCompletion completion)
{
    log_->append("contacts.pick");
    DispatchQueue::main().async([completion = std::move(completion), answer = picked] {
        if (completion)
            completion(answer);
    });
}
