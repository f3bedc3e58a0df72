#include "DispatchTest.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <chrono>
#include <future>
#include <thread>

namespace {

using RunLoopTest = DispatchTest;
using SystemClockRunLoopTest = SystemClockDispatchTest;
using RunLoopDeathTest = DispatchTest;

void stopCurrentRun()
{
    CFRunLoopStop(CFRunLoopGetCurrent());
}

// Fails the test instead of hanging or aborting when a nested run unexpectedly goes idle.
void failWhenIdle()
{
    RunLoop::setIdleInNestedRunHandler([] {
        ADD_FAILURE() << "nested run went idle";
        return false;
    });
}

} // namespace

// Tests that runs nest two deep, the inner stop returns the inner run first, and the outer run
// keeps going until its own stop.
TEST_F(RunLoopTest, InnerStopReturnsInnerRunFirst)
{
    failWhenIdle();
    auto& main = DispatchQueue::main();
    main.async([&] {
        log.push_back("outer running at " + std::to_string(RunLoop::nestingDepth()));
        main.async([&] {
            log.push_back("inner stops");
            stopCurrentRun();
        });
        CFRunLoopRun();
        log.push_back("inner returned to " + std::to_string(RunLoop::nestingDepth()));
        main.async([&] {
            log.push_back("outer stops");
            stopCurrentRun();
        });
    });

    CFRunLoopRun();
    log.push_back("outer returned to " + std::to_string(RunLoop::nestingDepth()));

    EXPECT_EQ(log, (std::vector<std::string> { "outer running at 1", "inner stops", "inner returned to 1",
                       "outer stops", "outer returned to 0" }));
}

// Tests runs stopped through their own handle: the outer run stopped while an inner one goes on
// ends neither the inner run nor its work; the inner one returns at its own stop and the outer one
// right after it. A run stopped before it starts returns at once.
TEST_F(RunLoopTest, NestedRunStopsOnlyItsOwnRun)
{
    failWhenIdle();
    auto& main = DispatchQueue::main();
    const RunLoop::NestedRun outer;
    const RunLoop::NestedRun inner;
    main.async([&] {
        main.async([&] {
            log.push_back("outer stopped at depth " + std::to_string(RunLoop::nestingDepth()));
            outer.stop();
            main.async([&] {
                log.push_back("inner still running");
                inner.stop();
            });
        });
        inner.run();
        log.push_back("inner returned");
    });

    outer.run();
    log.push_back("outer returned");

    EXPECT_EQ(log, (std::vector<std::string> { "outer stopped at depth 2", "inner still running", "inner returned",
                       "outer returned" }));
    EXPECT_FALSE(outer.isRunning());
    const RunLoop::NestedRun early;
    early.stop();
    early.run();
    outer.run();
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
}

// Tests that timers, delayed blocks and the main-queue work they queue run inside a nested run.
TEST_F(RunLoopTest, TimersAndQueuedWorkRunInsideNestedRun)
{
    auto timer = DispatchSourceTimer::create(DispatchQueue::global());
    int ticks = 0;
    timer->setEventHandler([&] {
        DispatchQueue::main().async([&] {
            if (++ticks == 3)
                DispatchQueue::main().asyncAfter(0.35, stopCurrentRun);
        });
    });
    timer->schedule(1, 1);
    timer->resume();
    // The user waits: each idle turn lets a second pass.
    int secondsWaited = 0;
    RunLoop::setIdleInNestedRunHandler([&] {
        ++secondsWaited;
        clock->advance(1);
        return secondsWaited < 10;
    });

    CFRunLoopRun();

    EXPECT_EQ(ticks, 3);
    EXPECT_DOUBLE_EQ(clock->now(), 4);
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
    timer->cancel();
}

// Tests that a stop with no run active is ignored: a later run still waits for its own stop.
TEST_F(RunLoopTest, StrayStopIsIgnored)
{
    failWhenIdle();
    stopCurrentRun();
    CFRunLoopStop(CFRunLoopGetMain());
    DispatchQueue::main().async([&] { log.push_back("handled"); });
    DispatchQueue::main().async(stopCurrentRun);

    CFRunLoopRun();

    EXPECT_EQ(log, (std::vector<std::string> { "handled" }));
}

// Tests that a stop takes effect after the current callout: the rest of the callout runs, and work
// queued behind it waits for the enclosing loop.
TEST_F(RunLoopTest, StopTakesEffectAfterCurrentCallout)
{
    failWhenIdle();
    DispatchQueue::main().async([&] {
        stopCurrentRun();
        log.push_back("rest of callout");
    });
    DispatchQueue::main().async([&] { log.push_back("queued behind"); });

    CFRunLoopRun();
    log.push_back("run returned");
    RunLoop::runUntilIdle();

    EXPECT_EQ(log, (std::vector<std::string> { "rest of callout", "run returned", "queued behind" }));
}

// Tests that a callout that stops its run and then spins the main loop itself (a driver's pump, a
// wait for a reply) runs none of the queued blocks or due timers there: blocks must not run inside
// a stopped run. They wait for the enclosing loop, after the stopped run has returned.
TEST_F(RunLoopTest, CalloutSpinningTheLoopAfterItsStopRunsNoBlocks)
{
    failWhenIdle();
    DispatchQueue::main().asyncAfter(1.0, [&] { log.push_back("due timer"); });
    DispatchQueue::main().async([&] {
        stopCurrentRun();
        DispatchQueue::main().async([&] { log.push_back("queued block"); });
        clock->advance(1.0);
        RunLoop::runUntilIdle();
        RunLoop::runUntil([] { return false; }, 0.05);
        log.push_back("callout ends");
    });

    CFRunLoopRun();
    log.push_back("run returned");
    RunLoop::runUntilIdle();

    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2), (std::vector<std::string> { "callout ends", "run returned" }));
    std::sort(log.begin() + 2, log.end());
    EXPECT_EQ(std::vector<std::string>(log.begin() + 2, log.end()), (std::vector<std::string> { "due timer", "queued block" }));
}

// Tests that a window closed by a callout may open another one in the same callout: the new run
// works normally, and the stopped run returns once the callout ends.
TEST_F(RunLoopTest, RunStartedAfterStopInSameCalloutWorks)
{
    failWhenIdle();
    DispatchQueue::main().async([&] {
        stopCurrentRun();
        DispatchQueue::main().async([&] {
            log.push_back("second window closes");
            stopCurrentRun();
        });
        CFRunLoopRun();
        log.push_back("second window returned");
    });

    CFRunLoopRun();

    EXPECT_EQ(log, (std::vector<std::string> { "second window closes", "second window returned" }));
}

// Tests that a nested run with nothing left to do calls the idle handler instead of hanging, and
// that a handler giving up ends the run.
TEST_F(RunLoopTest, IdleNestedRunCallsIdleHandler)
{
    int calls = 0;
    RunLoop::setIdleInNestedRunHandler([&] {
        ++calls;
        stopCurrentRun();
        return true;
    });
    CFRunLoopRun();
    EXPECT_EQ(calls, 1);

    RunLoop::setIdleInNestedRunHandler([&] {
        ++calls;
        return false;
    });
    CFRunLoopRun();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
}

// Tests that without a test driver an idle nested run fails loudly with a clear message.
TEST_F(RunLoopDeathTest, IdleNestedRunWithoutHandlerAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CFRunLoopRun(), "nested run at depth 1 has nothing left to do");
}

// Tests that a nested run under a manual clock is not idle while background work or awaited work
// (slower than the run's short wait for outside I/O) is still on its way to the main queue.
TEST_F(RunLoopTest, NestedRunWaitsForBackgroundAndAwaitedWork)
{
    failWhenIdle();
    constexpr auto slowerThanIdleGrace = std::chrono::milliseconds(200);
    DispatchQueue::global().async([&] {
        std::this_thread::sleep_for(slowerThanIdleGrace);
        DispatchQueue::main().async(stopCurrentRun);
    });
    CFRunLoopRun();

    RunLoop::beginAwaitedWork();
    std::thread reply([&] {
        std::this_thread::sleep_for(slowerThanIdleGrace);
        DispatchQueue::main().async(stopCurrentRun);
        RunLoop::endAwaitedWork();
    });
    CFRunLoopRun();
    reply.join();
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
}

// Tests that only the main thread has a run loop: another thread's current loop is its own, its
// run returns at once and its stop does nothing, while stopping the main loop from there works.
TEST_F(SystemClockRunLoopTest, OtherThreadsStopTheMainLoopThroughTheMainQueue)
{
    // A stop aims at the run that is on as it is made, so the other thread waits for the main run.
    std::promise<void> mainRunIsOn;
    std::thread other([running = mainRunIsOn.get_future()]() mutable {
        EXPECT_NE(CFRunLoopGetCurrent(), CFRunLoopGetMain());
        CFRunLoopRun();
        stopCurrentRun();
        running.wait();
        CFRunLoopStop(CFRunLoopGetMain());
    });

    DispatchQueue::main().async([&] { mainRunIsOn.set_value(); });
    CFRunLoopRun();
    other.join();

    EXPECT_EQ(CFRunLoopGetCurrent(), CFRunLoopGetMain());
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
}

// Tests that runUntil reports whether its condition came true before the real-time limit.
TEST_F(RunLoopTest, RunUntilReportsConditionOrTimeout)
{
    bool flag = false;
    DispatchQueue::main().async([&] { flag = true; });
    EXPECT_TRUE(RunLoop::runUntil([&] { return flag; }));
    EXPECT_FALSE(RunLoop::runUntil([] { return false; }, 0.05));
}

// Tests that resetForTesting drops queued blocks, delayed blocks and timers.
TEST_F(RunLoopTest, ResetDropsPendingWork)
{
    auto timer = DispatchSourceTimer::create(DispatchQueue::main());
    timer->setEventHandler([&] { log.push_back("timer"); });
    timer->schedule(0, 1);
    timer->resume();
    DispatchQueue::main().async([&] { log.push_back("queued"); });
    DispatchQueue::main().asyncAfter(1, [&] { log.push_back("delayed"); });

    RunLoop::resetForTesting();
    clock->advance(5);

    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(timer->isCancelled());
}

// Tests that a run left by an exception (here from the idle handler) is taken off the run stack:
// the depth is back to 0, a stray stop afterwards is ignored, and the main queue keeps running.
TEST_F(RunLoopTest, ExceptionLeavingARunUnwindsIt)
{
    RunLoop::setIdleInNestedRunHandler([]() -> bool { throw std::runtime_error("no way out"); });
    EXPECT_THROW(CFRunLoopRun(), std::runtime_error);
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
    failWhenIdle();

    stopCurrentRun();
    DispatchQueue::main().async([&] { log.push_back("still runs"); });
    RunLoop::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "still runs" }));
}

// Tests that an exception escaping a queued block ends the program with a message saying so,
// instead of unwinding through the loop and leaving nested runs in an unknown state.
TEST_F(RunLoopDeathTest, ExceptionEscapingABlockEndsTheProgramClearly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            DispatchQueue::main().async([] { throw std::logic_error("bad block"); });
            DispatchQueue::main().async(stopCurrentRun);
            CFRunLoopRun();
        },
        "exception escaped work run by the main loop \\(main queue\\): bad block");
}

// Tests that a stop made on another thread ends the run that was innermost when it was made, not
// a run started before it reached the main thread.
TEST_F(SystemClockRunLoopTest, StopFromAnotherThreadEndsTheRunItWasAimedAt)
{
    failWhenIdle();
    int depthSeenByLaterBlock = 0;
    DispatchQueue::main().async([&] {
        std::thread([] { CFRunLoopStop(CFRunLoopGetMain()); }).join();
        DispatchQueue::main().async([&] {
            depthSeenByLaterBlock = RunLoop::nestingDepth();
            stopCurrentRun();
        });
        CFRunLoopRun();
        log.push_back("inner run ended");
    });
    CFRunLoopRun();
    log.push_back("outer run ended");
    EXPECT_EQ(depthSeenByLaterBlock, 2);
    EXPECT_EQ(log, (std::vector<std::string> { "inner run ended", "outer run ended" }));
    EXPECT_EQ(RunLoop::nestingDepth(), 0);
}
