#include "tests/support/QueuedSteps.h"

#include <gtest/gtest.h>

bool playNextStep(QueuedSteps& steps, std::string_view waiting)
{
    if (steps.empty()) {
        ADD_FAILURE() << waiting << " is waiting for an answer the test did not give";
        return false;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
}

void expectEveryStepPlayed(QueuedSteps& steps)
{
    EXPECT_TRUE(steps.empty()) << steps.size() << " queued step(s) never ran: the windows they answer never waited";
    steps.clear();
}
