#include "DispatchTest.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "tests/support/EventWait.h"

#include <atomic>
#include <thread>
#include <memory>

namespace {

using DispatchSourceTimerTest = DispatchTest;
using SystemClockTimerTest = SystemClockDispatchTest;

struct RepeatCase {
    const char* name;
    bool onGlobalQueue;
    double firstDeadline;
    double interval;
    int firesAtStart;
    int firesAfterAMinute;
};

// A timer whose handler hops to the main queue and counts there, as the app's timers do.
std::shared_ptr<DispatchSourceTimer> countingTimer(DispatchQueue& queue, int& count)
{
    auto timer = DispatchSourceTimer::create(queue);
    timer->setEventHandler([&count] { DispatchQueue::main().async([&count] { ++count; }); });
    return timer;
}

} // namespace

// Tests that timers fire once per interval of advanced time: a countdown-style global-queue timer
// that starts now, a main-queue timer that starts after a second, and a one-shot timer.
TEST_F(DispatchSourceTimerTest, RepeatsOncePerIntervalUnderAdvance)
{
    const RepeatCase cases[] = {
        { "global queue, starts now", true, 0, 1, 1, 61 },
        { "main queue, starts in 1 s", false, 1, 1, 0, 60 },
        { "one-shot", false, 2, 0, 0, 1 },
        { "every 4 s", true, 0, 4, 1, 16 },
    };
    for (const RepeatCase& repeat : cases) {
        SCOPED_TRACE(repeat.name);
        int count = 0;
        auto timer = countingTimer(repeat.onGlobalQueue ? DispatchQueue::global() : DispatchQueue::main(), count);
        timer->schedule(repeat.firstDeadline, repeat.interval);
        timer->resume();

        RunLoop::runUntilIdle();
        EXPECT_EQ(count, repeat.firesAtStart);
        clock->advance(60);
        EXPECT_EQ(count, repeat.firesAfterAMinute);

        timer->cancel();
    }
}

// Tests that a handler may cancel its own timer: no fire follows, and the handler (which holds
// the timer, the usual cycle) is released.
TEST_F(DispatchSourceTimerTest, CancelInsideHandlerStopsAndReleasesHandler)
{
    int count = 0;
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watchedOwner = owner;
    auto timer = DispatchSourceTimer::create(DispatchQueue::global());
    timer->setEventHandler([timer, owner, &count] {
        if (++count == 3)
            timer->cancel();
    });
    timer->schedule(0, 1);
    timer->resume();
    owner.reset();
    std::weak_ptr<DispatchSourceTimer> watchedTimer = timer;
    timer.reset();

    clock->advance(10);

    EXPECT_EQ(count, 3);
    EXPECT_TRUE(watchedOwner.expired());
    EXPECT_TRUE(watchedTimer.expired());
}

// Tests that a timer is created suspended, and that resuming it after its deadline has passed
// fires once at once (not once per missed interval) and then keeps its phase.
TEST_F(DispatchSourceTimerTest, ResumeAfterPassedDeadlineFiresAtOnce)
{
    int count = 0;
    auto timer = countingTimer(DispatchQueue::main(), count);
    timer->schedule(2, 2);
    EXPECT_TRUE(timer->isSuspended());

    clock->advance(5);
    EXPECT_EQ(count, 0);

    timer->resume();
    EXPECT_FALSE(timer->isSuspended());
    RunLoop::runUntilIdle();
    EXPECT_EQ(count, 1);

    clock->advance(0.9);
    EXPECT_EQ(count, 1);
    clock->advance(0.1);
    EXPECT_EQ(count, 2);
}

// Tests that suspend holds a running timer and resume lets it continue.
TEST_F(DispatchSourceTimerTest, SuspendHoldsTimer)
{
    int count = 0;
    auto timer = countingTimer(DispatchQueue::main(), count);
    timer->schedule(1, 1);
    timer->resume();
    clock->advance(2);
    timer->suspend();
    clock->advance(0.5);

    EXPECT_TRUE(timer->isSuspended());
    EXPECT_EQ(count, 2);
    timer->resume();
    clock->advance(0.5);
    EXPECT_EQ(count, 3);
}

// Tests that scheduleNever parks a running timer until it is scheduled again, as a carousel does
// while it is dragged.
TEST_F(DispatchSourceTimerTest, ScheduleNeverParksTimerUntilRescheduled)
{
    int count = 0;
    auto timer = countingTimer(DispatchQueue::main(), count);
    timer->schedule(2, 2);
    timer->resume();
    clock->advance(2);
    EXPECT_EQ(count, 1);

    timer->scheduleNever();
    clock->advance(100);
    EXPECT_EQ(count, 1);

    timer->schedule(2, 2);
    clock->advance(1.9);
    EXPECT_EQ(count, 1);
    clock->advance(0.1);
    EXPECT_EQ(count, 2);
    clock->advance(2);
    EXPECT_EQ(count, 3);
}

// Tests that a handler is not called after cancel() returns, even when its event is already
// waiting on the main queue.
TEST_F(DispatchSourceTimerTest, CancelledTimerEventAlreadyQueuedIsDropped)
{
    int secondCount = 0;
    auto second = DispatchSourceTimer::create(DispatchQueue::main());
    second->setEventHandler([&secondCount] { ++secondCount; });
    auto first = DispatchSourceTimer::create(DispatchQueue::main());
    first->setEventHandler([&second] { second->cancel(); });
    first->schedule(1, 0);
    second->schedule(1, 0);
    first->resume();
    second->resume();

    // Both deadlines pass together, so both events are queued before either handler runs.
    clock->advance(1);

    EXPECT_EQ(secondCount, 0);
    EXPECT_TRUE(second->isCancelled());
}

// Tests that misuse is harmless: resuming more often than suspending, scheduling or resuming after
// cancel, and destroying a suspended timer; and that dropping the last handle stops a timer.
TEST_F(DispatchSourceTimerTest, MisuseIsHarmlessAndDroppedTimerStops)
{
    int count = 0;
    {
        auto suspended = countingTimer(DispatchQueue::main(), count);
        suspended->schedule(0, 1);
    }
    auto timer = countingTimer(DispatchQueue::main(), count);
    timer->schedule(1, 1);
    timer->resume();
    timer->resume();
    clock->advance(1);
    EXPECT_EQ(count, 1);

    timer.reset();
    clock->advance(5);
    EXPECT_EQ(count, 1);

    auto cancelled = countingTimer(DispatchQueue::main(), count);
    cancelled->cancel();
    cancelled->schedule(0, 1);
    cancelled->setEventHandler([&count] { ++count; });
    cancelled->resume();
    clock->advance(5);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(cancelled->isCancelled());
}

// Tests that under the system clock a timer wakes the main context at its deadlines by itself.
TEST_F(SystemClockTimerTest, FiresOnRealTime)
{
    std::atomic<int> count = 0;
    auto timer = DispatchSourceTimer::create(DispatchQueue::main());
    timer->setEventHandler([&count] { ++count; });
    timer->schedule(0.01, 0.01);
    timer->resume();

    EXPECT_TRUE(waitForEvent([&] { return count >= 3; }));
    timer->cancel();
}

// Tests that a timer's handler is released on the main thread even when the timer is let go on
// another thread, since handlers hold views (a countdown holds its button).
TEST_F(DispatchSourceTimerTest, HandlerIsReleasedOnTheMainThread)
{
    struct Held {
        explicit Held(std::atomic<bool>& flag) : releasedOnMain(flag) {}
        ~Held() { releasedOnMain.store(DispatchQueue::isMainThread()); }
        std::atomic<bool>& releasedOnMain;
    };
    std::atomic<bool> releasedOnMain = false;
    auto timer = DispatchSourceTimer::create(DispatchQueue::main());
    timer->setEventHandler([held = std::make_shared<Held>(releasedOnMain)] {});
    timer->schedule(5, 1);
    timer->resume();
    std::thread([timer = std::move(timer)]() mutable { timer.reset(); }).join();
    RunLoop::runUntilIdle();
    EXPECT_TRUE(releasedOnMain.load());
}
