#include "platform/dispatch/RunLoop.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/dispatch/MainContextSource.h"
#include "platform/dispatch/MainQueueFifo.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/NestedRunStack.h"
#include "platform/dispatch/TimerQueue.h"
#include "platform/dispatch/WorkerPool.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

struct __CFRunLoop {
    bool isMain;
};

namespace {

__CFRunLoop mainLoop { true };
thread_local __CFRunLoop otherThreadLoop { false };

// How long a nested run under a manual clock listens for I/O from outside the process before it
// counts as idle, and the slice it sleeps while background or awaited work is still running.
constexpr double idleGraceSeconds = 0.05;
constexpr double waitSliceSeconds = 0.05;
// The longest runUntilIdle waits for background or awaited work before giving up.
constexpr double idleWaitLimitSeconds = 10.0;

std::atomic<int> awaitedWork { 0 };

bool defaultIdleHandler()
{
    std::fprintf(stderr,
        "CFRunLoopRun: the nested run at depth %d has nothing left to do: no queued work, no "
        "awaited I/O, and the manual clock reaches no timer by itself. It would wait forever. "
        "A test must play the step that ends it (RunLoop::setIdleInNestedRunHandler).\n",
        NestedRunStack::shared().depth());
    std::abort();
}

std::function<bool()>& idleHandler()
{
    static std::function<bool()> handler = defaultIdleHandler;
    return handler;
}

double realNow()
{
    return SystemClock().now();
}

GMainContext* mainContext()
{
    return g_main_context_default();
}

// One blocking iteration of the main context, woken after `seconds` of real time at the latest.
// True when something other than that wake-up was dispatched.
bool iterateFor(double seconds)
{
    bool timedOut = false;
    GSource* timeout = g_timeout_source_new(static_cast<guint>(seconds * 1000));
    g_source_set_callback(
        timeout,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut, nullptr);
    g_source_attach(timeout, mainContext());
    const bool dispatched = g_main_context_iteration(mainContext(), TRUE);
    g_source_destroy(timeout);
    g_source_unref(timeout);
    return dispatched && !timedOut;
}

bool backgroundWorkPending()
{
    return awaitedWork.load() > 0 || !WorkerPool::shared().isIdle();
}

// One turn of a nested run that found no ready work. Returns false when the run is idle for good.
bool waitInNestedRun()
{
    if (!ManualClock::isCurrent()) {
        g_main_context_iteration(mainContext(), TRUE);
        return true;
    }
    if (backgroundWorkPending()) {
        iterateFor(waitSliceSeconds);
        return true;
    }
    return iterateFor(idleGraceSeconds) || g_main_context_iteration(mainContext(), FALSE);
}

} // namespace

CFRunLoopRef CFRunLoopGetCurrent()
{
    return DispatchQueue::isMainThread() ? &mainLoop : &otherThreadLoop;
}

CFRunLoopRef CFRunLoopGetMain()
{
    return &mainLoop;
}

namespace {

// Runs the main loop nested until its run on the stack is stopped; `started` hears the run's id
// first (0 when there is no run loop on this thread and nothing ran).
void runNested(const std::function<void(NestedRunStack::RunId)>& started)
{
    if (!DispatchQueue::isMainThread()) {
        std::fprintf(stderr, "CFRunLoopRun: only the main thread has a run loop; returning at once.\n");
        return;
    }
    auto& runs = NestedRunStack::shared();
    // Popped however the run ends: a run left on the stack would make every later stop aim at it.
    const NestedRunStack::Scope run(runs);
    const int depth = run.depth();
    if (started)
        started(runs.innermostRunId());
    while (!runs.isStopped(depth)) {
        if (g_main_context_iteration(mainContext(), FALSE))
            continue;
        if (waitInNestedRun() || runs.isStopped(depth))
            continue;
        // Copied: the handler may install another one while it runs.
        const std::function<bool()> handler = idleHandler();
        if (!handler()) {
            std::fprintf(stderr, "CFRunLoopRun: the idle handler gave up; ending the run at depth %d.\n", depth);
            runs.stopInnermost();
        }
    }
}

} // namespace

void CFRunLoopRun()
{
    runNested({});
}

void CFRunLoopStop(CFRunLoopRef loop)
{
    if (loop != &mainLoop)
        return;
    if (DispatchQueue::isMainThread()) {
        NestedRunStack::shared().stopInnermost();
        return;
    }
    // Aimed now, at the run that is innermost as the stop is made: a run started before it lands
    // is not the one stopped.
    const NestedRunStack::RunId run = NestedRunStack::shared().innermostRunId();
    if (run != 0)
        DispatchQueue::main().async([run] { NestedRunStack::shared().stop(run); });
}

namespace RunLoop {

int nestingDepth()
{
    return NestedRunStack::shared().depth();
}

struct NestedRun::State {
    // The run on the stack while it runs, else 0.
    NestedRunStack::RunId id = 0;
    bool stopped = false;
};

NestedRun::NestedRun()
    : state_(std::make_shared<State>())
{
}

void NestedRun::run() const
{
    if (state_->stopped || state_->id != 0)
        return;
    const auto state = state_;
    runNested([&state](NestedRunStack::RunId id) { state->id = id; });
    state->id = 0;
    state->stopped = true;
}

void NestedRun::stop() const
{
    state_->stopped = true;
    if (state_->id != 0)
        NestedRunStack::shared().stop(state_->id);
}

bool NestedRun::isRunning() const
{
    return state_->id != 0;
}

void runUntilIdle()
{
    if (!DispatchQueue::isMainThread())
        return;
    const double giveUpAt = realNow() + idleWaitLimitSeconds;
    for (;;) {
        // Read before the main queue is drained: background work hands its results to the main
        // queue before it counts as finished, so once it was idle here the drain below runs them.
        const bool backgroundWasIdle = !backgroundWorkPending();
        bool ranMainWork = false;
        // A stopped run keeps its work for the enclosing loop, so there is nothing to run here.
        while (!NestedRunStack::shared().innermostStopped() && g_main_context_iteration(mainContext(), FALSE))
            ranMainWork = true;
        if (NestedRunStack::shared().innermostStopped())
            return;
        // Main-queue work may have started background work again: look once more.
        if (backgroundWasIdle) {
            if (!ranMainWork)
                return;
            continue;
        }
        if (realNow() > giveUpAt) {
            std::fprintf(stderr, "RunLoop::runUntilIdle: background or awaited work still running after %.0f s.\n",
                idleWaitLimitSeconds);
            return;
        }
        iterateFor(waitSliceSeconds);
    }
}

bool runUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    const double giveUpAt = realNow() + timeoutSeconds;
    while (!done()) {
        const double remaining = giveUpAt - realNow();
        if (remaining <= 0)
            return done();
        iterateFor(std::min(remaining, waitSliceSeconds));
    }
    return true;
}

void setIdleInNestedRunHandler(std::function<bool()> handler)
{
    idleHandler() = handler ? std::move(handler) : defaultIdleHandler;
}

void beginAwaitedWork()
{
    ++awaitedWork;
}

void endAwaitedWork()
{
    // An unpaired end never drives the count below zero.
    int current = awaitedWork.load();
    while (current > 0 && !awaitedWork.compare_exchange_weak(current, current - 1)) {
    }
    MainContextSource::wakeMainContext();
}

void resetForTesting()
{
    DispatchSourceTimer::cancelAllForTesting();
    TimerQueue::shared().clear();
    MainQueueFifo::shared().clear();
    WorkerPool::shared().dropQueued();
    WorkerPool::shared().waitUntilIdle(idleWaitLimitSeconds);
    // Blocks that were running may have queued more main-queue work.
    MainQueueFifo::shared().clear();
    awaitedWork = 0;
    setIdleInNestedRunHandler(nullptr);
}

} // namespace RunLoop
