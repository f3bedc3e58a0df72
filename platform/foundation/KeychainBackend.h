#pragma once

#include <string>
#include <string_view>

// How soon after the machine starts an item may be read. `afterFirstUnlock` items are out of
// reach until the user has unlocked once (see Keychain::setBeforeFirstUnlock); `always` items
// never are.
enum class KeychainAccessibility { afterFirstUnlock, always };

// The results of keychain calls, as the platform reports them.
enum class KeychainStatus {
    success,
    itemNotFound,
    duplicateItem,
    // The item exists but cannot be used yet (before the first unlock).
    interactionNotAllowed,
    // The store could not be read or written.
    failed,
};

// One generic-password item. Service and account identify it; the data is bytes.
struct KeychainRecord {
    std::string service;
    std::string account;
    KeychainAccessibility accessible = KeychainAccessibility::afterFirstUnlock;
    std::string data;
};

// Where the items are kept: memory, a private file, or the desktop's Secret Service. A backend
// only stores; the matching rules live in Keychain.
class KeychainBackend {
public:
    virtual ~KeychainBackend() = default;
    // success with `found` filled, itemNotFound, interactionNotAllowed (the store is locked), or
    // failed.
    virtual KeychainStatus find(std::string_view service, std::string_view account, KeychainRecord& found) = 0;
    // Stores a record whose service and account are not taken yet.
    virtual KeychainStatus insert(const KeychainRecord& record) = 0;
    virtual KeychainStatus erase(std::string_view service, std::string_view account) = 0;
};
