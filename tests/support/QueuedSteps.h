#pragma once

#include <deque>
#include <functional>
#include <string_view>

// The user's answers to windows that wait in a nested run (menus, confirm windows), queued by a
// test and played one at a time, each when the waiting window has nothing left to do. A test whose
// assertions live in steps passes vacuously when the steps never run, so fixtures check in their
// TearDown that every queued step was played.
using QueuedSteps = std::deque<std::function<void()>>;

// Plays the first queued step and answers true; with none left, fails the test (naming what was
// waiting) and answers false, which gives the wait up.
bool playNextStep(QueuedSteps& steps, std::string_view waiting);

// Fails the test when steps it queued were never played, and drops them.
void expectEveryStepPlayed(QueuedSteps& steps);
