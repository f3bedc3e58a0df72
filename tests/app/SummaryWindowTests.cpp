#include <memory>
#include <string>

#include "app/Class/Alert/MoneyList/MMSummaryView.h"
#include "app/Class/Alert/MoneyList/MMSummaryViewCell.h"
#include "app/Class/Alert/MoneyList/MMSummaryWindow.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UILabel.h"
#include "tests/support/AppHarness.h"

namespace {

JSON summaryRow(const std::string& name, const std::string& sign, const JSON& amount)
{
    JSON row = JSON::object({ { "typeName", name }, { "moneyOperateStr", sign } });
    row.set("sumMoney", amount);
    return row;
}

class SummaryWindowTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        driver->makeKeyWindow();
    }

    std::shared_ptr<MMSummaryWindow> open(const JSON& rows)
    {
        auto window = MMSummaryWindow::show(rows, [this] { ++hidden; });
        pump();
        return window;
    }

    std::shared_ptr<MMSummaryViewCell> cell(MMSummaryWindow& window, int row)
    {
        return std::dynamic_pointer_cast<MMSummaryViewCell>(
            window.tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    int hidden = 0;
};

const JSON threeRows = JSON::array({
    summaryRow("充值", "+", 1200),
    summaryRow("购买", "-", "35.5"),
    summaryRow("出售", "+", JSON()),
});

// Tests the layout: three rows make a white list of 135 points hanging from the undimmed strip
// (179 points, 203 on a screen with a home indicator), with the dimming below it.
TEST_F(SummaryWindowTests, ListHangsBelowTheUndimmedStrip)
{
    auto window = open(threeRows);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
    EXPECT_EQ(window->backgroundColor(), UIColor::clear());
    EXPECT_EQ(window->tableView->frame(), (CGRect { 0, 179, 375, 135 }));
    EXPECT_EQ(window->tableView->backgroundColor(), UIColor::white());
    EXPECT_FALSE(window->tableView->bounces());
    window->setHidden(true);

    useScreenSize(tallPhoneScreen);
    driver->makeKeyWindow();
    auto tall = open(threeRows);
    EXPECT_EQ(tall->tableView->frame(), (CGRect { 0, 203, 375, 135 }));
}

// Tests the rows: the sign before the exact amount with two decimals, green for "+" and orange for
// any other sign; a missing amount shows 0.00 and half a cent rounds up.
TEST_F(SummaryWindowTests, RowsShowSignedAmountsInTheirColours)
{
    JSON rows = threeRows;
    rows.append(summaryRow("提现", "", 0.005));
    auto window = open(rows);
    struct Expected {
        const char* title;
        const char* amount;
        UIColor colour;
    };
    const Expected expected[] = {
        { "充值", "+1200.00", kIncomeGreenColor() },
        { "购买", "-35.50", kExpenseOrangeColor() },
        { "出售", "+0.00", kIncomeGreenColor() },
        { "提现", "0.01", kExpenseOrangeColor() },
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        auto shown = cell(*window, row);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->titleLabel.lock()->text(), expected[row].title);
        EXPECT_EQ(shown->contentLabel.lock()->text(), expected[row].amount);
        EXPECT_EQ(shown->contentLabel.lock()->textColor(), expected[row].colour);
    }
}

// Tests closing: a touch on the list leaves the window open; a touch on the undimmed strip or on
// the dimming hides it and calls hidCall once.
TEST_F(SummaryWindowTests, TouchOutsideTheListCloses)
{
    for (CGPoint outside : { CGPoint { 100, 60 }, CGPoint { 100, 500 } }) {
        hidden = 0;
        auto window = open(threeRows);
        driver->tap(CGPoint { 100, 200 });
        pump();
        EXPECT_FALSE(window->isHidden());
        driver->tap(outside);
        pump();
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(hidden, 1);
    }
}

// Tests more rows than fit: the list stops at the bottom of the screen and scrolls.
TEST_F(SummaryWindowTests, LongListStopsAtTheBottom)
{
    JSON rows = JSON::array();
    for (int index = 0; index < 20; ++index)
        rows.append(summaryRow("类型" + std::to_string(index), "+", index));
    auto window = open(rows);
    EXPECT_EQ(window->tableView->frame(), (CGRect { 0, 179, 375, 667 - 179 }));
    EXPECT_EQ(window->tableView->contentSize().height, 20 * 45);
}

} // namespace
