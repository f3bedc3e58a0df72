#pragma once

#include <memory>

#include "platform/sdk/ContactsPicker.h"
#include "platform/sdk/desktop/DesktopPrompt.h"

// The contacts picker on a desktop without an address book: the user types the phone number in a
// dialog. Access is granted where a dialog can be shown and denied where it cannot.
class DesktopContactsPicker final : public ContactsPicker {
public:
    explicit DesktopContactsPicker(std::shared_ptr<DesktopPrompt> prompt);

    AuthorizationStatus authorizationStatus() const override { return status_; }
    void requestAccess(AccessCompletion completion) override;
    void pickContactProperty(PickCompletion completion) override;

private:
    std::shared_ptr<DesktopPrompt> prompt_;
    AuthorizationStatus status_ = AuthorizationStatus::notDetermined;
};
