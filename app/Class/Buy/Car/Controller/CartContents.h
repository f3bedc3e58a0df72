#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// What the cart screen works out from the cart reply's entries, without any view. An entry is an
// object of the reply's "canbuydata" or "notbuydata": its "commodityNo" (the selection key),
// "statusInfo" (empty while it can be bought), "choicenumber" (the count in the cart), "price"
// (the unit price) and "number" (the largest count allowed).

// The selection: the commodity numbers of the chosen entries, in the order they were chosen.
using CartSelection = std::vector<std::string>;

// The number of entries of a list (0 for anything that is not an array).
std::size_t entryCount(const JSON& entries);

// Whether an entry can be selected: its "statusInfo" is empty.
bool isSelectableEntry(const JSON& entry);

// The numbers of the selectable entries, in list order.
CartSelection selectableNumbers(const JSON& entries);

// The selection without the numbers that no selectable entry of the list carries any more, in
// its order.
CartSelection presentSelection(const CartSelection& selection, const JSON& entries);

// The sum, over the entries whose number is selected, of price × count, exactly (an entry counted
// once however often its number is selected). A price or count that does not read as a number
// counts as 0.
Decimal selectedTotal(const JSON& entries, const CartSelection& selection);

// An entry's subtotal: its price × its count, exactly.
Decimal entrySubtotal(const JSON& entry);

// The numbers joined with "|" for a removal or a check-out ("A|C").
std::string joinedNumbers(const CartSelection& numbers);

// The numbers of all entries, each followed by "|" ("A|B|"), for clearing the unbuyable goods.
std::string terminatedNumbers(const JSON& entries);

// The order form for the selection: for exactly one number the single-goods page with "ID" = the
// number and "c" = the count of its entry ("1" when the list has no entry of that number);
// otherwise the multiple-goods page with "ID" = the server id. Values are percent-encoded.
std::string cartOrderFormPath(const CartSelection& selection, const JSON& entries, const std::string& serviceId);

// The entry of the list with this number, or JSON missing.
JSON entryWithNumber(const JSON& entries, const std::string& commodityNo);

// The list with the count figures ("choicenumber" and "number", as integers) of `figures` written
// into its entry of the same number; the list unchanged when none has it.
JSON withCountFigures(const JSON& entries, const std::string& commodityNo, const JSON& figures);
