#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/JSON.h"
#include "service/ApiRequest.h"

// The goods on sale in the demo: for every server of every game and every goods type a fixed set
// of generated goods (goods.json gives their option groups, services and tags, games.json the
// games), the same in every run. Goods numbers name where a good lives ("CS" server "_" type "_"
// index), so a good can be found again by its number.
class GoodsCatalog {
public:
    GoodsCatalog(JSON games, JSON goods);

    // One page of the goods list for the query of the goods list request (gm, area, srv, c, price,
    // b, key, o, sx, p, ps and the services' keys): {"list", "totalPage", "isShowDanjia"}. None
    // for a game the demo does not have.
    std::optional<JSON> listPage(const ApiRequest& request) const;
    // The option groups of a goods type (none for an unknown game; [] for an unknown type).
    std::optional<JSON> optionGroups(std::string_view gameId, std::string_view typeId) const;
    // The services that may be chosen for a game's goods (none for an unknown game).
    std::optional<JSON> services(std::string_view gameId) const;
    // A good by its number.
    std::optional<JSON> goodsByNumber(std::string_view commodityNo) const;

    struct Place {
        JSON game;
        JSON area;
        JSON server;
    };
    // A good with where it is listed: its list row, its game, area and server, its goods type and
    // its index among the goods of that server and type.
    struct Listing {
        JSON row;
        Place place;
        JSON type;
        int index = 0;
    };
    std::optional<Listing> listing(std::string_view commodityNo) const;
    // The game, area and server of a server id, when the demo has it.
    std::optional<Place> serverPlace(std::string_view serverId) const;
    // The number of the good at `index` of the same server and type, when there is one.
    std::optional<std::string> numberAt(const Listing& listing, int index) const;

private:
    std::optional<JSON> game(std::string_view gameId) const;
    std::vector<Place> places(const JSON& game, std::string_view areaId, std::string_view serverId) const;
    JSON makeGoods(const Place& place, const JSON& type, int index) const;
    std::vector<JSON> goodsOf(const Place& place, const JSON& type) const;

    JSON games_;
    JSON goods_;
};
