#include "DispatchTest.h"

#include "platform/dispatch/DispatchQueue.h"
#include "tests/support/EventWait.h"

#include <glib.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using DispatchQueueTest = DispatchTest;
using DispatchQueueWakeTest = SystemClockDispatchTest;

// Lets a test see the moment the main context goes to sleep in poll().
struct PollWatch {
    static inline GPollFunc original = nullptr;
    static inline std::mutex mutex;
    static inline std::condition_variable entered;
    static inline bool sleeping = false;

    static gint poll(GPollFD* fds, guint count, gint timeoutMs)
    {
        if (timeoutMs != 0) {
            std::lock_guard lock(mutex);
            sleeping = true;
            entered.notify_all();
        }
        return original(fds, count, timeoutMs);
    }
};

} // namespace

// Tests that main-queue blocks run in the order they were queued, blocks queued by a running block
// after those already waiting.
TEST_F(DispatchQueueTest, MainQueueRunsBlocksInFifoOrder)
{
    auto& main = DispatchQueue::main();
    main.async([&] {
        log.push_back("a");
        main.async([&] { log.push_back("c"); });
    });
    main.async([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());

    RunLoop::runUntilIdle();

    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
}

// Tests that a block posted from another thread wakes a main context asleep in poll().
TEST_F(DispatchQueueWakeTest, PostFromAnotherThreadWakesSleepingMainContext)
{
    GMainContext* context = g_main_context_default();
    PollWatch::original = g_main_context_get_poll_func(context);
    PollWatch::sleeping = false;
    g_main_context_set_poll_func(context, PollWatch::poll);

    bool watchdogFired = false;
    const guint watchdog = g_timeout_add_seconds(static_cast<guint>(eventWaitSeconds), [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
    }, &watchdogFired);
    std::atomic<bool> ran = false;
    std::thread poster([&] {
        std::unique_lock lock(PollWatch::mutex);
        PollWatch::entered.wait(lock, [] { return PollWatch::sleeping; });
        DispatchQueue::main().async([&] { ran = true; });
    });

    while (!ran && !watchdogFired)
        g_main_context_iteration(context, TRUE);
    poster.join();
    g_main_context_set_poll_func(context, PollWatch::original);
    if (!watchdogFired)
        g_source_remove(watchdog);

    EXPECT_TRUE(ran);
    EXPECT_FALSE(watchdogFired);
}

// Tests that the global and named queues run blocks off the main thread, and that runUntilIdle
// waits for them and for the work they hand back to the main queue.
TEST_F(DispatchQueueTest, BackgroundQueuesRunOffMainAndHopBack)
{
    std::atomic<int> onMainThread = 0;
    int hopsHandled = 0;
    for (DispatchQueue* queue : { &DispatchQueue::global(), &DispatchQueue::named("capture") }) {
        for (int i = 0; i < 20; ++i) {
            queue->async([&] {
                if (DispatchQueue::isMainThread())
                    ++onMainThread;
                DispatchQueue::main().async([&] { ++hopsHandled; });
            });
        }
    }

    RunLoop::runUntilIdle();

    EXPECT_EQ(onMainThread, 0);
    EXPECT_EQ(hopsHandled, 40);
    EXPECT_TRUE(DispatchQueue::main().isMain());
    EXPECT_FALSE(DispatchQueue::global().isMain());
    EXPECT_EQ(&DispatchQueue::named("capture"), &DispatchQueue::named("capture"));
    EXPECT_EQ(DispatchQueue::named("capture").label(), "capture");
}

// Tests that asyncAfter on the manual clock runs each block at its deadline, in deadline order
// (ties in the order asked), including blocks that a delayed block schedules during one advance().
TEST_F(DispatchQueueTest, AsyncAfterFollowsManualClock)
{
    auto& main = DispatchQueue::main();
    main.asyncAfter(2, [&] {
        log.push_back("2a@" + std::to_string(clock->now()));
        main.asyncAfter(1, [&] { log.push_back("then+1@" + std::to_string(clock->now())); });
    });
    main.asyncAfter(0.35, [&] { log.push_back("0.35"); });
    main.asyncAfter(2, [&] { log.push_back("2b"); });
    main.asyncAfter(0, [&] { log.push_back("0"); });

    RunLoop::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "0" }));

    clock->advance(0.34);
    EXPECT_EQ(log.size(), 1u);
    clock->advance(0.01);
    EXPECT_EQ(log.back(), "0.35");

    clock->advance(5);
    EXPECT_EQ(log, (std::vector<std::string> { "0", "0.35", "2a@2.000000", "2b", "then+1@3.000000" }));
    EXPECT_DOUBLE_EQ(clock->now(), 5.35);
}

// Tests that under a manual clock a delayed block of the global queue runs during advance() on
// the advancing thread, and its hop to the main queue runs in the same advance().
TEST_F(DispatchQueueTest, DelayedGlobalBlockRunsDuringAdvance)
{
    bool ranOnMainThread = false;
    DispatchQueue::global().asyncAfter(1, [&] {
        ranOnMainThread = DispatchQueue::isMainThread();
        DispatchQueue::main().async([&] { log.push_back("hop"); });
    });

    clock->advance(0.5);
    EXPECT_TRUE(log.empty());
    clock->advance(0.5);

    EXPECT_TRUE(ranOnMainThread);
    EXPECT_EQ(log, (std::vector<std::string> { "hop" }));
}

// Tests that delays that are not a number of seconds neither crash nor hang: NaN and negative
// delays mean "now", an infinite delay never fires, an empty block is ignored.
TEST_F(DispatchQueueTest, OddDelaysAreHandled)
{
    auto& main = DispatchQueue::main();
    main.asyncAfter(std::nan(""), [&] { log.push_back("nan"); });
    main.asyncAfter(-3, [&] { log.push_back("negative"); });
    main.asyncAfter(INFINITY, [&] { log.push_back("infinite"); });
    main.asyncAfter(1, nullptr);
    main.async(nullptr);

    clock->advance(1e9);

    EXPECT_EQ(log, (std::vector<std::string> { "nan", "negative" }));
}
