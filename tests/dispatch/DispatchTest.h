#pragma once

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Runs each test with a fresh run loop; with a manual clock installed unless the test asks for
// the system clock. Leftover work and timers are dropped afterwards.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (usesManualClock()) {
            clock = std::make_shared<ManualClock>();
            Clock::install(clock);
        }
    }

    void TearDown() override
    {
        RunLoop::resetForTesting();
        Clock::install(nullptr);
    }

    virtual bool usesManualClock() const { return true; }

    std::shared_ptr<ManualClock> clock;
    std::vector<std::string> log;
};

class SystemClockDispatchTest : public DispatchTest {
protected:
    bool usesManualClock() const override { return false; }
};
