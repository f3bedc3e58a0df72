#pragma once

#include <functional>

// Nested run loops of the main thread, as the blocking windows use them:
//   CFRunLoopRun() handles queued work, timers, replies and input until the matching
//   CFRunLoopStop(CFRunLoopGetCurrent()) takes effect (after the current callout returns);
//   runs nest, and a stop ends the innermost one; a stop with no nested run does nothing.
struct __CFRunLoop;
using CFRunLoopRef = __CFRunLoop*;

CFRunLoopRef CFRunLoopGetCurrent();
CFRunLoopRef CFRunLoopGetMain();
void CFRunLoopRun();
void CFRunLoopStop(CFRunLoopRef loop);

namespace RunLoop {
// How deep the nested runs are right now (0 outside any CFRunLoopRun).
int nestingDepth();

// Runs the main context until there is nothing left to do right now (queued work, ready I/O),
// without advancing a manual clock. For tests and the headless host.
void runUntilIdle();

// Runs the main context until `done` is true or `timeoutSeconds` of real time pass; returns done().
// For tests waiting on real I/O (a local server's reply).
bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 5.0);

// Tests: when a nested CFRunLoopRun has nothing left to do (no queued work, no pending I/O, no
// timer that a manual clock will reach), call this instead of hanging. The default handler fails
// loudly (prints and aborts) so a test never hangs forever. A test driver installs a handler that
// plays the user's next step (a tap that closes the window) and returns true to continue.
void setIdleInNestedRunHandler(std::function<bool()> handler);
} // namespace RunLoop
