#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Date.h"

// Sample data names moments relative to the start of the run, so a fresh start always has recent
// records: `daysAgo` whole days before `now`, at the time of day "HH:mm:ss". A record of today at
// an hour still to come lies a minute before `now` instead: nothing of the samples happens in the
// future, and what a run adds is newer than all of them.
std::optional<Date> sampleMoment(const Date& now, int daysAgo, const std::string& time);

// Records older than this many months are archived: only a request with the history flag sees them.
inline constexpr int kArchiveMonths = 6;
