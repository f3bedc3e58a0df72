#pragma once

#include "platform/foundation/Date.h"
#include "platform/ui/UIControl.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class DatePickerWheels;
class UIPickerView;

enum class UIDatePickerMode { Time, Date, DateAndTime, CountDownTimer };

// Picks a day on three wheels: year, month and day (titled "2018年", "1月", "2日"). The date is
// kept within minimumDate and maximumDate (none: no limit; the year wheel then runs 1900 to 2100)
// and keeps its time of day. A user's turn of a wheel changes the date and sends ValueChanged;
// setting the date or its limits from code sends nothing. Only the date mode is drawn; the mode
// and the locale are recorded.
class UIDatePicker : public UIControl {
public:
    static std::shared_ptr<UIDatePicker> create(const CGRect& frame = {0, 0, 320, 216});
    explicit UIDatePicker(const CGRect& frame = {0, 0, 320, 216});
    ~UIDatePicker() override;

    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
    const std::string& locale() const { return locale_; }
    void setLocale(const std::string& identifier) { locale_ = identifier; }

    Date date() const { return date_; }
    void setDate(const Date& date, bool animated = false);
    std::optional<Date> minimumDate() const { return minimumDate_; }
    void setMinimumDate(const std::optional<Date>& date);
    std::optional<Date> maximumDate() const { return maximumDate_; }
    void setMaximumDate(const std::optional<Date>& date);

    // The wheels, for drivers that turn them as a user would.
    UIPickerView& pickerView() const { return *picker_; }
    // The rows of the year, month and day wheels that show a date's day.
    std::array<int, 3> wheelRowsForDate(const Date& date) const;

    void layoutSubviews() override;
    void didCreate() override { attachPicker(); }
    void didMoveToSuperview() override { attachPicker(); }

private:
    // A view cannot adopt subviews in its constructor; the wheels join it once it is shared.
    void attachPicker();
    Date clamped(const Date& date) const;
    void updateYearRange();
    void showDate();
    void userDidTurnWheels();

    UIDatePickerMode mode_ = UIDatePickerMode::DateAndTime;
    std::string locale_;
    Date date_;
    std::optional<Date> minimumDate_;
    std::optional<Date> maximumDate_;
    std::shared_ptr<DatePickerWheels> wheels_;
    std::shared_ptr<UIPickerView> picker_;
};
