#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/InMemoryKeychainBackend.h"

// Items in one JSON file that only the user may read or write (mode 0600, in a 0700 folder), for
// machines without a Secret Service. The file is read for every call, so a second store on the
// same file (the next start of the program) sees what the first one wrote. A file that exists but
// cannot be read makes every call fail rather than be overwritten, so no item is lost.
class FileKeychainBackend final : public KeychainBackend {
public:
    explicit FileKeychainBackend(std::filesystem::path file);

    KeychainStatus find(std::string_view service, std::string_view account, KeychainRecord& found) override;
    KeychainStatus insert(const KeychainRecord& record) override;
    KeychainStatus erase(std::string_view service, std::string_view account) override;

private:
    std::optional<InMemoryKeychainBackend> load() const;
    bool store(const std::vector<KeychainRecord>& records) const;
    // Loads the items, applies `change`, and writes the file when the change succeeded.
    KeychainStatus changeAndStore(const std::function<KeychainStatus(InMemoryKeychainBackend&)>& change);

    AtomicFile file_;
};
