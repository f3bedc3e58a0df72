#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "tests/support/RecordingSDKs.h"
#include "tests/support/StubApiServer.h"

// What one request's closures delivered: which closure ran, with what.
struct RequestOutcome {
    bool succeeded = false;
    JSON data;
    std::optional<Error> error;
    std::string message;
    bool onMainThread = false;
};

// A fresh installation for every test: in-memory user defaults and keychain, every host of the
// settings pointing at a stub API server, recording fakes of the outside services, a new session
// singleton, and a known client id, signing key and vendor identifier.
class AppTestCase : public ::testing::Test {
protected:
    static constexpr const char* clientId = "42";
    static constexpr const char* signingKey = "0123456789ABCDEF0123456789ABCDEF";
    static constexpr const char* vendorId = "6F1C7E0A-3B55-4B52-9E8D-2A4C1D3E5F60";

    void SetUp() override;
    void TearDown() override;

    // Closures that record into `outcomes`.
    RequestSuccess recordSuccess();
    RequestFailure recordFailure();
    bool waitForOutcomes(std::size_t count, double timeoutSeconds = 5.0);
    // Keeps the loop running a little longer, so that a second closure would show up.
    static void pumpBriefly();

    // Drops the session singleton so the next KSMMApp::shared() starts as a new launch would.
    static void relaunch();

    StubApiServer server;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Keychain> keychain = Keychain::inMemory();
    std::unique_ptr<RecordingSDKs> sdks = std::make_unique<RecordingSDKs>();
    std::vector<RequestOutcome> outcomes;
};
