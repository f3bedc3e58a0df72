#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Root/Request.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UISearchBarDelegate.h"

class MMMoneyListFilterWindow;
class MMProductListAlertWindow;
class MMProductListAreaAlertWindow;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UISearchBar;

// The order search "搜索订单": a keyword (an order number) and the criteria of the kind searched:
// the kind itself, a range of days, the game, the area and server, and the goods type. The game,
// area and goods-type lists come from the server the first time their picker opens. A search pops
// the screen and hands every criterion, unchecked, to callBack; going back hands nothing. The rows
// a kind does not use are covered by a mask (45 points for card orders, 136 for phone orders).
// Made with the plain initialiser from its interface file; the opener presets the criteria,
// `isType` (1 card list, 2 phone list, else 0) and callBack.
class MMOrderSearchViewController : public MMBaseViewController, public UISearchBarDelegate {
public:
    static constexpr const char* interfaceName = "MMOrderSearchViewController";
    static void registerInterface();

    using CallBack = std::function<void(const std::string& commodityNo, const JSON& gameName, const JSON& gameType,
        const JSON& gameArea, const JSON& gameService, const std::string& startTime, const std::string& endTime,
        const JSON& orderType, int isH)>;

    MMOrderSearchViewController();

    int isType = 0;
    CallBack callBack;
    std::shared_ptr<MMProductListAreaAlertWindow> areaAlert;
    std::shared_ptr<MMProductListAlertWindow> listAlert;
    std::shared_ptr<MMMoneyListFilterWindow> picker;
    JSON gameDatas = JSON::null();
    JSON gameTypes = JSON::null();
    JSON gameAreas = JSON::null();
    JSON gameName = JSON::null();
    JSON gameType = JSON::null();
    JSON gameService = JSON::null();
    JSON gameArea = JSON::null();
    JSON orderType = JSON::null();
    std::string startTime;
    std::string endTime;
    std::string searchText;
    int isH = 0;

    std::weak_ptr<UISearchBar> searchBar;
    std::weak_ptr<UIButton> searchButton;
    std::weak_ptr<UILabel> gameTypeLabel;
    std::weak_ptr<UILabel> gameAreaLabel;
    std::weak_ptr<UILabel> gameNameLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> orderTypeLabel;
    std::weak_ptr<UIButton> typeButton;
    std::weak_ptr<UIButton> timeButton;
    std::weak_ptr<UIButton> gameNameButton;
    std::weak_ptr<UIButton> areaButton;
    std::weak_ptr<UIButton> gameTypeButton;
    std::weak_ptr<NSLayoutConstraint> maskViewHeight;

    // The order kinds of the kind picker, with the mask height each calls for.
    static JSON orderKinds();
    static CGFloat maskHeight(int kind);

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    void orderTypeClick();
    void gameNameTypeClick();
    void areaTypeClick();
    void gameTypeClick();
    void timeTypeClick();
    void searchClick();
    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;

    void applyListChoice(bool chosen, const JSON& row, bool isGameList, bool isKindList);
    void applyAreaChoice(const JSON& area, const JSON& server);
    void applyTimeRange(const std::string& start, const std::string& end, int isHistory);

private:
    enum class ListKind { games, kinds, goodsTypes };
    void showListPicker(const JSON& rows, ListKind list);
    void showAreaPicker();
    // Asks for a picker's rows with the waiting HUD; a failure is toasted.
    void loadList(const std::string& url, const RequestParameters& parameters, std::function<void(const JSON& data)> loaded);
    void showTimeRange();
    void setMaskHeight(CGFloat height);
    static std::string nameOrAll(const JSON& row);
};
