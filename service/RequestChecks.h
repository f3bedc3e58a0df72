#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"

// How the service reads the numbers and pages a request names, as the marketplace does: decimal
// digits only (a leading "-" where negative values are allowed), within bounds.

// Decimal digits only, from `smallest` to `largest`.
std::optional<int> wholeNumber(const std::string& text, int smallest, int largest);
// An id filter: a whole number, -1 standing for none (goods types have negative ids too); none
// when the text is no whole number.
std::optional<std::int64_t> idFilter(const std::string& text);

// One page of rows: rows `pageSize` × (`pageIndex` − 1) onwards, and the number of pages.
struct Page {
    JSON list;
    std::int64_t totalPage = 0;
};
Page pageOf(const std::vector<JSON>& rows, int pageIndex, int pageSize);
