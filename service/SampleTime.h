#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Date.h"

// Sample data names moments relative to the start of the run, so a fresh start always has recent
// records: `daysAgo` whole days before `now`, at the time of day "HH:mm:ss"; today's times (`daysAgo`
// 0) are scaled into the part of today before `now`, keeping their order.
std::optional<Date> sampleMoment(const Date& now, int daysAgo, const std::string& time);

// Records older than this many months are archived: only a request with the history flag sees them.
inline constexpr int kArchiveMonths = 6;
