#pragma once

#include <functional>
#include <memory>

// Nested run loops of the main thread, as the blocking windows use them:
//   CFRunLoopRun() handles queued work, timers, replies and input until the matching
//   CFRunLoopStop(CFRunLoopGetCurrent()) takes effect (after the current callout returns);
//   runs nest, and a stop ends the innermost one; a stop with no nested run does nothing.
// Between a stop and the end of the callout that made it, main-queue blocks and timers wait for
// the enclosing loop. Only the main thread has a run loop: CFRunLoopRun elsewhere returns at once,
// and a stop of the main loop from another thread is handed to the main queue, aimed at the run
// that was innermost when it was made. A run ends cleanly however it is left; an exception that
// escapes a block, timer or reply run by the loop ends the program with a message.
struct __CFRunLoop;
using CFRunLoopRef = __CFRunLoop*;

CFRunLoopRef CFRunLoopGetCurrent();
CFRunLoopRef CFRunLoopGetMain();
void CFRunLoopRun();
void CFRunLoopStop(CFRunLoopRef loop);

namespace RunLoop {
// How deep the nested runs are right now (0 outside any CFRunLoopRun).
int nestingDepth();

// A nested run of the main loop that only its own stop ends, for a window that blocks its caller
// until it is answered: the window starts the run and stops that one, never whichever run is
// innermost. A window answered while another blocking window is up over it thus ends its own wait
// once the upper window's run has returned (runs nest, so an outer run returns after the runs
// inside it), and the upper window's caller goes on waiting for its own answer. A handle: copies
// are the same run. Main thread only.
class NestedRun {
public:
    NestedRun();

    // Runs the main loop nested until stop() (returns at once when stop() came first); a run
    // that has returned does not run again. Elsewhere than on the main thread it returns at once.
    void run() const;
    // Ends this run after the current callout, or, when runs started inside it are still going,
    // once they have returned.
    void stop() const;
    bool isRunning() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Runs the main context until there is nothing left to do right now (queued work, ready I/O),
// without advancing a manual clock. Work on the background queues and awaited work (below) count
// as not done yet: it waits for them, up to a few seconds of real time, so a test that pumps after
// an action sees the action's whole effect. Main thread only. For tests and the headless host.
void runUntilIdle();

// Runs the main context until `done` is true or `timeoutSeconds` of real time pass; returns done().
// For tests waiting on real I/O (a local server's reply).
bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 5.0);

// Tests: when a nested CFRunLoopRun has nothing left to do (no queued work, no pending I/O, no
// timer that a manual clock will reach), call this instead of hanging. The default handler fails
// loudly (prints and aborts) so a test never hangs forever. A test driver installs a handler that
// plays the user's next step (a tap that closes the window) and returns true to continue.
// A handler that returns false gives up: the innermost run returns as if stopped.
// An empty handler restores the default. Only a manual clock lets a nested run go idle; under the
// system clock the run waits for input, replies and timers as the real loop does.
void setIdleInNestedRunHandler(std::function<bool()> handler);

// Work in flight whose result reaches the main context by itself (an HTTP exchange in progress).
// While any is outstanding, a nested run under a manual clock waits for it rather than calling
// the idle handler, and runUntilIdle waits for it too. Calls pair up; safe from any thread.
void beginAwaitedWork();
void endAwaitedWork();

// Tests: drops queued main-queue blocks, pending asyncAfter blocks and timers (cancelling every
// live timer), drops background blocks not yet started and waits for running ones, and restores
// the default idle handler. Call it between tests, outside any nested run.
void resetForTesting();
} // namespace RunLoop
