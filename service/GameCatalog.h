#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/JSON.h"

// The games of the sample data with their goods types, areas and servers (games.json): an array of
// {"id", "name", "firstCharactor", "pinyin", "gameImage", "hot", "types": [...],
// "areas": [{"id", "name", "servers": [...]}]}. Replies carry only the keys the app reads of each
// row, so the nesting never leaks into a list.
class GameCatalog {
public:
    explicit GameCatalog(JSON games);

    // Every game: "id", "name", "firstCharactor", "pinyin", "gameImage".
    JSON gameRows() const;
    // The games marked hot: "id", "name", "gameImage".
    JSON hotGameRows() const;
    // A game's goods types ("id", "name", "isAllServer"); none for an unknown game.
    std::optional<JSON> goodsTypes(std::string_view gameId) const;
    // A game's areas ("id", "name"); none for an unknown game.
    std::optional<JSON> areas(std::string_view gameId) const;
    // An area's servers ("id", "name"); none for an unknown area.
    std::optional<JSON> servers(std::string_view areaId) const;

private:
    std::optional<JSON> game(std::string_view gameId) const;

    JSON games_;
};
