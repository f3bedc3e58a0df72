#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/JSON.h"

// The cart's one change request, shared by the goods lists, the goods detail and the cart itself:
// changes the count of one goods item in the user's cart for a game server by `number` (1 adds one
// more, -1 takes one away), with the session's token and signature. The server answers with the
// cart's new figures ("cartCount", the entry's "choicenumber" and "number"). Shows nothing: the
// callers show their own waiting indicator and messages.

// The status of a change the server refuses (over the entry's limit, the cart full); the data of
// such a failure carries the current figures.
inline constexpr std::int64_t kCartChangeRefusedStatus = -200006;

struct CartChange {
    std::string serverId;
    std::string commodityNo;
    int number = 1;
};

// Why a change failed.
struct CartChangeFailure {
    std::string message;
    // The service's integer status; none for a failure without a reply object (no connection, a
    // body that is no JSON object) or with a status that is no number.
    std::optional<std::int64_t> status;
    // The data of a refused change (status -200006 with data), else JSON missing.
    JSON refusedData = JSON::missing();
};

using CartChanged = std::function<void(const JSON& data, const std::string& message)>;
using CartChangeFailed = std::function<void(const CartChangeFailure& failure)>;

void updateCommNumber(const CartChange& change, CartChanged changed, CartChangeFailed failed);

// The cart badge's text for a record or a cart reply: its "cartCount" as sent, or none when the
// count reads below 1 (missing, 0 or negative), which hides the badge.
std::optional<std::string> cartBadgeText(const JSON& data);
