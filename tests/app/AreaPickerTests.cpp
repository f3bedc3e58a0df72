#include <gtest/gtest.h>

#include "app/Class/Alert/MMProductListAreaAlertView.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/GoodsBrowsingTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

struct Answer {
    bool flag = true;
    JSON area;
    JSON server;
    JSON rows;
};

class AreaPickerTests : public GoodsBrowsingTestCase {
protected:
    void SetUp() override
    {
        GoodsBrowsingTestCase::SetUp();
        routeData(serverListPath, servers());
        driver->makeKeyWindow();
    }

    std::shared_ptr<MMProductListAreaAlertWindow> open(const JSON& areaRows, const JSON& area, const JSON& server,
        bool isCard = false, bool isShowService = false)
    {
        window = MMProductListAreaAlertWindow::show(
            [this](bool flag, const JSON& chosenArea, const JSON& chosenServer, const JSON& rows) {
                answers.push_back({ flag, chosenArea, chosenServer, rows });
            },
            "0", areaRows, JSON::null(), area, server, isCard, isShowService);
        pump();
        return window;
    }

    CGFloat tableHeight() const { return window->backView->tableHeight.lock()->constant(); }
    bool showsServers() const { return window->currentList() == MMProductListAreaAlertWindow::List::servers; }
    // The marked row's title, or "" when none is marked.
    std::string markedTitle()
    {
        pump();
        auto table = window->backView->tableView.lock();
        for (const auto& cell : table->visibleCells()) {
            auto row = std::dynamic_pointer_cast<MMProductListTableViewCell>(cell);
            if (row && !row->isSelectImageVieiw.lock()->isHidden())
                return row->titleLabel.lock()->text();
        }
        return "";
    }
    bool tapListRow(int row) { return tapRow(*window->backView->tableView.lock(), row); }

    std::shared_ptr<MMProductListAreaAlertWindow> window;
    std::vector<Answer> answers;
};

// Tests that the plain list is 45 points a row (0 for no areas) and the card list has a fixed height.
TEST_F(AreaPickerTests, ListHeightFollowsTheRowsUnlessItIsACard)
{
    open(areas(), JSON::null(), JSON::null());
    EXPECT_EQ(tableHeight(), 90);
    EXPECT_FALSE(window->backView->areaMenu.lock()->isEnabled());
    open(JSON::null(), JSON::null(), JSON::null());
    EXPECT_EQ(tableHeight(), 0);
    open(JSON::array(), JSON::null(), JSON::null(), true);
    EXPECT_DOUBLE_EQ(tableHeight(), kScreenHeight() - kScreenHeight() * 0.3 - 45.5);
}

// Tests that the marked area tapped again asks for its servers once, and shows them when they come.
TEST_F(AreaPickerTests, MarkedAreaLoadsItsServers)
{
    open(areas(), areas()[1], servers()[0]);
    EXPECT_EQ(markedTitle(), "网通一区");
    ASSERT_TRUE(tapListRow(1));
    ASSERT_TRUE(waitForRequests(serverListPath, 1));
    const auto request = server.requestsTo(serverListPath).front();
    EXPECT_EQ(request.formValue("areaId"), "102");
    EXPECT_EQ(request.formValue("isAllServer"), "0");
    ASSERT_TRUE(waitUntil([&] { return showsServers(); }));
    EXPECT_EQ(markedTitle(), "一区1服");
    EXPECT_FALSE(window->backView->serviceMenu.lock()->isEnabled());
    // The current list's menu button is underlined in the theme colour, the other one is not.
    EXPECT_EQ(window->backView->serviceMenu.lock()->line->backgroundColor(), kThemeBlueColor());
    EXPECT_EQ(window->backView->areaMenu.lock()->line->backgroundColor(), UIColor::clear());

    driver->tap(*window->backView->areaMenu.lock());
    EXPECT_FALSE(showsServers());
    ASSERT_TRUE(tapListRow(1));
    EXPECT_TRUE(showsServers()) << "known rows show without a request";
    EXPECT_EQ(server.requestsTo(serverListPath).size(), 1u);
}

// Tests that another area loads its servers unmarked, and a server closes the window with its answer.
TEST_F(AreaPickerTests, ServerOfAnotherAreaIsReported)
{
    open(areas(), areas()[1], servers()[0]);
    ASSERT_TRUE(tapListRow(0));
    ASSERT_TRUE(waitUntil([&] { return showsServers(); }));
    EXPECT_EQ(server.requestsTo(serverListPath).front().formValue("areaId"), "101");
    EXPECT_EQ(markedTitle(), "");
    ASSERT_TRUE(tapListRow(1));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].flag);
    EXPECT_EQ(answers[0].area, areas()[0]);
    EXPECT_EQ(answers[0].server, servers()[1]);
    EXPECT_EQ(answers[0].rows, servers());
    EXPECT_TRUE(window->isHidden());
}

// Tests that a touch outside the list closes the window and reports the state at that moment.
TEST_F(AreaPickerTests, OutsideTouchReportsTheCurrentState)
{
    server.route(serverListPath, StubReply::json(CanonicalReplies::okEnvelope(servers())).after(5.0));
    open(areas(), areas()[1], servers()[0]);
    ASSERT_TRUE(tapListRow(0));
    ASSERT_TRUE(waitForRequests(serverListPath, 1));
    driver->tap(CGPoint { 187, 40 });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].area, areas()[0]);
    EXPECT_TRUE(answers[0].server.isNull());
    EXPECT_TRUE(answers[0].rows.isNull());

    answers.clear();
    open(areas(), areas()[1], servers()[0]);
    driver->tap(CGPoint { 187, 600 });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].area, areas()[1]);
    EXPECT_EQ(answers[0].server, servers()[0]);
}

// Tests that servers of an area the user has left are dropped when they arrive late.
TEST_F(AreaPickerTests, ServersOfALeftAreaAreDropped)
{
    const JSON lateRows = JSON::array({ JSON::object({ { "id", "1" }, { "name", "旧区1服" } }) });
    server.route(serverListPath, [&](const RecordedRequest& request) {
        if (request.formValue("areaId") == "101")
            return StubReply::json(CanonicalReplies::okEnvelope(lateRows)).after(2.0);
        return StubReply::json(CanonicalReplies::okEnvelope(servers()));
    });
    open(areas(), JSON::null(), JSON::null());
    ASSERT_TRUE(tapListRow(0));
    ASSERT_TRUE(waitForRequests(serverListPath, 1));
    // The loading HUD covers the window, so the list reports the second area as a tap would.
    window->rowDidSelect(areas()[1]);
    ASSERT_TRUE(waitUntil([&] { return showsServers(); }));
    advance(3.0);
    settle();
    EXPECT_EQ(window->serviceData, servers());
    EXPECT_EQ(window->defaultAreaModel, areas()[1]);
}

// Tests that opening on the servers requests the default area's servers at once (empty id without one).
TEST_F(AreaPickerTests, OpeningOnTheServersRequestsThemAtOnce)
{
    open(areas(), areas()[0], JSON::null(), false, true);
    ASSERT_TRUE(waitUntil([&] { return showsServers(); }));
    EXPECT_EQ(server.requestsTo(serverListPath).at(0).formValue("areaId"), "101");
    open(areas(), JSON::null(), JSON::null(), false, true);
    ASSERT_TRUE(waitForRequests(serverListPath, 2));
    EXPECT_EQ(server.requestsTo(serverListPath).at(1).formValue("areaId"), "");
}

// Tests that a failed server request toasts on the window and keeps the area list.
TEST_F(AreaPickerTests, FailedServerRequestKeepsTheAreas)
{
    routeFailure(serverListPath, "服务器列表获取失败");
    open(areas(), JSON::null(), JSON::null());
    ASSERT_TRUE(tapListRow(0));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("服务器列表获取失败"); }));
    EXPECT_FALSE(showsServers());
    EXPECT_FALSE(window->isHidden());
}

} // namespace
