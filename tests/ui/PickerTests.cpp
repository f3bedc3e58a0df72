#include "ListTestSupport.h"

#include "platform/foundation/Date.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIPickerView.h"

using namespace ListTestSupport;

namespace {

// Two wheels of titled rows that write down the user's choices.
class Choices : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    std::vector<std::pair<int, int>> chosen;
    int numberOfComponentsInPickerView(UIPickerView&) override { return 2; }
    int pickerViewNumberOfRowsInComponent(UIPickerView&, int component) override { return component == 0 ? 10 : 3; }
    std::string pickerViewTitleForRow(UIPickerView&, int row, int component) override
    {
        return std::to_string(component) + "-" + std::to_string(row);
    }
    void pickerViewDidSelectRow(UIPickerView&, int row, int component) override { chosen.push_back({row, component}); }
};

using PickerTests = ListTest;

// Tests that the user's turns of a wheel select rows and are reported once each, while selectRow
// from code is clamped and reported to nobody.
TEST_F(PickerTests, UserTurnsAreReportedAndCodeSelectionIsNot)
{
    auto choices = std::make_shared<Choices>();
    auto picker = UIPickerView::create({0, 400, 375, 216});
    picker->setDataSource(choices);
    picker->setDelegate(choices);
    window->addSubview(picker);

    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    ASSERT_TRUE(driver.selectPickerRow(*picker, 7, 0));
    ASSERT_TRUE(driver.selectPickerRow(*picker, 2, 1));
    EXPECT_EQ(choices->chosen, (std::vector<std::pair<int, int>>{{7, 0}, {2, 1}}));

    // A tap on the row just below the band turns the wheel by one.
    const CGRect column = picker->rectForComponent(0);
    driver.tap(picker->convertPointToScreen({column.midX(), column.midY() + UIPickerView::rowHeight}));
    EXPECT_EQ(picker->selectedRowInComponent(0), 8);

    choices->chosen.clear();
    picker->selectRow(50, 0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 9);
    EXPECT_TRUE(choices->chosen.empty());
    EXPECT_FALSE(driver.selectPickerRow(*picker, 3, 5));
}

Date day(const char* text) { return *Date::parse(text, "yyyy-MM-dd HH:mm"); }

// Tests that turning a date picker's wheels changes the date (keeping its time of day) and sends
// ValueChanged, while dates from code and the limits clamp it silently.
TEST_F(PickerTests, DatePickerFollowsTheWheelsWithinItsLimits)
{
    auto picker = UIDatePicker::create({0, 400, 375, 216});
    picker->setDatePickerMode(UIDatePickerMode::Date);
    picker->setMinimumDate(day("2017-03-15 00:00"));
    picker->setMaximumDate(day("2018-12-31 23:59"));
    picker->setDate(day("2018-05-31 09:30"));
    window->addSubview(picker);
    int changes = 0;
    picker->addTarget(UIControlEvents::ValueChanged, [&] { ++changes; });

    // 2017-05-31, then 2017-06-30 (June has no 31st), then 2017-06-02.
    ASSERT_TRUE(driver.pickDate(*picker, day("2017-06-02 00:00")));
    EXPECT_EQ(picker->date(), day("2017-06-02 09:30"));
    EXPECT_EQ(changes, 3);

    // February has no 31st: the day wheel stops at the month's last day.
    picker->setDate(day("2018-01-31 09:30"));
    ASSERT_TRUE(driver.selectPickerRow(picker->pickerView(), 1, 1));
    EXPECT_EQ(picker->date(), day("2018-02-28 09:30"));
    EXPECT_EQ(picker->pickerView().numberOfRowsInComponent(2), 28);

    // Turning to a day before the minimum stops at the minimum: the wheel turns back to March.
    picker->setDate(day("2017-04-01 09:30"));
    EXPECT_FALSE(driver.selectPickerRow(picker->pickerView(), 1, 1));
    EXPECT_EQ(picker->date(), day("2017-03-15 00:00"));
    EXPECT_EQ(picker->pickerView().selectedRowInComponent(1), 2);

    changes = 0;
    picker->setDate(day("2030-01-01 00:00"));
    EXPECT_EQ(picker->date(), day("2018-12-31 23:59"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(picker->pickerView().numberOfRowsInComponent(0), 2);
}

} // namespace
