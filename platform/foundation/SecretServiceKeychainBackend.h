#pragma once

#include "platform/foundation/KeychainBackend.h"

// Items in the desktop's Secret Service (through libsecret), in the default collection, under a
// schema of this program with the attributes service, account and accessible. Every call gives up
// after a few seconds instead of waiting for a service that does not answer. A locked collection
// reads as interactionNotAllowed: the program never raises an unlock prompt itself.
class SecretServiceKeychainBackend final : public KeychainBackend {
public:
    // Whether a Secret Service runs on the session bus now. Answers quickly: without a session bus
    // it does not try to start one.
    static bool isServiceRunning();

    KeychainStatus find(std::string_view service, std::string_view account, KeychainRecord& found) override;
    KeychainStatus insert(const KeychainRecord& record) override;
    KeychainStatus erase(std::string_view service, std::string_view account) override;
};
