#pragma once

#include <optional>
#include <string>
#include <vector>

// One phone number of a contact in the desktop's address book.
struct AddressBookPhone {
    // The contact's name as the book shows it (may be empty).
    std::string name;
    // The number as stored.
    std::string number;
};

// The desktop's address books, read for their contacts' phone numbers only.
class AddressBook {
public:
    virtual ~AddressBook() = default;

    // The phone numbers of the contacts of every enabled book, ordered by name; none when the
    // desktop has no address book to read. Blocks on the session bus: call it off the main thread.
    virtual std::optional<std::vector<AddressBookPhone>> phoneNumbers() = 0;
};
