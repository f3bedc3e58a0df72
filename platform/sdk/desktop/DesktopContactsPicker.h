#pragma once

#include <memory>

#include "platform/sdk/ContactsPicker.h"
#include "platform/sdk/desktop/AddressBook.h"
#include "platform/sdk/desktop/DesktopPrompt.h"

// The contacts picker on a desktop: the user chooses one of the address book's phone numbers in a
// dialog; where there is no address book, or no number in it, the user types the number instead.
// Access is granted where a dialog can be shown and denied where it cannot.
class DesktopContactsPicker final : public ContactsPicker {
public:
    // Without an address book the number is always typed.
    explicit DesktopContactsPicker(std::shared_ptr<DesktopPrompt> prompt, std::shared_ptr<AddressBook> addressBook = nullptr);

    AuthorizationStatus authorizationStatus() const override { return status_; }
    void requestAccess(AccessCompletion completion) override;
    void pickContactProperty(PickCompletion completion) override;

private:
    std::shared_ptr<DesktopPrompt> prompt_;
    std::shared_ptr<AddressBook> addressBook_;
    AuthorizationStatus status_ = AuthorizationStatus::notDetermined;
};
