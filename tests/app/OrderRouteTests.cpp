#include <gtest/gtest.h>

#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableHeaderView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UILabel.h"
#include "tests/app/OrderDetailTestCase.h"

namespace {

class OrderRouteTests : public OrderDetailTestCase {
protected:
    static JSON entry(const std::string& text, const std::string& time)
    {
        return JSON::object({ { "contentText", text }, { "addTime", time }, { "operator", "system" } });
    }

    std::shared_ptr<KSMMOrderRouteViewController> openRoute()
    {
        auto route = std::make_shared<KSMMOrderRouteViewController>();
        route->viewModel->orderNo.setValue("D100");
        route->viewModel->orderTitle.setValue("剑影江湖 游戏币 1000万");
        push(route);
        driver->layout();
        return route;
    }

    std::shared_ptr<KSMMOrderRouteTableViewCell> step(KSMMOrderRouteViewController& route, int row)
    {
        driver->layout();
        return std::dynamic_pointer_cast<KSMMOrderRouteTableViewCell>(route.tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    struct Look {
        bool lineAbove;
        bool lineBelow;
        bool blue;
    };

    static Look lookOf(const KSMMOrderRouteTableViewCell& cell)
    {
        const bool blue = cell.centerView.lock()->backgroundColor() == kThemeBlueColor();
        EXPECT_EQ(cell.titleLabel.lock()->textColor() == kThemeBlueColor(), blue);
        EXPECT_EQ(cell.timeLabel.lock()->textColor() == kThemeBlueColor(), blue);
        if (!blue) {
            EXPECT_EQ(cell.centerView.lock()->backgroundColor(), UIColor::fromRGB255(229, 229, 229));
            EXPECT_EQ(cell.titleLabel.lock()->textColor(), kTextDarkColor());
            EXPECT_EQ(cell.timeLabel.lock()->textColor(), kTextMediumColor());
        }
        return { !cell.topLine.lock()->isHidden(), !cell.bottomLine.lock()->isHidden(), blue };
    }
};

// Tests the timeline: the server's entries oldest first show newest first; the newest is blue with
// no line above, the oldest has no line below; times read as yyyy-MM-dd HH:mm:ss show in Chinese
// date form, others as they came. The header shows the order number and the title.
TEST_F(OrderRouteTests, NewestStepOnTop)
{
    answerLog(JSON::array({ entry("买家下单", "2018-06-01 09:05:00"), entry("买家付款", "2018/06/01"),
        entry("卖家已发货", "2018-06-02 18:30:59") }));
    auto route = openRoute();
    EXPECT_EQ(route->title(), "订单跟踪");
    EXPECT_EQ(server.requestsTo(orderLogPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(orderLogPath)[0].formValue("orderNo"), "D100");
    EXPECT_EQ(route->headerView->OrderNoLabel.lock()->text(), "D100");
    EXPECT_EQ(route->headerView->titleLabel.lock()->text(), "剑影江湖 游戏币 1000万");
    EXPECT_EQ(route->tableView->tableHeaderView(), route->headerView);
    ASSERT_EQ(route->tableView->numberOfRowsInSection(0), 3);

    struct Row {
        const char* text;
        const char* time;
        bool lineAbove, lineBelow, blue;
    };
    const Row rows[] = {
        { "卖家已发货", "2018年06月02日 18:30:59", false, true, true },
        { "买家付款", "2018/06/01", true, true, false },
        { "买家下单", "2018年06月01日 09:05:00", true, false, false },
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        auto cell = step(*route, index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel.lock()->text(), rows[index].text);
        EXPECT_EQ(cell->timeLabel.lock()->text(), rows[index].time);
        const Look look = lookOf(*cell);
        EXPECT_EQ(look.lineAbove, rows[index].lineAbove);
        EXPECT_EQ(look.lineBelow, rows[index].lineBelow);
        EXPECT_EQ(look.blue, rows[index].blue);
        EXPECT_EQ(route->tableView->rectForRowAtIndexPath(IndexPath::forRow(index, 0)).height(), 60);
    }
}

// Tests a log of one entry: one blue row with neither line; an entry without a time shows none.
TEST_F(OrderRouteTests, SingleEntry)
{
    answerLog(JSON::array({ JSON::object({ { "contentText", "买家下单" } }) }));
    auto route = openRoute();
    auto cell = step(*route, 0);
    ASSERT_TRUE(cell);
    const Look look = lookOf(*cell);
    EXPECT_FALSE(look.lineAbove);
    EXPECT_FALSE(look.lineBelow);
    EXPECT_TRUE(look.blue);
    EXPECT_EQ(cell->timeLabel.lock()->text(), "");
}

// Tests that a reused row that showed the newest step takes the ordinary look for an older one.
TEST_F(OrderRouteTests, ReusedRowsTakeTheOrdinaryLook)
{
    JSON log = JSON::array();
    for (int index = 0; index < 30; ++index)
        log.append(entry("步骤" + std::to_string(index), "2018-06-01 09:00:00"));
    answerLog(log);
    auto route = openRoute();
    auto newest = step(*route, 0);
    ASSERT_TRUE(newest && lookOf(*newest).blue);
    route->tableView->scrollToRowAtIndexPath(IndexPath::forRow(20, 0), UITableViewScrollPosition::Top, false);
    driver->layout();
    bool reused = false;
    for (int index = 15; index < 29; ++index) {
        auto cell = step(*route, index);
        if (!cell)
            continue;
        reused = reused || cell == newest;
        const Look look = lookOf(*cell);
        EXPECT_TRUE(look.lineAbove && look.lineBelow && !look.blue) << index;
    }
    EXPECT_TRUE(reused);
}

// Tests a failed load: the message as a toast over an empty timeline under a filled header; a
// reply that is not a list shows an empty timeline.
TEST_F(OrderRouteTests, FailuresLeaveAnEmptyTimeline)
{
    logReply = StubReply::json(CanonicalReplies::failureEnvelope(2, "订单不存在"));
    auto route = openRoute();
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(route->tableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(route->headerView->OrderNoLabel.lock()->text(), "D100");
    advance(2);

    logReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "list", JSON::array() } })));
    auto other = openRoute();
    EXPECT_EQ(other->tableView->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(visibleToastText());
}

} // namespace
