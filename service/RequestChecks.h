#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/JSON.h"

class ApiRequest;

// How the service reads the numbers and pages a request names, as the marketplace does: decimal
// digits only (a leading "-" where negative values are allowed), within bounds.

// Decimal digits only, from `smallest` to `largest`.
std::optional<int> wholeNumber(const std::string& text, int smallest, int largest);
// An id filter: a whole number, -1 standing for none (goods types have negative ids too); none
// when the text is no whole number.
std::optional<std::int64_t> idFilter(const std::string& text);

// The id filters of a list request by key; none, with `message` naming the key, when one of them
// is no whole number.
using IdFilters = std::map<std::string, std::int64_t, std::less<>>;
std::optional<IdFilters> idFiltersOf(const ApiRequest& request, std::initializer_list<const char*> keys, std::string& message);
// Whether the record's text under each filter's key is the wanted id (-1 wants any).
bool matchesIdFilters(const JSON& record, const IdFilters& ids);

// The receiving role a goods order names ("roleName"), spaces around it taken off; none when it is
// empty, as the marketplace cannot deliver goods to no one.
std::optional<std::string> receivingRole(const ApiRequest& request);

// One page of rows: rows `pageSize` × (`pageIndex` − 1) onwards, and the number of pages.
struct Page {
    JSON list;
    std::int64_t totalPage = 0;
};
Page pageOf(const std::vector<JSON>& rows, int pageIndex, int pageSize);

// The period of a list request ("startTime", "endTime", "isHistory"): either day may be missing
// ("" for no bound); a day written in the list's pattern; a start after the end is refused. A day
// without a time of day reaches to its end.
struct Period {
    std::optional<Date> from;
    std::optional<Date> until;
    bool includesHistory = false;
};
// None, with `message` saying which parameter is wrong, when the request's period is invalid.
std::optional<Period> periodOf(const ApiRequest& request, bool withTimeOfDay, std::string& message);
// Whether the moment lies within the period's days (the history flag is the caller's concern).
bool withinDays(const Date& moment, const Period& period);
