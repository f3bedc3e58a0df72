#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/foundation/JSON.h"

// What an order's buttons can do. The order lists' rows and the order detail's footer carry button
// codes; each screen's rules map its codes to these actions.
enum class OrderAction {
    // Ask for the order's payment data and open the cashier it calls for.
    pay,
    // After the confirm window: tell the server the goods arrived (the seller is paid).
    confirmReceipt,
    // After the confirm window: tell the server the goods did not arrive (customer service takes over).
    reportNotReceived,
    // Praise the trade.
    praise,
    // The complaint window.
    complain,
    // The goods list of the order's game and goods type.
    similarGoods,
    // The page with the bought game account's data.
    extractAccount,
    // Buy the goods again: the re-buy request or the goods' detail.
    buyAgain,
    // The seller's way to deliver: the order's chat page.
    startDelivery,
    // When the order's money is paid out to the seller.
    payoutTime,
};

// The four filter rows a goods list opens with (each {"name", "id"}).
struct GoodsListPreset {
    JSON gameArea;
    JSON gameName;
    JSON gameType;
    JSON gameService;
};

// How one screen's buttons act on its orders.
struct OrderActionRules {
    // Button code → action; other codes do nothing.
    std::map<int, OrderAction> codes;
    // Whether buying again goes through the server's re-buy request (else the goods' detail opens).
    std::function<bool(const JSON& order)> rebuysThroughServer;
    // Whether a re-buy the server refuses with status 1 opens the account order form for game
    // accounts (else always the single-goods form).
    bool accountFormForGameAccounts = true;
    // The goods list that "similar goods" opens.
    std::function<GoodsListPreset(const JSON& order)> similarGoods;
};

// The rules of the order lists.
// The bought-goods list: 10001 pay, 10002 confirm receipt, 10003 not received, 10004 praise,
// 10005 complaint, 10006 similar goods, 10007 account data, 10008 buy again.
const OrderActionRules& boughtOrderRules();
// The phone-recharge and game-card lists: the same but 10007 buys again, no 10008, and a refused
// re-buy always opens the single-goods form.
const OrderActionRules& rechargeOrderRules();
// The sold-goods list: 10001 start delivery, 10002 praise, 10003 complaint, 10004 payout time.
const OrderActionRules& soldOrderRules();
// The goods order detail's footer: 10 pay, 11 similar goods, 12 buy again (through the re-buy
// request when the record's "inputType" is 0, else the goods' detail); praise and complaint are
// run by action.
const OrderActionRules& orderDetailRules();

// A list row's goods list: its game and goods type, no area ("游戏大区") and no server ("服务器").
GoodsListPreset goodsListPresetOfRow(const JSON& row);
// An order record's goods list: its game, goods type, area and server, the area's and server's
// names from "serverAndArea" ("area>>server"; a text without ">>" names the area only, and the
// server's name is empty).
GoodsListPreset goodsListPresetOfOrder(const JSON& record);
