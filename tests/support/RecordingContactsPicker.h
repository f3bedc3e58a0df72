#pragma once

#include <memory>
#include <optional>

#include "platform/sdk/ContactsPicker.h"
#include "tests/support/SDKCallLog.h"

// Logs "contacts.requestAccess" and "contacts.pick". Access is answered with `grantsAccess` off the
// main thread, and turns `status` to authorized or denied; a pick is answered with `picked` on the
// next turn of the main queue (none plays a user who closed the picker).
class RecordingContactsPicker final : public ContactsPicker {
public:
    explicit RecordingContactsPicker(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    AuthorizationStatus authorizationStatus() const override { return status; }
    void requestAccess(AccessCompletion completion) override;
    void pickContactProperty(PickCompletion completion) override;

    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    bool grantsAccess = true;
    std::optional<ContactProperty> picked = ContactProperty { ContactProperty::Kind::phoneNumber, "138 0013 8000" };

private:
    std::shared_ptr<SDKCallLog> log_;
};
