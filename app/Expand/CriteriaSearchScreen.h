#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Root/Request.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISearchBarDelegate.h"

class MMMoneyListFilterWindow;
class MMProductListAlertWindow;
class MMProductListAreaAlertWindow;
class UILabel;
class UISearchBar;

// What the search screens of the order lists and of the seller's listings share: a keyword in a
// search bar and rows of criteria — a range of days (the date-range window), the game (from the
// user's games, asked for on the first tap), the area and server (the area picker, once a game is
// chosen) and the goods type (once an area and a server are chosen). A new game clears the area,
// the server and the goods type and forgets their lists; a new area and server keep the goods
// type. Each screen decides what it hands back when the user searches.
class CriteriaSearchScreen : public MMBaseViewController, public UISearchBarDelegate {
public:
    static constexpr const char* allText = "全部";

    explicit CriteriaSearchScreen(std::string interfaceName);

    std::shared_ptr<MMProductListAreaAlertWindow> areaAlert;
    std::shared_ptr<MMProductListAlertWindow> listAlert;
    std::shared_ptr<MMMoneyListFilterWindow> picker;
    // The lists the pickers show, asked for on first use: the user's games, and the goods types
    // and areas of the chosen game (forgotten when the game changes).
    JSON gameDatas = JSON::null();
    JSON gameTypes = JSON::null();
    JSON gameAreas = JSON::null();
    // The chosen rows; null means all.
    JSON gameName = JSON::null();
    JSON gameType = JSON::null();
    JSON gameService = JSON::null();
    JSON gameArea = JSON::null();
    std::string startTime;
    std::string endTime;
    // The keyword the search bar starts with.
    std::string searchText;

    std::weak_ptr<UISearchBar> searchBar;
    std::weak_ptr<UIButton> searchButton;
    std::weak_ptr<UILabel> gameTypeLabel;
    std::weak_ptr<UILabel> gameNameLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> gameAreaLabel;
    // The criteria rows' buttons.
    std::weak_ptr<UIButton> timeButton;
    std::weak_ptr<UIButton> gameNameButton;
    std::weak_ptr<UIButton> areaButton;
    std::weak_ptr<UIButton> gameTypeButton;

    // The search: each screen pops itself and hands its criteria back.
    virtual void searchClick() = 0;
    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    // A chosen area and server; nothing when either is missing or both are the ones held.
    void applyAreaChoice(const JSON& area, const JSON& server);
    // A range from the date-range window (days written yyyy-MM-dd); the row shows them with "/".
    virtual void applyTimeRange(const std::string& start, const std::string& end, int isHistory);

    // "start-end" with both days written with "/".
    static std::string rangeText(const std::string& start, const std::string& end);
    static std::string nameOrAll(const JSON& row);

    // Building blocks of the screens' interface files.
    static constexpr CGFloat criteriaRowHeight = 45;
    struct CriteriaRow {
        std::shared_ptr<UILabel> value;
        std::shared_ptr<UIButton> button;
    };
    // A white row at `position` of `block`: the caption on the left, the value on the right and a
    // button over the whole row.
    static CriteriaRow addCriteriaRow(UIView& block, int position, const std::string& caption);
    // The search bar 10 points below the top of `root`.
    static std::shared_ptr<UISearchBar> addSearchBar(UIView& root, const std::string& placeholder);
    // The white block of `rows` criteria rows, 10 points below `above`.
    static std::shared_ptr<UIView> addCriteriaBlock(UIView& root, UIView& above, int rows);
    // The blue "搜索" button 30 points below `above`.
    static std::shared_ptr<UIButton> addSearchButton(UIView& root, UIView& above);
    // Connects a row's or button's taps to an action of the screen, for as long as it exists.
    template <class Screen>
    static void connect(UIButton& button, const std::weak_ptr<Screen>& screen, void (Screen::*action)())
    {
        button.addTarget(UIControlEvents::TouchUpInside, [screen, action] {
            if (auto shown = screen.lock())
                ((*shown).*action)();
        });
    }

protected:
    // Corners of the search button; the bar's look, delegate and keyword; the default range (the
    // last month, days written with "/") and its row.
    void setupSearchForm();
    // The text in the search bar ("" without one).
    std::string keyword() const;

    // The rows' taps: `gamesEndpoint` lists the user's games.
    void chooseGame(const std::string& gamesEndpoint);
    void chooseArea();
    void chooseType();
    void chooseTime();
    // The list picker with `rows`; its answer goes to `answered`.
    void showListPicker(const JSON& rows, std::function<void(CriteriaSearchScreen& screen, const JSON& row)> answered);
    void applyGameChoice(const JSON& row);
    void applyTypeChoice(const JSON& row);
    // Asks for a picker's rows with the waiting HUD; a failure is toasted.
    void loadList(const std::string& url, const RequestParameters& parameters, std::function<void(const JSON& data)> loaded);
    static void setText(const std::weak_ptr<UILabel>& label, const std::string& text);

private:
    void showAreaPicker();
    std::weak_ptr<CriteriaSearchScreen> weakScreen();
};
