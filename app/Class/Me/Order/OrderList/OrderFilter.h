#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/JSON.h"

// The order centre's search as the lists read it at every page: the keyword (an order number),
// the days of the range as the search gave them ("yyyy/MM/dd" defaults or "yyyy-MM-dd" picks),
// the picked game, server, area and goods type (rows with "id" and "name", null for none) and the
// history flag. The phone list reads only the keyword, the days and the flag; the card list no
// goods type.
struct OrderFilter {
    std::string commodityNo;
    std::string startTime;
    std::string endTime;
    JSON gameName = JSON::null();
    JSON gameService = JSON::null();
    JSON gameArea = JSON::null();
    JSON gameType = JSON::null();
    int isH = 0;
};

// The number in a picked row's "id", as the lists send it: -1 when the row is null, has no "id",
// or its "id" is not a number (an id written as text counts as none).
std::int64_t filterId(const JSON& row);

// A day of the range as the lists send it: every "/" written "-".
std::string dashedDay(const std::string& day);
// The bought-goods list's bounds of a range: the day from 00:00:00 and to 23:59:59; "" stays "".
std::string dayStart(const std::string& day);
std::string dayEnd(const std::string& day);
