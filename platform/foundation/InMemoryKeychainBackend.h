#pragma once

#include <utility>
#include <vector>

#include "platform/foundation/KeychainBackend.h"

// Items that live as long as the object: for tests, and a fresh installation every time.
class InMemoryKeychainBackend final : public KeychainBackend {
public:
    InMemoryKeychainBackend() = default;
    explicit InMemoryKeychainBackend(std::vector<KeychainRecord> records)
        : records_(std::move(records))
    {
    }

    const std::vector<KeychainRecord>& records() const { return records_; }

    KeychainStatus find(std::string_view service, std::string_view account, KeychainRecord& found) override;
    KeychainStatus insert(const KeychainRecord& record) override;
    KeychainStatus erase(std::string_view service, std::string_view account) override;

private:
    std::vector<KeychainRecord> records_;
};
