#pragma once

#include <string>

#include "platform/foundation/JSON.h"
#include "service/handlers/GoodsCatalog.h"

// What the asking user has of a good: how many goods their cart holds and whether this one is a
// favourite (a guest has neither).
struct ShopperState {
    int cartCount = 0;
    bool isFavorite = false;
};

// Why a good cannot be bought now ("该商品已售出", "该商品已重新上架"), or "" when it can.
std::string buyingStatus(const GoodsCatalog& catalog, const GoodsCatalog::Listing& listing);

// The product record the commodity information request answers: the good's list row as the
// full description the detail screens read (prices, stock, areas, pictures, description,
// guarantees, seller credit, buying state). Fixed per good, so every run shows the same:
// - every tenth good (index 9, 19, ...) is sold and cannot be bought;
// - index 7, 17, ... was relisted under the next number;
// - goods whose number ends in 2, 5 or 8 have no pictures;
// - every second good is traded in all areas of its game; every fourth has no description.
// `goods` is the sample data "goods" (services with their remarks, seller-credit icons) and
// `pictures` the picture addresses of goods with pictures.
JSON productRecord(const GoodsCatalog& catalog, const GoodsCatalog::Listing& listing, const JSON& goods,
    const JSON& pictures, const ShopperState& shopper);
