/*
 * Sets up the headless app for product row actions by registering the web page, account,
 * product-actions and login-alert modules, and makes every nested run that goes idle play the next
 * queued step. Tear-down then checks that each queued step was played before the base tear-down
 * runs. The helpers build goods rows and product records as JSON, let replies from real sockets
 * land, and look up logged analytics events.
 */
#include "tests/app/ProductActionsTestCase.h"

#include <algorithm>

#include "app/Class/Accound/AccountModule.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Buy/ProductActionsModule.h"
#include "app/Expand/WebPageModule.h"
#include "platform/dispatch/RunLoop.h"

void ProductActionsTestCase::SetUp()
{
    GoodsBrowsingTestCase::SetUp();
    registerWebPageModule();
    registerAccountModule();
    registerProductActionsModule();
    MMLoginAlertView::registerInterface();
    // A nested run with nothing left to do, such as a menu or confirm window waiting for the user,
    // plays the next step queued with then().
    RunLoop::setIdleInNestedRunHandler([this] { return playNextStep(steps, "a window"); });
}

void ProductActionsTestCase::TearDown()
{
    // This check runs before the base tear-down, so steps that were queued but never played are
    // reported while the fixture is still up.
    expectEveryStepPlayed(steps);
    GoodsBrowsingTestCase::TearDown();
}

JSON ProductActionsTestCase::goodsRow(int index, const std::string& images)
{
    const std::string number = std::to_string(index);
    return JSON::object({
        { "commodityNo", "CN" + number },
        { "title", "商品" + number },
        { "price", number + ".00" },
        { "gameAreaServer", "电信一区/一区1服" },
        { "images", images },
        { "inputType", true },
        { "optionList", JSON::array({ JSON::object({ { "itemId", "12" }, { "optionValue", "3" }, { "optionName", "武器" } }) }) },
        { "isShowLike", true },
        { "isShowFavorite", true },
        { "isShowCart", true },
        { "isShowPicture", true },
        { "isShowBuy", true },
    });
}

JSON ProductActionsTestCase::goodsRows(int count, int first)
{
    JSON rows = JSON::array();
    // goodsRows(3, 5) yields rows CN5, CN6 and CN7, and a count of 0 yields an empty array.
    for (int index = first; index < first + count; ++index)
        rows.append(goodsRow(index));
    return rows;
}

JSON ProductActionsTestCase::productRecord(const JSON& options, const JSON& pictures)
{
    return JSON::object({ { "optionList", options }, { "imgList", pictures } });
}

void ProductActionsTestCase::settleReplies()
{
    for (int turn = 0; turn < 10; ++turn) {
        // The condition is never true, so each turn runs the loop for the full 0.01 s. Ten turns
        // come to about 0.1 s, with a pump after each one.
        RunLoop::runUntil([] { return false; }, 0.01);
        pump();
    }
}

bool ProductActionsTestCase::logged(const std::string& event)
{
    const auto events = analyticsEvents();
    // The event has to match a logged event exactly, since a prefix does not count.
    return std::find(events.begin(), events.end(), event) != events.end();
}

