#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/JSON.h"

// The sellers' listings in the demo, as the listings screen, the sell history and the publish and
// modify pages see them. They live for the run only; every start begins from listings.json.
//
// A listing is a JSON record: "commodityNo", "userId" (the seller), "title", "status" ("8" on
// sale, "2" off sale, "7" sold out, "3" refused by the review), "price" (the price of one piece,
// a decimal text), "number" (pieces), "perPiece" (the quantity in one piece), "gameId",
// "gameName", "areaId", "areaName", "serverId", "serverName", "commodityType",
// "commodityTypeName", "businessType" (3 consigned, 4 guaranteed, 5 game account), "indemnity"
// (Bool: the seller pays a deposit against losses), "addTime" ("yyyy-MM-dd HH:mm:ss") and
// "images" (a picture address).
class SellerListings {
public:
    static constexpr const char* onSale = "8";
    static constexpr const char* offSale = "2";
    static constexpr const char* soldOut = "7";
    static constexpr const char* refused = "3";

    // The sample listings: records as above with "daysAgo" and "time" (HH:mm:ss) in place of
    // "addTime". Rows without a number, a seller, a known status or a decimal price are skipped.
    static SellerListings fromJSON(const JSON& rows, const Date& now);

    // Keeps a new listing, put on sale now, and returns its new number.
    std::string add(JSON listing);
    std::optional<JSON> listing(std::string_view commodityNo) const;
    // Replaces a kept listing (false when there is none of that number).
    bool update(std::string_view commodityNo, JSON listing);
    bool remove(std::string_view commodityNo);
    // The seller's listings, newest first.
    std::vector<JSON> ofSeller(std::string_view userId) const;

    // The status words a listing row shows.
    static std::string statusName(const std::string& status);

private:
    std::vector<JSON> listings_;
    std::uint64_t nextNumber_ = 8000001;
};
