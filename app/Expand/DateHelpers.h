#pragma once

#include <string>

#include "platform/foundation/Date.h"

// Dates of the order and listing searches' default ranges (local time, Gregorian calendar).

// Now, moved by a number of calendar months (negative: back); a day the target month lacks
// becomes its last day, so 31 March minus one month is the end of February.
Date dateByAddingMonths(int months);
// "yyyy" separator "MM" separator "dd": formatDate("-", d) gives "2018-07-05".
std::string formatDate(const std::string& separator, const Date& date);
