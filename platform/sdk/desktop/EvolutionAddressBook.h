#pragma once

#include "platform/sdk/desktop/AddressBook.h"

// The address books of the desktop's data server on the session bus. Without a session bus, or
// without the server on it, there is no address book (it never starts a bus of its own).
class EvolutionAddressBook final : public AddressBook {
public:
    std::optional<std::vector<AddressBookPhone>> phoneNumbers() override;
};
