/*
 * Runs the order search screen on top of the shared CriteriaSearchScreen. viewDidLoad builds the
 * form and shows the preset criteria, and viewWillAppear sizes the mask from `isType`. Picker
 * results arrive through applyListChoice or the kind picker's own callback; the kind choice also
 * resizes the mask. searchClick pops the screen and passes the keyword and every criterion to
 * callBack.
 */
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"

#include "app/Class/Root/Endpoints.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMOrderSearchViewController::MMOrderSearchViewController()
    : CriteriaSearchScreen(interfaceName)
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
    // Kind 1 (phone) covers 136 points, kind 2 (card) covers 45, and kind 0 or any other covers
    // nothing.
    return kind == 1 ? 136 : kind == 2 ? 45 : 0;
}

// Left empty because the form is built by setupSearchForm in viewDidLoad instead.
void MMOrderSearchViewController::setupUI() {}

void MMOrderSearchViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("搜索订单"));
    setupSearchForm();
    setText(gameNameLabel, nameOrAll(gameName));
    setText(gameTypeLabel, nameOrAll(gameType));
    setText(orderTypeLabel, nameOrAll(orderType));
    // "area\server" is shown only when both are present; otherwise the "all" text is shown.
    setText(gameAreaLabel, gameArea.isMissingOrNull() || gameService.isMissingOrNull()
            ? std::string(allText)
            : gameArea["name"].stringValue() + "\\" + gameService["name"].stringValue());
}

void MMOrderSearchViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The list kinds map crosswise: isType 1 (card list) uses kind 2's mask and isType 2 (phone
    // list) uses kind 1's. isType 0 leaves the mask as it was built.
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

void MMOrderSearchViewController::orderTypeClick()
{
    showListPicker(orderKinds(), [](CriteriaSearchScreen& screen, const JSON& row) {
        static_cast<MMOrderSearchViewController&>(screen).applyKindChoice(row);
    });
}

void MMOrderSearchViewController::gameNameTypeClick() { chooseGame(apiUserCenterGetBuyHistoryGameListForSearch()); }

void MMOrderSearchViewController::areaTypeClick() { chooseArea(); }

void MMOrderSearchViewController::gameTypeClick() { chooseType(); }

void MMOrderSearchViewController::timeTypeClick() { chooseTime(); }

void MMOrderSearchViewController::applyListChoice(bool chosen, const JSON& row, bool isGameList, bool isKindList)
{
    // The alert is dropped on both a choice and a cancel.
    listAlert = nullptr;
    if (!chosen)
        return;
    if (isGameList)
        applyGameChoice(row);
    else if (isKindList)
        applyKindChoice(row);
    else
        applyTypeChoice(row);
}

void MMOrderSearchViewController::applyKindChoice(const JSON& row)
{
    orderType = row;
    setText(orderTypeLabel, row["name"].stringValue());
    // An id outside 0–2 still sets the label and orderType, but leaves the mask as it is.
    const auto kind = row["id"].intValue();
    if (kind >= 0 && kind <= 2)
        setMaskHeight(maskHeight(static_cast<int>(kind)));
}

void MMOrderSearchViewController::applyTimeRange(const std::string& start, const std::string& end, int isHistory)
{
    // Kept so searchClick can pass it on; the base class still applies the range.
    isH = isHistory;
    CriteriaSearchScreen::applyTimeRange(start, end, isHistory);
}

void MMOrderSearchViewController::searchClick()
{
    // The keyword is read before the pop, and callBack runs after it. The criteria are passed as
    // they stand, with no check.
    const std::string text = keyword();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (const auto callback = callBack)
        callback(text, gameName, gameType, gameArea, gameService, startTime, endTime, orderType, isH);
}
