#pragma once

#include <string>

#include "platform/foundation/Date.h"
#include "platform/foundation/JSON.h"

class GameCatalog;

// What the order detail screens are told of an order of the OrderBook, by kind. Status codes are
// those of the detail pages, which are not the lists' tabs:
// - a goods order: 0 awaiting payment, 1 awaiting delivery, 4 delivered, 3 with customer service
//   (goods reported not received), 2 completed, 5 cancelled;
// - a game card: 2 awaiting payment, 0 being processed, 1 delivered, 3 failed, 5 cancelled;
// - a phone recharge: 0 awaiting payment, 1 being charged, 5 charged, 4 cancelled;
// - a video membership (a goods order of game 598): 0 awaiting payment, 1 waiting for its codes,
//   2 codes delivered (with "stockContent"), 4 cancelled.
namespace OrderDetails {

// The game that video memberships are sold under.
inline constexpr const char* videoGameId = "598";
// How long an order waits for its payment before it is cancelled.
inline constexpr double paymentWindowSeconds = 24 * 60 * 60;

// The record of a goods order for its buyer or its seller (`viewerId`): texts, place, amounts and
// the footer flags of that side.
JSON goodsOrderInfo(const JSON& order, const std::string& viewerId, const GameCatalog& games, const Date& now);
// The goods order's status log, oldest first ("contentText", "addTime").
JSON goodsOrderLog(const JSON& order);
// Where a goods order keeps when a step of its trade was taken in this run, for its log.
inline constexpr const char* paidTimeKey = "paidTime";
inline constexpr const char* deliveredTimeKey = "deliveredTime";
inline constexpr const char* notReceivedTimeKey = "notReceivedTime";
inline constexpr const char* completedTimeKey = "completedTime";
// Notes that the step is taken now.
void recordStepTime(JSON& order, const char* key);
JSON cardOrderInfo(const JSON& order, const GameCatalog& games);
JSON phoneOrderInfo(const JSON& order);
// The codes of a delivered membership are activated on the video platform's page.
JSON videoOrderInfo(const JSON& order);
inline constexpr const char* activationAddress = "https://vip.example.com/activate";

} // namespace OrderDetails
