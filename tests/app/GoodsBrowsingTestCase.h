#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "tests/support/AppHarness.h"

class UICollectionView;
class UITableView;
class UITableViewCell;
class UICollectionViewCell;

// The headless app with the replies of the buying road: small canonical rows of games, hot games,
// goods types, areas, servers and adverts, routes that answer them, and readers of what was sent
// and logged.
class GoodsBrowsingTestCase : public AppHarness {
protected:
    static constexpr const char* gameListPath = "/api/Commodity/getGameList";
    static constexpr const char* hotGamesPath = "/api/Commodity/getHotGames";
    static constexpr const char* typeListPath = "/api/Commodity/getCommodityTypeList";
    static constexpr const char* areaListPath = "/api/Commodity/getAreaList";
    static constexpr const char* serverListPath = "/api/Commodity/getServerList";
    static constexpr const char* bannersPath = "/api/Common/GetHomePageADList";
    static constexpr const char* iconsPath = "/api/Common/GetHomeIconAD";
    static constexpr const char* versionPath = "/api/Common/VersionInfo";
    static constexpr const char* buyHistoryPath = "/api/UserCenter/GetBuyHistoryGameList";
    static constexpr const char* deleteHistoryPath = "/api/UserCenter/DelHistoryGame";

    void TearDown() override;

    static JSON game(const std::string& id, const std::string& name, const std::string& letter,
        const std::string& pinyin);
    static JSON games();
    static JSON hotGames();
    static JSON goodsTypes();
    static JSON areas();
    static JSON servers();
    static JSON historyRows();

    void routeData(const std::string& path, const JSON& data);
    void routeFailure(const std::string& path, const std::string& message);
    // Every list of the game pickers answered with the canonical rows.
    void routePickers();

    // Pumps until `count` requests reached `path` (real HTTP on the loop).
    bool waitForRequests(const std::string& path, std::size_t count);
    // Pumps a moment more, so that replies in flight land.
    void settle();
    // The analytics events logged so far, "id" or "id {attributes}", once the global queue ran.
    std::vector<std::string> analyticsEvents();
    // Logs the demo user in (a token in the session).
    void logIn();

    // Taps a visible row or item as a user would; false when it is not on screen.
    bool tapRow(UITableView& table, int row, int section = 0);
    bool tapItem(UICollectionView& collection, int item, int section = 0);
};
