#pragma once

#include <memory>
#include <string>

#include "app/Class/Buy/GameChoiceViewController.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"

class MMBuyOptionsViewController;

// The choice of the buy tab: game → goods type → area → server, one page each. It keeps the
// current choice of every step, clears the later steps when an earlier one changes, has the next
// page load its list, moves the pages on, writes the chosen names into the title bar and opens the
// goods list once a server is chosen. It also runs the history of recent choices (behind a login)
// and the game search. Choices handed in by other screens arrive through the pages' relays and run
// through the same chain.
class MMBuyOptionsViewModel : public std::enable_shared_from_this<MMBuyOptionsViewModel> {
public:
    static constexpr const char* typeTitle = GameChoiceViewController::typeTitle;
    static constexpr const char* areaTitle = GameChoiceViewController::areaTitle;
    static constexpr const char* serverTitle = GameChoiceViewController::serverTitle;
    using Page = GameChoiceViewController::Page;
    static constexpr Page gamePage = GameChoiceViewController::gamePage;
    static constexpr Page typePage = GameChoiceViewController::typePage;
    static constexpr Page areaPage = GameChoiceViewController::areaPage;
    static constexpr Page serverPage = GameChoiceViewController::serverPage;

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
    using HistoryChoice = MMHistoryWindow::Choice;
    static HistoryChoice historyChoice(const JSON& row) { return MMHistoryWindow::choiceOf(row); }

private:
    void setTitle(int page, const std::string& text);
    void selectPage(int page);
    bool isSelectingType() const;
    void historyDidLoad(const JSON& data, bool showWhenEmpty);
    void historyDidFail(const std::string& message);
};
