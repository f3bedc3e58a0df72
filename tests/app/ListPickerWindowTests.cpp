#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Alert/AlertWindowInterfaces.h"
#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/AppHarness.h"

namespace {

struct PickAnswer {
    bool picked;
    JSON row;
};

JSON option(const std::string& id, const std::string& name)
{
    return JSON::object({ { "id", JSON(id) }, { "name", JSON(name) } });
}

class ListPickerWindowTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        registerAlertWindowInterfaces();
        driver->makeKeyWindow();
    }

    std::shared_ptr<MMProductListAlertWindow> show(const JSON& shownRows, const JSON& defaultRow, bool dimmed)
    {
        auto window = MMProductListAlertWindow::show(
            [this](bool picked, const JSON& row) { answers.push_back({ picked, row }); }, shownRows, defaultRow, dimmed);
        driver->layout();
        return window;
    }

    static std::shared_ptr<UITableView> tableOf(const MMProductListAlertWindow& window)
    {
        return window.backView->tableView.lock();
    }

    static std::shared_ptr<MMProductListTableViewCell> cellAt(const MMProductListAlertWindow& window, int row)
    {
        return std::dynamic_pointer_cast<MMProductListTableViewCell>(
            tableOf(window)->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }

    const JSON rows
        = JSON::array({ option("1", "综合排序"), option("2", "价格从低到高"), option("3", "价格从高到低") });
    std::vector<PickAnswer> answers;
};

} // namespace

// Tests where the undimmed list hangs on both screen heights, and that its table is rows × 45 high.
TEST_F(ListPickerWindowTest, UndimmedListHangsBelowTheFilterBar)
{
    const std::pair<CGSize, CGFloat> screens[] = { { phoneScreen, 109 }, { tallPhoneScreen, 133 } };
    for (const auto& [screen, top] : screens) {
        useScreenSize(screen);
        driver->makeKeyWindow();
        auto window = show(rows, option("1", "综合排序"), false);
        EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
        EXPECT_FALSE(window->isHidden());
        EXPECT_FALSE(window->isKeyWindow());
        EXPECT_FALSE(window->backgroundColor().has_value());
        EXPECT_EQ(window->backView->frame(), (CGRect { 0, top, screen.width, screen.height - top }));
        EXPECT_EQ(tableOf(*window)->frame().size.height, 3 * 45);
        EXPECT_EQ(window->backView->tableHeight.lock()->constant(), 3 * 45);
        EXPECT_FALSE(tableOf(*window)->bounces());
        window->setHidden(true);
    }
}

// Tests that the dimmed panel starts at 30% of the screen height over a dark veil.
TEST_F(ListPickerWindowTest, DimmedPanelStartsAtThirtyPercent)
{
    for (CGSize screen : { phoneScreen, tallPhoneScreen }) {
        useScreenSize(screen);
        driver->makeKeyWindow();
        auto window = show(rows, JSON::null(), true);
        EXPECT_NEAR(window->backView->frame().origin.y, screen.height * 0.3, 0.01);
        EXPECT_EQ(window->backgroundColor(), UIColor(0, 0, 0, 0.5));
        EXPECT_EQ(window->backView->backgroundColor(), UIColor::white());
        window->setHidden(true);
    }
}

// Tests that only the row named like the current choice is marked and titled in the theme colour.
TEST_F(ListPickerWindowTest, MarksTheRowNamedLikeTheCurrentChoice)
{
    auto window = show(rows, option("x", "价格从低到高"), false);
    for (int row = 0; row < 3; ++row) {
        auto cell = cellAt(*window, row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel.lock()->text(), rows[row]["name"].stringValue());
        EXPECT_EQ(cell->isSelectImageVieiw.lock()->isHidden(), row != 1) << row;
        EXPECT_EQ(cell->titleLabel.lock()->textColor() == kThemeBlueColor(), row == 1) << row;
    }
    window->setHidden(true);

    auto unmatched = show(rows, option("9", "不存在"), false);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(cellAt(*unmatched, row)->isSelectImageVieiw.lock()->isHidden()) << row;
}

// Tests the answers of picks: a new row is (true, row), the current choice again is (false, null),
// and a default that equals no row makes every pick a new one.
TEST_F(ListPickerWindowTest, PickReportsTheRowUnlessItIsTheCurrentChoice)
{
    struct PickCase {
        JSON defaultRow;
        int tapped;
        bool picked;
    };
    const PickCase cases[] = {
        { rows[0], 2, true },
        { rows[0], 0, false },
        { option("1", "另一个名字"), 0, true },
        { JSON::null(), 1, true },
    };
    for (const auto& pick : cases) {
        answers.clear();
        auto window = show(rows, pick.defaultRow, false);
        ASSERT_TRUE(driver->tap(*cellAt(*window, pick.tapped)));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].picked, pick.picked) << pick.tapped;
        EXPECT_EQ(answers[0].row, pick.picked ? rows[pick.tapped] : JSON::null());
        EXPECT_TRUE(window->isHidden());
    }
}

// Tests that a touch outside the table closes with (false, null), also on the list view below a short
// table, while a touch on a row does not count as outside.
TEST_F(ListPickerWindowTest, TouchOutsideTheTableCloses)
{
    for (CGPoint outside : { CGPoint { 200, 50 }, CGPoint { 200, 109 + 3 * 45 + 100 } }) {
        answers.clear();
        auto window = show(rows, rows[0], false);
        driver->tap(outside);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].picked);
        EXPECT_TRUE(answers[0].row.isNull());
        EXPECT_TRUE(window->isHidden());
        driver->tap(outside);
        EXPECT_EQ(answers.size(), 1u);
    }
}

// Tests that an empty list has a table of height 0, so that any touch closes the window.
TEST_F(ListPickerWindowTest, EmptyListClosesOnAnyTouch)
{
    auto window = show(JSON::array(), JSON::null(), true);
    EXPECT_EQ(tableOf(*window)->frame().size.height, 0);
    driver->tap(CGPoint { 187, 300 });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].picked);
    EXPECT_TRUE(window->isHidden());
}

// Tests that a selection reported for a row the list no longer holds is ignored.
TEST_F(ListPickerWindowTest, IgnoresASelectionBeyondTheRows)
{
    auto window = show(rows, JSON::null(), false);
    window->backView->data = JSON::array({ rows[0] });
    window->backView->tableViewDidSelectRowAtIndexPath(*tableOf(*window), IndexPath::forRow(2, 0));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(window->isHidden());
}
