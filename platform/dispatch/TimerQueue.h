#pragma once

#include "platform/dispatch/MainContextSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

// Every deadline of the process (asyncAfter blocks and timer sources), ordered by deadline on the
// current Clock, then by the order they were added. Under the system clock a main-context source
// wakes at the earliest deadline and fires what is due, one entry per callout; under a manual
// clock only what is already due fires on its own, and ManualClock::advance steps through the rest.
class TimerQueue {
public:
    using Token = std::uint64_t;

    static TimerQueue& shared();

    Token add(double deadline, std::function<void()> fire);
    // Forgets an entry that has not fired yet; unknown tokens are ignored.
    void remove(Token token);
    std::optional<double> earliestDeadline() const;
    // Fires the earliest entry if it is due at `now`; false when none is.
    bool fireNextDue(double now);
    // Drops every entry (tests).
    void clear();

private:
    TimerQueue();
    std::optional<double> readyIn() const;

    mutable std::mutex mutex_;
    std::map<std::pair<double, Token>, std::function<void()>> entries_;
    std::unordered_map<Token, double> deadlines_;
    Token nextToken_ = 1;
    MainContextSource source_;
};
