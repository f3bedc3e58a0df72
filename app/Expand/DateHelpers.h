#pragma once

#include <string>

#include "platform/foundation/Date.h"

// Dates of the date-range choices (local time, Gregorian calendar).

// Now, moved by a number of calendar months (negative: back); a day the target month lacks
// becomes its last day, so 31 March minus one month is the end of February.
Date dateByAddingMonths(int months);
// "yyyy" separator "MM" separator "dd": formatDate("-", d) gives "2018-07-05".
std::string formatDate(const std::string& separator, const Date& date);

// Calendar days from the day of `from` to the day of `to`: 1 from any moment of one day to any
// moment of the next; negative when `to` lies on an earlier day.
int calendarDaysBetween(const Date& from, const Date& to);
// Whole days from `from` to `to`, counted toward zero: a gap shorter than 24 hours (on the clock
// of the days, so a daylight-saving change does not count) is 0.
int wholeDaysBetween(const Date& from, const Date& to);
