#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"

class MMBuyOptionsViewController;
class MMHistoryWindow;

// The choice of the buy tab: game → goods type → area → server, one page each. It keeps the
// current choice of every step, clears the later steps when an earlier one changes, has the next
// page load its list, moves the pages on, writes the chosen names into the title bar and opens the
// goods list once a server is chosen. It also runs the history of recent choices (behind a login)
// and the game search. Choices handed in by other screens arrive through the pages' relays and run
// through the same chain.
class MMBuyOptionsViewModel : public std::enable_shared_from_this<MMBuyOptionsViewModel> {
public:
    // The title-bar texts of the four pages before anything is chosen.
    static constexpr const char* gameTitle = "游戏名称";
    static constexpr const char* typeTitle = "物品类型";
    static constexpr const char* areaTitle = "游戏大区";
    static constexpr const char* serverTitle = "服务器";
    enum Page { gamePage = 0, typePage = 1, areaPage = 2, serverPage = 3 };

    rx::BehaviorRelay<JSON> gameName { JSON::null() };
    rx::BehaviorRelay<JSON> gameType { JSON::null() };
    rx::BehaviorRelay<JSON> gameArea { JSON::null() };
    rx::BehaviorRelay<JSON> gameService { JSON::null() };
    std::weak_ptr<MMBuyOptionsViewController> vc;
    std::shared_ptr<MMHistoryWindow> history;
    // The last history reply.
    JSON datas = JSON::null();

    virtual ~MMBuyOptionsViewModel() = default;

    // Listens to the four pages, the history button and the search button (skipping the values the
    // pages hold when it starts).
    virtual void bind();
    virtual void openProductList(const JSON& game, const JSON& type, const JSON& area, const JSON& server);
    virtual void openSearch();

    void gameDidSelect(const JSON& game);
    void typeDidSelect(const JSON& type);
    void areaDidSelect(const JSON& area);
    void serverDidSelect(const JSON& server);

    void historyButtonTapped();
    // POST /api/UserCenter/GetBuyHistoryGameList; the window opens when there are rows, or always
    // when showWhenEmpty.
    void loadHistory(bool showWhenEmpty);
    void loginForHistory();
    void showHistory();
    void historyDidChoose(bool chosen, const JSON& row);
    void searchDidChoose(const JSON& game);

    // The four {"name", "id"} rows a history row stands for: game, type, area, server.
    struct HistoryChoice {
        JSON game;
        JSON type;
        JSON area;
        JSON server;
    };
    static HistoryChoice historyChoice(const JSON& row);

private:
    void setTitle(int page, const std::string& text);
    void selectPage(int page);
    bool isSelectingType() const;
    void historyDidLoad(const JSON& data, bool showWhenEmpty);
    void historyDidFail(const std::string& message);
};
