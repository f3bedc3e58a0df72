#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/net/HTTPClient.h"
#include "tests/support/EventWait.h"
#include "tests/support/StubApiServer.h"

// A stub server and a client on the test's main context, with the replies the client delivered.
class HTTPTestCase : public ::testing::Test {
protected:
    void TearDown() override
    {
        client.reset();
        RunLoop::resetForTesting();
        Clock::install(nullptr);
    }

    HTTPClient::JSONCompletion recordReply()
    {
        return [this](const HTTPResult<JSON>& reply) { replies.push_back(reply); };
    }

    bool waitForReplies(std::size_t count, double timeoutSeconds = eventWaitSeconds)
    {
        return RunLoop::runUntil([&] { return replies.size() >= count; }, timeoutSeconds);
    }

    // Keeps the loop running a little longer, so that a second completion would show up.
    static void pumpBriefly() { RunLoop::runUntil([] { return false; }, 0.2); }

    StubApiServer server;
    std::shared_ptr<HTTPClient> client = HTTPClient::create();
    std::vector<HTTPResult<JSON>> replies;
};
