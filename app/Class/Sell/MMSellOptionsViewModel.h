#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"

class MMHistoryWindow;
class MMSellOptionsViewController;

// The choice of the sell tab: game → goods type → area → server, one page each. A choice clears
// every later choice and every later page's rows (the clearing runs through the pages' relays, so
// one choice completes its whole cascade at once), has the next page load its rows and moves on; a
// choice equal to the current one only moves on. Choosing the server opens the publish page with
// the four choices, which stay as they are afterwards. The history of earlier sales and the game
// search lead to the same pages.
class MMSellOptionsViewModel : public std::enable_shared_from_this<MMSellOptionsViewModel> {
public:
    rx::BehaviorRelay<JSON> gameName { JSON::null() };
    rx::BehaviorRelay<JSON> gameType { JSON::null() };
    rx::BehaviorRelay<JSON> gameArea { JSON::null() };
    rx::BehaviorRelay<JSON> gameService { JSON::null() };
    // The history window while it is open.
    std::shared_ptr<MMHistoryWindow> history;
    // The data of the last sell-history reply.
    JSON datas = JSON::null();
    std::weak_ptr<MMSellOptionsViewController> vc;

    virtual ~MMSellOptionsViewModel() = default;

    // Follows the four pages (after the values they hold), the history button and the game page's
    // search button.
    virtual void bind();
    // Opens the publish page for the four rows, behind the login gate.
    virtual void openPublishPage(const JSON& game, const JSON& type, const JSON& area, const JSON& server);
    virtual void openSearch();

    // A choice on a page; null (type, area, server) clears that choice and the later ones.
    void selectGame(const JSON& row);
    void selectType(const JSON& row);
    void selectArea(const JSON& row);
    void selectServer(const JSON& row);

    // "历史记录": closes the open window, else (after a login when needed) loads and opens it.
    void toggleHistory();
    // POST /api/UserCenter/GetSellHistoryGameList; the window opens when showWhenEmpty or when
    // there are rows.
    void loadSellHistory(bool showWhenEmpty);
    void showHistoryWindow();
    void historyDidFinish(bool chosen, const JSON& row);
    // A game chosen in the search goes through the game page, as a tap there would.
    void searchDidChoose(const JSON& game);

    // The publish page's address: /app/newGaPublish.aspx for the game-account type (id "-6"), else
    // /app/newPublish.aspx, with the ids of game, type, area and server as gm, c, a and srv
    // (percent-encoded) and the business kind b (5 accounts, 4 other goods).
    static std::string publishPageAddress(const JSON& game, const JSON& type, const JSON& area, const JSON& server);

private:
    void showPublishPage(const std::string& address);
};
