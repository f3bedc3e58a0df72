#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"

#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/DateHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/foundation/Date.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr const char* allText = "全部";

// A range as the time row shows it: both days with "/", joined by "-".
std::string rangeText(const std::string& start, const std::string& end)
{
    auto slashed = [](std::string day) {
        std::replace(day.begin(), day.end(), '-', '/');
        return day;
    };
    return slashed(start) + "-" + slashed(end);
}

void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

} // namespace

MMOrderSearchViewController::MMOrderSearchViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

JSON MMOrderSearchViewController::orderKinds()
{
    return JSON::array({
        JSON::object({ { "id", "0" }, { "name", "寄售/担保/账号订单" } }),
        JSON::object({ { "id", "1" }, { "name", "话费订单" } }),
        JSON::object({ { "id", "2" }, { "name", "点卡订单" } }),
    });
}

CGFloat MMOrderSearchViewController::maskHeight(int kind)
{
    return kind == 1 ? 136 : kind == 2 ? 45 : 0;
}

std::string MMOrderSearchViewController::nameOrAll(const JSON& row)
{
    return row["name"].isString() ? row["name"].stringValue() : allText;
}

void MMOrderSearchViewController::setupUI()
{
    if (auto button = searchButton.lock()) {
        button->layer().setCornerRadius(3);
        button->layer().setMasksToBounds(true);
    }
}

void MMOrderSearchViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("搜索订单"));
    if (auto bar = searchBar.lock()) {
        bar->setBackgroundImage(UIImage::filled(CGSize { 1, 1 }, 0, 0, 0, 0));
        bar->setDelegate(std::dynamic_pointer_cast<UISearchBarDelegate>(sharedController()));
        bar->setText(searchText);
    }
    if (startTime.empty())
        startTime = formatDate("/", dateByAddingMonths(-1));
    if (endTime.empty())
        endTime = formatDate("/", Date::now());
    setText(timeLabel, rangeText(startTime, endTime));
    setText(gameNameLabel, nameOrAll(gameName));
    setText(gameTypeLabel, nameOrAll(gameType));
    setText(orderTypeLabel, nameOrAll(orderType));
    setText(gameAreaLabel, gameArea.isMissingOrNull() || gameService.isMissingOrNull()
            ? std::string(allText)
            : gameArea["name"].stringValue() + "\\" + gameService["name"].stringValue());
}

void MMOrderSearchViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    if (isType == 1)
        setMaskHeight(maskHeight(2));
    else if (isType == 2)
        setMaskHeight(maskHeight(1));
}

void MMOrderSearchViewController::setMaskHeight(CGFloat height)
{
    if (auto mask = maskViewHeight.lock())
        mask->setConstant(height);
}

void MMOrderSearchViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    if (auto bar = searchBar.lock())
        bar->resignFirstResponder();
}

void MMOrderSearchViewController::showListPicker(const JSON& rows, ListKind list)
{
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    listAlert = MMProductListAlertWindow::show(
        [weakSelf, list](bool chosen, const JSON& row) {
            if (auto self = weakSelf.lock())
                self->applyListChoice(chosen, row, list == ListKind::games, list == ListKind::kinds);
        },
        rows, JSON::null(), true);
}

void MMOrderSearchViewController::loadList(const std::string& url, const RequestParameters& parameters,
    std::function<void(const JSON& data)> loaded)
{
    postShowingProgress(viewIfLoaded(), url, parameters, std::move(loaded));
}

void MMOrderSearchViewController::orderTypeClick()
{
    showListPicker(orderKinds(), ListKind::kinds);
}

void MMOrderSearchViewController::gameNameTypeClick()
{
    if (!gameDatas.isMissingOrNull()) {
        showListPicker(gameDatas, ListKind::games);
        return;
    }
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    loadList(apiUserCenterGetBuyHistoryGameListForSearch(), {}, [weakSelf](const JSON& data) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->gameDatas = data;
        if (data.isMissingOrNull()) {
            showMessage(*self->view(), "您没有发布的游戏列表");
            return;
        }
        self->showListPicker(data, ListKind::games);
    });
}

void MMOrderSearchViewController::areaTypeClick()
{
    if (!gameAreas.isMissingOrNull()) {
        showAreaPicker();
        return;
    }
    if (gameName.isMissingOrNull()) {
        showMessage(*view(), "请先选择游戏");
        return;
    }
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    loadList(apiCommodityGetAreaList(), { { "gameId", gameName["id"].stringValue() }, { "isAllServer", "0" } },
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock()) {
                self->gameAreas = data;
                self->showAreaPicker();
            }
        });
}

void MMOrderSearchViewController::showAreaPicker()
{
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    areaAlert = MMProductListAreaAlertWindow::show(
        [weakSelf](bool, const JSON& area, const JSON& server, const JSON&) {
            if (auto self = weakSelf.lock())
                self->applyAreaChoice(area, server);
        },
        "0", gameAreas, JSON::null(), gameArea, gameService, true, false);
}

void MMOrderSearchViewController::gameTypeClick()
{
    if (!gameTypes.isMissingOrNull()) {
        showListPicker(gameTypes, ListKind::goodsTypes);
        return;
    }
    if (gameArea.isMissingOrNull() || gameService.isMissingOrNull()) {
        showMessage(*view(), "请先选择游戏区服");
        return;
    }
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    loadList(apiCommodityGetCommodityTypeList(), { { "gameId", gameName["id"].stringValue() }, { "ispublish", 0 } },
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock()) {
                self->gameTypes = data;
                self->showListPicker(data, ListKind::goodsTypes);
            }
        });
}

void MMOrderSearchViewController::timeTypeClick()
{
    showTimeRange();
}

void MMOrderSearchViewController::showTimeRange()
{
    const std::weak_ptr<MMOrderSearchViewController> weakSelf
        = std::static_pointer_cast<MMOrderSearchViewController>(sharedController());
    auto window = UIView::make<MMMoneyListFilterWindow>(UIScreen::main().bounds());
    window->hidCall = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->picker = nullptr;
    };
    window->callBack = [weakSelf](const std::string& start, const std::string& end, const std::string&, int history) {
        if (auto self = weakSelf.lock())
            self->applyTimeRange(start, end, history);
    };
    picker = window;
}

void MMOrderSearchViewController::applyListChoice(bool chosen, const JSON& row, bool isGameList, bool isKindList)
{
    listAlert = nullptr;
    if (!chosen)
        return;
    if (isGameList) {
        if (row == gameName)
            return;
        gameName = row;
        setText(gameNameLabel, row["name"].stringValue());
        gameService = JSON::null();
        gameArea = JSON::null();
        gameType = JSON::null();
        gameAreas = JSON::null();
        gameTypes = JSON::null();
        setText(gameAreaLabel, allText);
        setText(gameTypeLabel, allText);
        return;
    }
    if (isKindList) {
        orderType = row;
        setText(orderTypeLabel, row["name"].stringValue());
        const auto kind = row["id"].intValue();
        if (kind >= 0 && kind <= 2)
            setMaskHeight(maskHeight(static_cast<int>(kind)));
        return;
    }
    gameType = row;
    setText(gameTypeLabel, row["name"].stringValue());
}

void MMOrderSearchViewController::applyAreaChoice(const JSON& area, const JSON& server)
{
    areaAlert = nullptr;
    if (area.isMissingOrNull() || server.isMissingOrNull() || (area == gameArea && server == gameService))
        return;
    gameArea = area;
    gameService = server;
    setText(gameAreaLabel, area["name"].stringValue() + "\\" + server["name"].stringValue());
}

void MMOrderSearchViewController::applyTimeRange(const std::string& start, const std::string& end, int isHistory)
{
    isH = isHistory;
    startTime = start;
    endTime = end;
    picker = nullptr;
    setText(timeLabel, rangeText(startTime, endTime));
}

void MMOrderSearchViewController::searchBarSearchButtonClicked(UISearchBar& bar)
{
    bar.resignFirstResponder();
    searchClick();
}

void MMOrderSearchViewController::searchClick()
{
    auto bar = searchBar.lock();
    const std::string keyword = bar ? bar->text() : std::string();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (const auto callback = callBack)
        callback(keyword, gameName, gameType, gameArea, gameService, startTime, endTime, orderType, isH);
}
