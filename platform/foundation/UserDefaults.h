#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/JSON.h"

// Small per-user values that outlive the process (the session token's key, the guest favourites,
// first-launch flags), kept as one JSON object.
//
// A file-backed store writes the whole file after every change, atomically, so nothing set is
// lost when the process ends without `synchronize`, and a crash never leaves half a file. An
// in-memory store (tests) forgets everything when it dies. Not for secrets: they go to the Keychain.
class UserDefaults {
public:
    // A store that lives only in memory.
    static std::shared_ptr<UserDefaults> inMemory();
    // A store backed by `file`, starting with what the file holds (nothing when the file is
    // missing). A file that cannot be read or is not a JSON object is never written over: it is
    // renamed with the suffix ".damaged" (or ".damaged-N"), said once on stderr, and the store
    // starts empty.
    static std::shared_ptr<UserDefaults> withFile(std::filesystem::path file);

    // The store the program uses: $XDG_DATA_HOME/ksmm/user-defaults.json unless a test installed
    // another one.
    static UserDefaults& standard();
    // Installs the store `standard()` returns; nullptr goes back to the user's file.
    static void setStandard(std::shared_ptr<UserDefaults> defaults);

    // The value under `key`, whatever its type; `missing` when there is none.
    JSON object(std::string_view key) const;
    // The typed readers treat a value of another type as no value.
    std::optional<std::string> string(std::string_view key) const;
    // A number, truncated toward zero when it has a fraction.
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<JSON> array(std::string_view key) const;
    // An array whose elements are all texts.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    std::optional<JSON> dictionary(std::string_view key) const;

    // Stores `value` under `key`; a missing or null value removes the key, as setting nil does.
    void set(std::string_view key, JSON value);
    void remove(std::string_view key);
    // Writes what an earlier write could not; true when everything set so far is stored.
    bool synchronize();

    explicit UserDefaults(std::optional<AtomicFile> file);

private:
    void keepDamagedFileAside(const std::filesystem::path& path);
    std::optional<JSON> valueOfType(std::string_view key, JSON::Type type) const;
    // Called with the lock held, after every change.
    void storeLocked();

    mutable std::mutex mutex_;
    std::optional<AtomicFile> file_;
    JSON values_;
    bool unsaved_ = false;
};
