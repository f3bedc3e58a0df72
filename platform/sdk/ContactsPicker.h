#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One value of a contact the user picked.
struct ContactProperty {
    enum class Kind { phoneNumber, emailAddress, other };
    Kind kind = Kind::other;
    // The value as text (a phone number as the user sees it).
    std::string value;
};

// The address book's picker: access to the contacts, and a screen where the user picks one value
// of one contact.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default has no contacts and denies access.
class ContactsPicker {
public:
    // The system's numbering.
    enum class AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
    // Runs exactly once, on any thread.
    using AccessCompletion = std::function<void(bool granted)>;
    // Runs exactly once, on the main thread; none when the user closed the picker without a choice.
    using PickCompletion = std::function<void(const std::optional<ContactProperty>& property)>;

    virtual ~ContactsPicker() = default;

    virtual AuthorizationStatus authorizationStatus() const = 0;
    virtual void requestAccess(AccessCompletion completion) = 0;
    virtual void pickContactProperty(PickCompletion completion) = 0;

    static ContactsPicker& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<ContactsPicker> picker);
};
