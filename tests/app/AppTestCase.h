#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"
#include "tests/support/AppHarness.h"

// What one request's closures delivered: which closure ran, with what.
struct RequestOutcome {
    bool succeeded = false;
    JSON data;
    std::optional<Error> error;
    std::string message;
    bool onMainThread = false;
};

// The headless app's fresh installation (AppHarness) with helpers for tests of single requests:
// closures that record what each request delivered.
class AppTestCase : public AppHarness {
protected:
    // Requests and their timed replies run in real time here.
    bool usesManualClock() const override { return false; }

    // Closures that record into `outcomes`.
    RequestSuccess recordSuccess();
    RequestFailure recordFailure();
    bool waitForOutcomes(std::size_t count, double timeoutSeconds = eventWaitSeconds);
    // Keeps the loop running a little longer, so that a second closure would show up.
    static void pumpBriefly();

    // Drops the session singleton so the next KSMMApp::shared() starts as a new launch would.
    static void relaunch();

    std::vector<RequestOutcome> outcomes;
};
