#include "service/GameCatalog.h"

#include <initializer_list>

namespace {

JSON picked(const JSON& row, std::initializer_list<const char*> keys)
{
    JSON result = JSON::object();
    for (const char* key : keys)
        result.set(key, row[key]);
    return result;
}

JSON pickedRows(const JSON& rows, std::initializer_list<const char*> keys)
{
    JSON result = JSON::array();
    for (const JSON& row : rows.arrayValue())
        result.append(picked(row, keys));
    return result;
}

} // namespace

GameCatalog::GameCatalog(JSON games)
    : games_(std::move(games))
{
}

JSON GameCatalog::gameRows() const
{
    return pickedRows(games_, { "id", "name", "firstCharactor", "pinyin", "gameImage" });
}

JSON GameCatalog::hotGameRows() const
{
    JSON result = JSON::array();
    for (const JSON& game : games_.arrayValue()) {
        if (game["hot"].boolValue())
            result.append(picked(game, { "id", "name", "gameImage" }));
    }
    return result;
}

std::optional<JSON> GameCatalog::game(std::string_view gameId) const
{
    for (const JSON& game : games_.arrayValue()) {
        if (!gameId.empty() && game["id"].stringValue() == gameId)
            return game;
    }
    return std::nullopt;
}

std::optional<JSON> GameCatalog::goodsTypes(std::string_view gameId) const
{
    auto found = game(gameId);
    if (!found)
        return std::nullopt;
    return pickedRows((*found)["types"], { "id", "name", "isAllServer" });
}

std::optional<JSON> GameCatalog::areas(std::string_view gameId) const
{
    auto found = game(gameId);
    if (!found)
        return std::nullopt;
    return pickedRows((*found)["areas"], { "id", "name" });
}

std::optional<JSON> GameCatalog::servers(std::string_view areaId) const
{
    for (const JSON& game : games_.arrayValue()) {
        for (const JSON& area : game["areas"].arrayValue()) {
            if (!areaId.empty() && area["id"].stringValue() == areaId)
                return pickedRows(area["servers"], { "id", "name" });
        }
    }
    return std::nullopt;
}
