#include "app/Expand/CriteriaSearchScreen.h"

#include <algorithm>

#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/DateHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Date.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat margin = 15;
constexpr CGFloat searchBarHeight = 44;

} // namespace

CriteriaSearchScreen::CriteriaSearchScreen(std::string interfaceName)
    : MMBaseViewController(std::move(interfaceName))
{
}

std::weak_ptr<CriteriaSearchScreen> CriteriaSearchScreen::weakScreen()
{
    return std::static_pointer_cast<CriteriaSearchScreen>(sharedController());
}

std::string CriteriaSearchScreen::rangeText(const std::string& start, const std::string& end)
{
    auto slashed = [](std::string day) {
        std::replace(day.begin(), day.end(), '-', '/');
        return day;
    };
    return slashed(start) + "-" + slashed(end);
}

std::string CriteriaSearchScreen::nameOrAll(const JSON& row)
{
    return row["name"].isString() ? row["name"].stringValue() : allText;
}

void CriteriaSearchScreen::setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

void CriteriaSearchScreen::setupSearchForm()
{
    if (auto button = searchButton.lock()) {
        button->layer().setCornerRadius(3);
        button->layer().setMasksToBounds(true);
    }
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
}

std::string CriteriaSearchScreen::keyword() const
{
    auto bar = searchBar.lock();
    return bar ? bar->text() : std::string();
}

void CriteriaSearchScreen::touchesBegan(const UITouchSet&, const UIEvent*)
{
    if (auto bar = searchBar.lock())
        bar->resignFirstResponder();
}

void CriteriaSearchScreen::searchBarSearchButtonClicked(UISearchBar& bar)
{
    bar.resignFirstResponder();
    searchClick();
}

void CriteriaSearchScreen::loadList(const std::string& url, const RequestParameters& parameters,
    std::function<void(const JSON& data)> loaded)
{
    postShowingProgress(viewIfLoaded(), url, parameters, std::move(loaded));
}

void CriteriaSearchScreen::showListPicker(const JSON& rows,
    std::function<void(CriteriaSearchScreen& screen, const JSON& row)> answered)
{
    const auto weakSelf = weakScreen();
    listAlert = MMProductListAlertWindow::show(
        [weakSelf, answered = std::move(answered)](bool chosen, const JSON& row) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->listAlert = nullptr;
            if (chosen)
                answered(*self, row);
        },
        rows, JSON::null(), true);
}

void CriteriaSearchScreen::chooseGame(const std::string& gamesEndpoint)
{
    const auto pickGame = [](CriteriaSearchScreen& screen, const JSON& row) { screen.applyGameChoice(row); };
    if (!gameDatas.isMissingOrNull()) {
        showListPicker(gameDatas, pickGame);
        return;
    }
    const auto weakSelf = weakScreen();
    loadList(gamesEndpoint, {}, [weakSelf, pickGame](const JSON& data) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->gameDatas = data;
        if (data.isMissingOrNull()) {
            showMessage(*self->view(), "您没有发布的游戏列表");
            return;
        }
        self->showListPicker(data, pickGame);
    });
}

void CriteriaSearchScreen::applyGameChoice(const JSON& row)
{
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
}

void CriteriaSearchScreen::chooseArea()
{
    if (!gameAreas.isMissingOrNull()) {
        showAreaPicker();
        return;
    }
    if (gameName.isMissingOrNull()) {
        showMessage(*view(), "请先选择游戏");
        return;
    }
    const auto weakSelf = weakScreen();
    loadList(apiCommodityGetAreaList(), { { "gameId", gameName["id"].stringValue() }, { "isAllServer", "0" } },
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock()) {
                self->gameAreas = data;
                self->showAreaPicker();
            }
        });
}

void CriteriaSearchScreen::showAreaPicker()
{
    const auto weakSelf = weakScreen();
    areaAlert = MMProductListAreaAlertWindow::show(
        [weakSelf](bool, const JSON& area, const JSON& server, const JSON&) {
            if (auto self = weakSelf.lock())
                self->applyAreaChoice(area, server);
        },
        "0", gameAreas, JSON::null(), gameArea, gameService, true, false);
}

void CriteriaSearchScreen::applyAreaChoice(const JSON& area, const JSON& server)
{
    areaAlert = nullptr;
    if (area.isMissingOrNull() || server.isMissingOrNull() || (area == gameArea && server == gameService))
        return;
    gameArea = area;
    gameService = server;
    setText(gameAreaLabel, area["name"].stringValue() + "\\" + server["name"].stringValue());
}

void CriteriaSearchScreen::chooseType()
{
    const auto pickType = [](CriteriaSearchScreen& screen, const JSON& row) { screen.applyTypeChoice(row); };
    if (!gameTypes.isMissingOrNull()) {
        showListPicker(gameTypes, pickType);
        return;
    }
    if (gameArea.isMissingOrNull() || gameService.isMissingOrNull()) {
        showMessage(*view(), "请先选择游戏区服");
        return;
    }
    const auto weakSelf = weakScreen();
    loadList(apiCommodityGetCommodityTypeList(), { { "gameId", gameName["id"].stringValue() }, { "ispublish", 0 } },
        [weakSelf, pickType](const JSON& data) {
            if (auto self = weakSelf.lock()) {
                self->gameTypes = data;
                self->showListPicker(data, pickType);
            }
        });
}

void CriteriaSearchScreen::applyTypeChoice(const JSON& row)
{
    gameType = row;
    setText(gameTypeLabel, row["name"].stringValue());
}

void CriteriaSearchScreen::chooseTime()
{
    const auto weakSelf = weakScreen();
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

void CriteriaSearchScreen::applyTimeRange(const std::string& start, const std::string& end, int)
{
    startTime = start;
    endTime = end;
    picker = nullptr;
    setText(timeLabel, rangeText(startTime, endTime));
}

CriteriaSearchScreen::CriteriaRow CriteriaSearchScreen::addCriteriaRow(UIView& block, int position,
    const std::string& caption)
{
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    block.addSubview(row);
    makeConstraints(row, [position](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(position * criteriaRowHeight);
        make.height.equalTo(criteriaRowHeight);
    });
    auto captionLabel = addLabel(*row, 15, kTextDarkColor());
    captionLabel->setText(caption);
    auto value = addLabel(*row, 14, kTextMediumColor());
    value->setTextAlignment(NSTextAlignment::Right);
    makeConstraints(captionLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.centerY.equalToSuperview();
        make.width.equalTo(80);
    });
    makeConstraints(value, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*captionLabel));
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalToSuperview();
    });
    addBottomSeparator(*row);
    auto button = UIButton::create();
    row->addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    return { value, button };
}

std::shared_ptr<UISearchBar> CriteriaSearchScreen::addSearchBar(UIView& root, const std::string& placeholder)
{
    auto bar = UISearchBar::create();
    bar->setPlaceholder(placeholder);
    bar->setBarTintColor(UIColor::white());
    root.addSubview(bar);
    makeConstraints(bar, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(10);
        make.height.equalTo(searchBarHeight);
    });
    return bar;
}

std::shared_ptr<UIView> CriteriaSearchScreen::addCriteriaBlock(UIView& root, UIView& above, int rows)
{
    auto block = UIView::create();
    root.addSubview(block);
    makeConstraints(block, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(above)).offset(10);
        make.height.equalTo(rows * criteriaRowHeight);
    });
    return block;
}

std::shared_ptr<UIButton> CriteriaSearchScreen::addSearchButton(UIView& root, UIView& above)
{
    auto search = UIButton::create();
    search->setTitle(std::string("搜索"), UIControlState::Normal);
    search->setTitleColor(UIColor::white(), UIControlState::Normal);
    search->setBackgroundColor(kThemeBlueColor());
    search->titleLabel()->setFont(UIFont::systemFont(16));
    root.addSubview(search);
    makeConstraints(search, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview().offset(-margin);
        make.top.equalTo(bottomOf(above)).offset(30);
        make.height.equalTo(44);
    });
    return search;
}
