#include <optional>
#include <string>
#include <vector>

#include "app/Expand/DateHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIImage.h"
#include "tests/app/MoneyListTestCase.h"

namespace {

// What a date-range window reported to its opener.
struct RangeReport {
    std::vector<std::string> ranges;
    int hidden = 0;
};

class DateRangeWindowTests : public MoneyListTestCase {
protected:
    // A window whose closures record into `report`.
    std::shared_ptr<MMMoneyListFilterWindow> openRecordingWindow()
    {
        auto window = openFilterWindow();
        window->hidCall = [this] { ++report.hidden; };
        window->callBack = [this](const std::string& start, const std::string& end, const std::string& days, int flag) {
            report.ranges.push_back(start + " " + end + " " + days + " " + std::to_string(flag));
        };
        return window;
    }

    void confirm(MMMoneyListFilterWindow& window)
    {
        ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
        pump();
        (void)window;
    }

    static std::string dayText(const std::optional<Date>& date) { return date ? formatDate("/", *date) : "none"; }

    RangeReport report;
};

// Tests the window as it opens: dimmed over everything, one month back to today on the day
// buttons, "一个月" on the period button, and a confirmation at once hands back those days with
// "-", their day count and no history flag, without calling hidCall.
TEST_F(DateRangeWindowTests, OpensOnTheLastMonthAndConfirmsIt)
{
    auto window = openRecordingWindow();
    EXPECT_FALSE(window->isHidden());
    EXPECT_FALSE(window->isKeyWindow());
    EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
    EXPECT_EQ(window->backgroundColor(), UIColor::black().withAlphaComponent(0.5));
    auto& panel = *window->filterView;
    EXPECT_EQ(panel.frame(), (CGRect { 0, 367, 375, 300 }));
    EXPECT_EQ(titleOf(panel.startButton), "2018/01/05");
    EXPECT_EQ(titleOf(panel.endButton), "2018/02/05");
    EXPECT_EQ(titleOf(panel.moneyButton), "一个月");
    EXPECT_EQ(panel.dataPicker.lock()->locale(), "zh");

    confirm(*window);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(report.ranges, std::vector<std::string> { "2018-01-05 2018-02-05 31天 0" });
    EXPECT_EQ(report.hidden, 0);
}

// Tests each preset chosen through the time-range window: its days, history flag and picker
// limits; "半年前" is the history range, and a later preset clears the flag and the open limit.
TEST_F(DateRangeWindowTests, PresetsSetTheirRangesFlagAndPickerLimits)
{
    struct Case {
        const char* title;
        const char* start;
        const char* end;
        int flag;
        const char* pickerMinimum;
        const char* pickerMaximum;
        const char* reported;
    };
    const Case cases[] = {
        { "半年前", "2017/02/05", "2017/08/05", 1, "none", "2017/08/05", "2017-02-05 2017-08-05 181天 1" },
        { "三个月", "2017/11/05", "2018/02/05", 0, "2017/08/05", "2018/02/05", "2017-11-05 2018-02-05 92天 0" },
        { "半年内", "2017/08/05", "2018/02/05", 0, "2017/08/05", "2018/02/05", "2017-08-05 2018-02-05 184天 0" },
        { "一个月", "2018/01/05", "2018/02/05", 0, "2017/08/05", "2018/02/05", "2018-01-05 2018-02-05 31天 0" },
    };
    auto window = openRecordingWindow();
    auto& panel = *window->filterView;
    for (const auto& preset : cases) {
        SCOPED_TRACE(preset.title);
        choosePreset(*window, preset.title);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(titleOf(panel.moneyButton), preset.title);
        EXPECT_EQ(titleOf(panel.startButton), preset.start);
        EXPECT_EQ(titleOf(panel.endButton), preset.end);
        EXPECT_EQ(window->isHistory, preset.flag);
        auto picker = panel.dataPicker.lock();
        EXPECT_EQ(dayText(picker->minimumDate()), preset.pickerMinimum);
        EXPECT_EQ(dayText(picker->maximumDate()), preset.pickerMaximum);
    }
    // Each confirmation of a fresh window reports the preset's range.
    for (const auto& preset : cases) {
        SCOPED_TRACE(preset.title);
        report = {};
        auto fresh = openRecordingWindow();
        choosePreset(*fresh, preset.title);
        confirm(*fresh);
        EXPECT_EQ(report.ranges, std::vector<std::string> { preset.reported });
    }
}

// Tests the picker: with neither day button chosen it edits the end day; after a tap on the start
// button (now the selected one, underlined in blue) it edits the start day.
TEST_F(DateRangeWindowTests, PickerEditsTheSelectedEnd)
{
    auto window = openRecordingWindow();
    auto& panel = *window->filterView;
    auto picker = panel.dataPicker.lock();
    ASSERT_TRUE(driver->pickDate(*picker, Date(today - 3 * day)));
    EXPECT_EQ(titleOf(panel.endButton), "2018/02/02");
    EXPECT_EQ(titleOf(panel.startButton), "2018/01/05");

    ASSERT_TRUE(driver->tap(*panel.startButton.lock()));
    EXPECT_FALSE(panel.startButton.lock()->isEnabled());
    EXPECT_TRUE(panel.endButton.lock()->isEnabled());
    EXPECT_EQ(panel.startLine.lock()->backgroundColor(), kThemeBlueColor());
    EXPECT_EQ(panel.endLine.lock()->backgroundColor(), kTextLightColor());
    ASSERT_TRUE(driver->pickDate(*picker, Date(today - 10 * day)));
    EXPECT_EQ(titleOf(panel.startButton), "2018/01/26");
    EXPECT_EQ(titleOf(panel.endButton), "2018/02/02");

    ASSERT_TRUE(driver->tap(*panel.endButton.lock()));
    EXPECT_TRUE(panel.startButton.lock()->isEnabled());
    EXPECT_EQ(panel.startLine.lock()->backgroundColor(), kTextLightColor());
    EXPECT_EQ(panel.endLine.lock()->backgroundColor(), kThemeBlueColor());
    confirm(*window);
    EXPECT_EQ(report.ranges, std::vector<std::string> { "2018-01-26 2018-02-02 7天 0" });
}

// Tests the order check by calendar day: the same day is 0 days; a start on a later day is refused
// with a message and the window stays open, also when less than 24 hours lie between the two
// moments (which a count of whole days would have let through).
TEST_F(DateRangeWindowTests, StartOnALaterDayIsRefused)
{
    struct Case {
        double start;
        double end;
        const char* reported; // empty: refused
    };
    const double midnight = today - 10.5 * 60 * 60;
    const Case cases[] = {
        { today, today, "2018-02-05 2018-02-05 0天 0" },
        { midnight + 23 * 60 * 60, today, "2018-02-05 2018-02-05 0天 0" },
        { today + day, today, "" },
        { midnight + day + 30 * 60, midnight + day - 30 * 60, "" },
        { midnight + day - 30 * 60, midnight + day + 30 * 60, "2018-02-05 2018-02-06 0天 0" },
    };
    for (const auto& range : cases) {
        SCOPED_TRACE(formatDate("-", Date(range.start)) + " " + formatDate("-", Date(range.end)));
        report = {};
        auto window = openRecordingWindow();
        window->minDate = Date(range.start);
        window->maxDate = Date(range.end);
        confirm(*window);
        if (*range.reported) {
            EXPECT_EQ(report.ranges, std::vector<std::string> { range.reported });
            EXPECT_TRUE(window->isHidden());
        } else {
            EXPECT_TRUE(report.ranges.empty());
            EXPECT_FALSE(window->isHidden());
            EXPECT_EQ(hudsOn(*window).size(), 1u);
            EXPECT_EQ(visibleToastText(), "开始时间必须小于或等于结束时间");
            window->setHidden(true);
            advance(2);
        }
        EXPECT_EQ(report.hidden, 0);
    }
}

// Tests closing without a range: a touch above the panel and the cancel button each hide the
// window and call hidCall once; a touch inside the panel leaves it open.
TEST_F(DateRangeWindowTests, ClosingWithoutARange)
{
    auto window = openRecordingWindow();
    driver->tap(CGPoint { 180, 400 });
    pump();
    EXPECT_FALSE(window->isHidden());
    driver->tap(CGPoint { 180, 100 });
    pump();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(report.hidden, 1);

    auto second = openRecordingWindow();
    ASSERT_TRUE(driver->tap(*driver->findByText("取消")));
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(report.hidden, 2);
    EXPECT_TRUE(report.ranges.empty());
}

// Tests a window whose panel file is missing or of another class: only the dimming shows, and a
// touch anywhere closes it with hidCall.
TEST_F(DateRangeWindowTests, WithoutItsPanelATouchCloses)
{
    InterfaceRegistry::shared().registerInterface(MMMoneyListFilterView::interfaceName,
        [](const std::shared_ptr<UIResponder>&) { return InterfaceRegistry::Objects { UIView::create() }; });
    auto window = openRecordingWindow();
    EXPECT_FALSE(window->filterView);
    EXPECT_FALSE(window->isHidden());
    driver->tap(CGPoint { 180, 600 });
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(report.hidden, 1);
}

// Tests the day counts behind the window: whole days toward zero, calendar days by date.
TEST(DayCountTests, WholeAndCalendarDays)
{
    ScopedEnvironmentVariable chinaTime("TZ", std::string("CST-8"));
    const double noon = 1'517'803'200.0; // 2018-02-05 12:00 +08:00
    const double hour = 60 * 60;
    struct Case {
        double from;
        double to;
        int whole;
        int calendar;
    };
    const Case cases[] = {
        { noon, noon, 0, 0 },
        { noon, noon + 11 * hour, 0, 0 },
        { noon, noon + 13 * hour, 0, 1 },
        { noon, noon + 24 * hour, 1, 1 },
        { noon, noon + 31 * 24 * hour, 31, 31 },
        { noon, noon - 13 * hour, 0, -1 },
        { noon, noon - 37 * hour, -1, -2 },
    };
    for (const auto& gap : cases) {
        SCOPED_TRACE((gap.to - gap.from) / hour);
        EXPECT_EQ(wholeDaysBetween(Date(gap.from), Date(gap.to)), gap.whole);
        EXPECT_EQ(calendarDaysBetween(Date(gap.from), Date(gap.to)), gap.calendar);
    }
}

class TimeRangeWindowTests : public MoneyListTestCase {
protected:
    std::vector<std::string> picks;

    MMMoneyListButtonWindow::CallBack recordPick()
    {
        return [this](int offset, const std::string& title) { picks.push_back(std::to_string(offset) + " " + title); };
    }

    std::vector<std::string> titles(const MMMoneyListButtonView& view)
    {
        return { titleOf(view.b1), titleOf(view.b2), titleOf(view.b3), titleOf(view.b4) };
    }
};

// Tests the order of the choices: the current period first with its marker, then the others in
// list order; a pick hides the window and reports before show() returns.
TEST_F(TimeRangeWindowTests, CurrentPeriodFirstAndAPickReports)
{
    std::vector<std::string> seen;
    then([&] {
        driver->layout();
        auto window = buttonWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
        EXPECT_EQ(window->backgroundColor(), UIColor::clear());
        seen = titles(*window->backView);
        EXPECT_EQ(window->backView->b1.lock()->imageForState(UIControlState::Normal), UIImage::named("money-s"));
        ASSERT_TRUE(driver->tap(*window->backView->b4.lock()));
        picks.push_back("tapped");
    });
    auto window = MMMoneyListButtonWindow::show("三个月", recordPick());
    picks.push_back("returned");
    EXPECT_EQ(seen, (std::vector<std::string> { "三个月", "一个月", "半年内", "半年前" }));
    EXPECT_EQ(picks, (std::vector<std::string> { "-36 半年前", "tapped", "returned" }));
    EXPECT_TRUE(window->isHidden());

    then(pickPreset("半年前"));
    MMMoneyListButtonWindow::show("半年前", recordPick());
    EXPECT_EQ(picks.back(), "-36 半年前");
}

// Tests a touch outside the panel: the window hides and show() returns without a report.
TEST_F(TimeRangeWindowTests, OutsideTouchReturnsWithoutAChoice)
{
    then([&] {
        driver->layout();
        driver->tap(CGPoint { 300, 200 });
    });
    auto window = MMMoneyListButtonWindow::show("一个月", recordPick());
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(picks.empty());
}

// Tests a title that is not a period: the buttons keep the file's titles without the marker, and
// a tapped button still reports its preset.
TEST_F(TimeRangeWindowTests, UnknownTitleKeepsTheFileTitles)
{
    std::vector<std::string> seen;
    then([&] {
        driver->layout();
        auto window = buttonWindow();
        seen = titles(*window->backView);
        EXPECT_FALSE(window->backView->b1.lock()->imageForState(UIControlState::Normal));
        ASSERT_TRUE(driver->tap(*window->backView->b2.lock()));
    });
    MMMoneyListButtonWindow::show("两年", recordPick());
    EXPECT_EQ(seen, (std::vector<std::string> { "一个月", "三个月", "半年内", "半年前" }));
    EXPECT_EQ(picks, std::vector<std::string> { "-3 三个月" });
}

// Tests that the wait keeps the app running: a timer due while the window is open fires inside
// the wait, before the user's pick ends it.
TEST_F(TimeRangeWindowTests, TimersRunWhileItWaits)
{
    bool fired = false;
    DispatchQueue::main().asyncAfter(1.0, [&] { fired = true; });
    then([&] {
        advance(1.5);
        EXPECT_TRUE(fired);
        driver->layout();
        ASSERT_TRUE(driver->tap(*buttonWindow()->backView->b1.lock()));
    });
    MMMoneyListButtonWindow::show("半年内", recordPick());
    EXPECT_EQ(picks, std::vector<std::string> { "-6 半年内" });
}

} // namespace
