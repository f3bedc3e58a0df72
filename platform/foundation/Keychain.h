#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/KeychainBackend.h"

// What a keychain call looks for: the item of one service and account, stored with the given
// accessibility (which is part of every match, as it is on the platform).
struct KeychainQuery {
    std::string service;
    std::string account;
    KeychainAccessibility accessible = KeychainAccessibility::afterFirstUnlock;
};

// The generic-password store for small secrets (the device id, the session token). Items are
// added once and read back; an item is never overwritten by `add`.
//
// The program's store is the desktop's Secret Service when one is running, else a file under
// $XDG_DATA_HOME/ksmm/ that only the user can read. Tests use the in-memory store and can put it
// in the state before the first unlock, when `afterFirstUnlock` items can be neither read nor
// added.
class Keychain {
public:
    explicit Keychain(std::unique_ptr<KeychainBackend> backend);

    static std::shared_ptr<Keychain> inMemory();
    static std::shared_ptr<Keychain> withFile(std::filesystem::path file);
    // The Secret Service when one answers on the session bus right away, else the user's file.
    static std::shared_ptr<Keychain> forCurrentUser();

    static Keychain& shared();
    // Installs the store `shared()` returns; nullptr goes back to forCurrentUser().
    static void setShared(std::shared_ptr<Keychain> keychain);

    // success when a matching item exists.
    KeychainStatus contains(const KeychainQuery& query) const;
    // The item's data, or none with the reason in `status` when given.
    std::optional<std::string> copyData(const KeychainQuery& query, KeychainStatus* status = nullptr) const;
    // duplicateItem when the service and account already hold an item (of any accessibility).
    KeychainStatus add(const KeychainQuery& query, std::string_view data);
    KeychainStatus remove(const KeychainQuery& query);

    void setBeforeFirstUnlock(bool beforeFirstUnlock) { beforeFirstUnlock_ = beforeFirstUnlock; }
    bool isBeforeFirstUnlock() const { return beforeFirstUnlock_; }

private:
    bool isLocked(KeychainAccessibility accessible) const;
    // success when the stored item matches the query, filling `found`.
    KeychainStatus findMatchingLocked(const KeychainQuery& query, KeychainRecord& found) const;

    mutable std::mutex mutex_;
    std::unique_ptr<KeychainBackend> backend_;
    std::atomic<bool> beforeFirstUnlock_ = false;
};
