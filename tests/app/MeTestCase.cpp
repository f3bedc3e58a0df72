/*
 * Sets up the fixture for the Me tab tests. SetUp routes each Me-tab request to a small reply and
 * installs a nested-run idle handler that answers login-alert confirm windows from a queue. The
 * helpers walk from the tab bar to the Me navigation stack's root screen, then to its table and to
 * rows scrolled into view. Held-back replies are paced by waiting for a request count and then
 * advancing the clock. A test must queue answers with answerNextConfirm before the action that
 * raises a confirm window.
 */
#include "tests/app/MeTestCase.h"

#include "app/Class/Me/Me/MMMeTableView.h"
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBar.h"

void MeTestCase::SetUp()
{
    // The base SetUp runs first so the server and driver exist before any route is set.
    GoodsBrowsingTestCase::SetUp();
    routeData(orderCountPath, counters(0, 0, 0, 0));
    routeData(latestMessagePath, false);
    routeData(advertsPath, JSON::object({ { "personalLittle", JSON::null() }, { "personalBig", JSON::null() } }));
    routeData(userInfoPath, userInformation());
    routeData(addFavoritePath, JSON::null());
    // Runs each time a nested run has nothing left to do, which is when a confirm window is
    // waiting for a tap.
    RunLoop::setIdleInNestedRunHandler([this] { return answerConfirmWindow(); });
}

bool MeTestCase::answerConfirmWindow()
{
    auto window = driver->find<MMLoginAlertWindow>();
    // With no window, alert or queued answer, the test records a failure and nothing is tapped.
    if (!window || !window->alert || confirmAnswers.empty()) {
        ADD_FAILURE() << "a confirm window is waiting for an answer the test did not give";
        return false;
    }
    // An overlay never takes the key status: the screens under it still find the tab bar there.
    EXPECT_FALSE(window->isKeyWindow());
    // Answers are taken first-in first-out, so queued answers go to windows in the order the
    // windows appear.
    const bool done = confirmAnswers.front();
    confirmAnswers.pop_front();
    // Lays out first so the card's label and buttons exist before their texts are read.
    driver->layout();
    const auto& card = *window->alert;
    const auto title = [](const std::weak_ptr<UIButton>& button) {
        auto shown = button.lock();
        return shown ? shown->titleForState(UIControlState::Normal).value_or("") : std::string();
    };
    auto message = card.messageLabel.lock();
    // Records "message|done|cancel", with an empty part for any label or button that is gone. For
    // example, a window without a cancel button records "text|done|".
    confirmWindows.push_back((message ? message->text() : std::string()) + "|" + title(card.doneButton) + "|"
        + title(card.cancelButton));
    auto button = (done ? card.doneButton : card.cancelButton).lock();
    EXPECT_TRUE(button && driver->tap(*button));
    return true;
}

JSON MeTestCase::counters(int buyDfh, int buyDqr, int sellDfh, int sellYfh)
{
    return JSON::object({ { "buyNumber2", buyDfh }, { "buyNumber3", buyDqr }, { "sellNumber1", sellDfh },
        { "sellNumber2", sellYfh } });
}

JSON MeTestCase::userInformation()
{
    return JSON::object({ { "money", "1234.5" }, { "yajin", "0.004" }, { "kzuan", 88 }, { "userId", "demo" },
        { "totalMoney", "1300" }, { "onLine", 1 } });
}

JSON MeTestCase::advertisement(const std::string& address, int nativePage)
{
    return JSON::object({ { "advertisementUrl", address }, { "jumpType", 3 }, { "nativePage", nativePage } });
}

std::shared_ptr<MMMeViewController> MeTestCase::openMeTab()
{
    launch();
    tabBarController()->setSelectedIndex(MMTabBarViewController::meTabIndex);
    pump();
    return meScreen();
}

std::shared_ptr<MMMeViewController> MeTestCase::meScreen() const
{
    auto tabs = tabBarController();
    // Returns null when the tab bar has no controller at meTabIndex, instead of indexing out of
    // range.
    if (!tabs || tabs->viewControllers().size() <= MMTabBarViewController::meTabIndex)
        return nullptr;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        tabs->viewControllers()[MMTabBarViewController::meTabIndex]);
    // The Me screen is the root of its navigation stack, so it is still found while other screens
    // are pushed above it.
    return navigation ? std::dynamic_pointer_cast<MMMeViewController>(navigation->viewControllers().front()) : nullptr;
}

std::shared_ptr<MMMeTableView> MeTestCase::meTable() const
{
    auto screen = meScreen();
    return screen ? screen->tableView : nullptr;
}

std::shared_ptr<MMMeUserInfoTableViewCell> MeTestCase::userRow() const
{
    return std::dynamic_pointer_cast<MMMeUserInfoTableViewCell>(visibleRow(MMMeTableView::userSection));
}

std::shared_ptr<UITableViewCell> MeTestCase::visibleRow(int section, int row) const
{
    auto table = meTable();
    if (!table)
        return nullptr;
    // Scrolls without animation and pumps, so a row below the fold gets a cell before it is asked
    // for.
    table->scrollToRowAtIndexPath(IndexPath::forRow(row, section), UITableViewScrollPosition::None, false);
    driver->pump();
    return table->cellForRowAtIndexPath(IndexPath::forRow(row, section));
}

bool MeTestCase::replyAfterRequest(const std::string& path, std::size_t count, double delay)
{
    if (!waitForRequests(path, count))
        return false;
    advance(delay);
    return true;
}

bool MeTestCase::loadMoreAndReply(UIScrollView& list, const std::string& path, double delay)
{
    // Counts the requests before scrolling. If two were made earlier, the wait is for the third.
    const std::size_t before = server.requestsTo(path).size();
    // When the scroll fails, no reply is waited for and the result is false.
    return driver->scrollToBottom(list) && replyAfterRequest(path, before + 1, delay);
}

bool MeTestCase::tabBadgeShown() const
{
    auto tabs = tabBarController();
    if (!tabs)
        return false;
    // The dot is the tab bar's only plain red view; before its first use there is none.
    for (const auto& view : tabs->tabBar()->subviews())
        if (view->backgroundColor() == UIColor::systemRed())
            return !view->isHidden();
    // No red subview means the dot was never made, so the badge is not shown.
    return false;
}

std::vector<std::string> MeTestCase::requestedPaths() const
{
    std::vector<std::string> paths;
    for (const auto& request : server.requests())
        paths.push_back(request.path);
    return paths;
}
