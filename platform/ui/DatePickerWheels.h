#pragma once

#include "platform/foundation/Date.h"
#include "platform/ui/UIPickerViewDataSource.h"
#include "platform/ui/UIPickerViewDelegate.h"

#include <array>
#include <functional>

// The year, month and day wheels of a date picker: their rows and titles, the rows that show a
// date, and the date that the user's wheels show (the day kept within its month).
class DatePickerWheels : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    struct Day {
        int year;
        int month;
        int day;
    };

    explicit DatePickerWheels(std::function<void(UIPickerView&)> userDidTurn) : userDidTurn_(std::move(userDidTurn)) {}

    void setYearRange(int first, int last);
    // Rows for the year, month and day of a date (the day wheel must show that month's days).
    std::array<int, 3> rowsForDay(const Day& day) const;
    void showMonth(int year, int month);
    // The day the picker's wheels show now.
    Day dayFromWheels(UIPickerView& picker) const;

    static Day dayOf(const Date& date);
    // The date of a day at a time of day (seconds after midnight); none when the day does not exist.
    static std::optional<Date> dateOf(const Day& day, double secondsIntoDay);
    static int daysInMonth(int year, int month);

    int numberOfComponentsInPickerView(UIPickerView& pickerView) override;
    int pickerViewNumberOfRowsInComponent(UIPickerView& pickerView, int component) override;
    std::string pickerViewTitleForRow(UIPickerView& pickerView, int row, int component) override;
    void pickerViewDidSelectRow(UIPickerView& pickerView, int row, int component) override;

private:
    std::function<void(UIPickerView&)> userDidTurn_;
    int firstYear_ = 1900;
    int lastYear_ = 2100;
    int shownDays_ = 31;
};
