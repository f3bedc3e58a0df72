#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/AlertWindowInterfaces.h"
#include "app/Class/Alert/MMNavRightMenuWindow.h"
#include "app/Class/Alert/MMRightMenuTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "tests/support/AppHarness.h"
#include "tests/support/QueuedSteps.h"

namespace {

struct MenuAnswer {
    bool picked;
    std::string title;
    int index;
    friend bool operator==(const MenuAnswer&, const MenuAnswer&) = default;
};

std::ostream& operator<<(std::ostream& out, const MenuAnswer& answer)
{
    return out << "(" << answer.picked << ", \"" << answer.title << "\", " << answer.index << ")";
}

const std::vector<MMNavRightMenuView::Row> menuRows = {
    { { "title", "购物车" }, { "image", "car" } },
    { { "title", "我要买" }, { "image", "buy" } },
    { { "title", "我要卖" }, { "image", "sell" } },
    { { "title", "我的KS" }, { "image", "me" } },
    { { "title", "联系客服" }, { "image", "custom_b" } },
};

// The headless app with a key window. The menu blocks in a nested run; each time it has nothing
// left to do, the user's next step is played.
class MenuWindowTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        registerAlertWindowInterfaces();
        driver->makeKeyWindow();
        RunLoop::setIdleInNestedRunHandler([this] { return playNextStep(steps, "a menu"); });
    }
    void TearDown() override
    {
        expectEveryStepPlayed(steps);
        AppHarness::TearDown();
    }

    void then(std::function<void()> step) { steps.push_back(std::move(step)); }

    // Shows the menu and records its answer under `name`, then notes that show() returned.
    std::shared_ptr<MMNavRightMenuWindow> showMenu(const std::string& name)
    {
        auto window = MMNavRightMenuWindow::show(
            [this, name](bool picked, const std::string& title, int index) {
                answers.push_back({ picked, title, index });
                log.push_back(name + " answered");
            },
            menuRows);
        log.push_back(name + " returned");
        return window;
    }

    std::shared_ptr<MMNavRightMenuWindow> frontMenu() const { return driver->find<MMNavRightMenuWindow>(); }

    std::function<void()> tapRow(int row)
    {
        return [this, row] {
            driver->layout();
            auto table = frontMenu()->backView->tableView.lock();
            auto cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
            ASSERT_TRUE(cell);
            EXPECT_TRUE(driver->tap(*cell));
        };
    }
    std::function<void()> tapOutside()
    {
        return [this] {
            driver->layout();
            driver->tap(CGPoint { 30, 400 });
        };
    }

    std::vector<std::string> menuEvents() const { return sdks->log->callsStartingWith("analytics.event"); }

    QueuedSteps steps;
    std::vector<MenuAnswer> answers;
    std::vector<std::string> log;
};

} // namespace

// Tests that a pick ends the wait after reporting the row's title and index, and is counted.
TEST_F(MenuWindowTest, PickReportsTheRowAndCountsIt)
{
    then(tapRow(2));
    auto window = showMenu("menu");
    EXPECT_EQ(answers, (std::vector<MenuAnswer> { { true, "我要卖", 2 } }));
    EXPECT_EQ(log, (std::vector<std::string> { "menu answered", "menu returned" }));
    EXPECT_TRUE(window->isHidden());
    pump();
    const std::string event = R"(analytics.event KS630_More_Menu_Choose {"title":"我要卖"})";
    EXPECT_EQ(menuEvents(), std::vector<std::string> { event });
}

// Tests that a touch outside the menu ends the wait with (false, "", -1) and counts nothing.
TEST_F(MenuWindowTest, TouchOutsideReportsNoPick)
{
    then(tapOutside());
    auto window = showMenu("menu");
    EXPECT_EQ(answers, (std::vector<MenuAnswer> { { false, "", -1 } }));
    EXPECT_TRUE(window->isHidden());
    pump();
    EXPECT_TRUE(menuEvents().empty());
}

// Tests the menu's rows and its place below the navigation bar on both screen heights.
TEST_F(MenuWindowTest, HangsFromTheRightOfTheNavigationBar)
{
    const std::pair<CGSize, CGFloat> screens[] = { { phoneScreen, 55 }, { tallPhoneScreen, 77 } };
    for (const auto& [screen, screenTop] : screens) {
        useScreenSize(screen);
        driver->makeKeyWindow();
        then([this, top = screenTop, width = screen.width] {
            driver->layout();
            auto window = frontMenu();
            ASSERT_TRUE(window);
            EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
            EXPECT_FALSE(window->isKeyWindow());
            EXPECT_EQ(window->backView->frame(), (CGRect { width - 10 - 165, top, 165, 206 }));
            auto table = window->backView->tableView.lock();
            EXPECT_EQ(table->layer().cornerRadius(), 5);
            EXPECT_EQ(table->layer().borderWidth(), 0.5);
            EXPECT_EQ(table->layer().borderColor(), kSeparatorGrayColor());
            for (int row = 0; row < 5; ++row) {
                auto cell = std::dynamic_pointer_cast<MMRightMenuTableViewCell>(
                    table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->frame().size.height, 40);
                EXPECT_EQ(cell->titleLabel.lock()->text(), menuRows[row].at("title"));
            }
        });
        then(tapOutside());
        showMenu("menu");
    }
}

// Tests that timers keep firing while the menu waits, and that a second menu opened meanwhile
// nests inside the first: the second returns first, the first only after its own answer.
TEST_F(MenuWindowTest, WaitsWhileTimersRunAndNests)
{
    DispatchQueue::main().asyncAfter(1, [this] {
        log.push_back("timer");
        showMenu("second");
    });
    then([this] { clock->advance(1); });
    then(tapRow(0));
    then(tapOutside());
    showMenu("first");
    EXPECT_EQ(log, (std::vector<std::string> { "timer", "second answered", "second returned", "first answered",
                                               "first returned" }));
    EXPECT_EQ(answers, (std::vector<MenuAnswer> { { true, "购物车", 0 }, { false, "", -1 } }));
}

// Tests that a missing row key shows an empty title and no icon rather than failing.
TEST_F(MenuWindowTest, RowWithoutKeysShowsNothingForThem)
{
    then([this] {
        driver->layout();
        auto table = frontMenu()->backView->tableView.lock();
        auto cell = std::dynamic_pointer_cast<MMRightMenuTableViewCell>(
            table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel.lock()->text(), "");
        EXPECT_FALSE(cell->iconImageView.lock()->image());
    });
    then(tapRow(0));
    MMNavRightMenuWindow::show([this](bool picked, const std::string& title, int index) {
        answers.push_back({ picked, title, index });
    }, { {} });
    EXPECT_EQ(answers, (std::vector<MenuAnswer> { { true, "", 0 } }));
}
