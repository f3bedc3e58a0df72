#pragma once

#include <functional>

#include "platform/dispatch/RunLoop.h"

// How long a test waits for something from outside its own code (a reply over a real socket, a
// page of the web engine, a line of the demo service, an answer of the keyring or the address
// book) before it fails. A test that passes stops waiting as soon as the event comes, so the
// bound costs it nothing; it only ends a test whose event never comes. A bound of seconds is
// reached on a machine busy with other builds (a page of the web engine has taken half a
// minute there), so it is minutes. Every wait of the tests uses it unless it has a reason of its
// own; ctest's time limit for a test (ksmm_test in cmake/Warnings.cmake) stays well above it.
//
// Checking that something does not happen is no such wait: the test drains the loop (pump) and
// looks, or, for another process that cannot be drained, gives it a short while.
inline constexpr double eventWaitSeconds = 120;

// Runs the main loop until `done` is true or the bound passes; returns done().
inline bool waitForEvent(const std::function<bool()>& done, double timeoutSeconds = eventWaitSeconds)
{
    return RunLoop::runUntil(done, timeoutSeconds);
}
