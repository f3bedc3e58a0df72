#include "platform/ui/DatePickerWheels.h"

#include "platform/ui/UIPickerView.h"

#include <algorithm>
#include <cstdio>

namespace {

enum Wheel { YearWheel = 0, MonthWheel = 1, DayWheel = 2 };

std::string dayText(const DatePickerWheels::Day& day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

} // namespace

void DatePickerWheels::setYearRange(int first, int last)
{
    firstYear_ = first;
    lastYear_ = std::max(first, last);
}

std::array<int, 3> DatePickerWheels::rowsForDay(const Day& day) const
{
    return {day.year - firstYear_, day.month - 1, day.day - 1};
}

void DatePickerWheels::showMonth(int year, int month) { shownDays_ = daysInMonth(year, month); }

DatePickerWheels::Day DatePickerWheels::dayFromWheels(UIPickerView& picker) const
{
    Day day{firstYear_ + picker.selectedRowInComponent(YearWheel), picker.selectedRowInComponent(MonthWheel) + 1,
            picker.selectedRowInComponent(DayWheel) + 1};
    day.month = std::clamp(day.month, 1, 12);
    day.day = std::clamp(day.day, 1, daysInMonth(day.year, day.month));
    return day;
}

DatePickerWheels::Day DatePickerWheels::dayOf(const Date& date)
{
    Day day{1970, 1, 1};
    std::sscanf(date.format("yyyy-MM-dd").c_str(), "%d-%d-%d", &day.year, &day.month, &day.day);
    return day;
}

std::optional<Date> DatePickerWheels::dateOf(const Day& day, double secondsIntoDay)
{
    const auto midnight = Date::parse(dayText(day), "yyyy-MM-dd");
    if (!midnight)
        return std::nullopt;
    return midnight->addingTimeInterval(secondsIntoDay);
}

int DatePickerWheels::daysInMonth(int year, int month)
{
    for (int day = 31; day > 28; --day)
        if (Date::parse(dayText({year, month, day}), "yyyy-MM-dd"))
            return day;
    return 28;
}

int DatePickerWheels::numberOfComponentsInPickerView(UIPickerView&) { return 3; }

int DatePickerWheels::pickerViewNumberOfRowsInComponent(UIPickerView&, int component)
{
    switch (component) {
    case YearWheel:
        return lastYear_ - firstYear_ + 1;
    case MonthWheel:
        return 12;
    case DayWheel:
        return shownDays_;
    default:
        return 0;
    }
}

std::string DatePickerWheels::pickerViewTitleForRow(UIPickerView&, int row, int component)
{
    switch (component) {
    case YearWheel:
        return std::to_string(firstYear_ + row) + "年";
    case MonthWheel:
        return std::to_string(row + 1) + "月";
    case DayWheel:
        return std::to_string(row + 1) + "日";
    default:
        return {};
    }
}

void DatePickerWheels::pickerViewDidSelectRow(UIPickerView& pickerView, int, int)
{
    if (userDidTurn_)
        userDidTurn_(pickerView);
}
