#pragma once

#include <string>
#include <vector>

#include "platform/foundation/JSON.h"

// Game lists grouped by first letter, for the indexed game pickers. The server gives each game row
// its "firstCharactor" (the group) and its "pinyin" (the order within the group).
struct GameGroups {
    // The group keys in ascending order.
    std::vector<std::string> keys;
    // Each key's rows (a JSON object of arrays), sorted by "pinyin".
    JSON groups = JSON::object();
};

// Groups the rows of an array under the upper-case form of their "firstCharactor" ("" when
// missing); anything but an array gives no groups.
GameGroups groupGamesByFirstLetter(const JSON& rows);
// Whether the first row's "pinyin" sorts before the second's, in plain string order.
bool comparePinyin(const JSON& first, const JSON& second);
