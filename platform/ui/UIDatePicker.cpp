#include "platform/ui/UIDatePicker.h"

#include "platform/ui/DatePickerWheels.h"
#include "platform/ui/UIPickerView.h"

#include <algorithm>

namespace {

constexpr int firstYearWithoutLimit = 1900;
constexpr int lastYearWithoutLimit = 2100;

} // namespace

std::shared_ptr<UIDatePicker> UIDatePicker::create(const CGRect& frame) { return UIView::make<UIDatePicker>(frame); }

UIDatePicker::UIDatePicker(const CGRect& frame)
    : UIControl(frame), date_(Date::now()),
      wheels_(std::make_shared<DatePickerWheels>([this](UIPickerView&) { userDidTurnWheels(); })),
      picker_(UIPickerView::create(bounds()))
{
    setBackgroundColor(UIColor::white());
    picker_->setDataSource(wheels_);
    picker_->setDelegate(wheels_);
    updateYearRange();
    showDate();
}

UIDatePicker::~UIDatePicker() = default;

Date UIDatePicker::clamped(const Date& date) const
{
    Date result = date;
    if (minimumDate_ && result < *minimumDate_)
        result = *minimumDate_;
    if (maximumDate_ && result > *maximumDate_)
        result = *maximumDate_;
    return result;
}

void UIDatePicker::setDate(const Date& date, bool)
{
    date_ = clamped(date);
    showDate();
}

void UIDatePicker::setMinimumDate(const std::optional<Date>& date)
{
    minimumDate_ = date;
    updateYearRange();
    setDate(date_);
}

void UIDatePicker::setMaximumDate(const std::optional<Date>& date)
{
    maximumDate_ = date;
    updateYearRange();
    setDate(date_);
}

void UIDatePicker::updateYearRange()
{
    const int first = minimumDate_ ? DatePickerWheels::dayOf(*minimumDate_).year : firstYearWithoutLimit;
    const int last = maximumDate_ ? DatePickerWheels::dayOf(*maximumDate_).year : lastYearWithoutLimit;
    wheels_->setYearRange(first, std::max(first, last));
}

std::array<int, 3> UIDatePicker::wheelRowsForDate(const Date& date) const
{
    return wheels_->rowsForDay(DatePickerWheels::dayOf(clamped(date)));
}

void UIDatePicker::showDate()
{
    const auto day = DatePickerWheels::dayOf(date_);
    wheels_->showMonth(day.year, day.month);
    picker_->reloadAllComponents();
    const auto rows = wheels_->rowsForDay(day);
    for (int component = 0; component < 3; ++component)
        picker_->selectRow(rows[static_cast<std::size_t>(component)], component);
}

void UIDatePicker::userDidTurnWheels()
{
    const auto day = wheels_->dayFromWheels(*picker_);
    const double timeOfDay = date_.timeIntervalSince1970() - date_.startOfDay().timeIntervalSince1970();
    const auto picked = DatePickerWheels::dateOf(day, timeOfDay);
    if (!picked)
        return;
    const Date previous = date_;
    setDate(*picked);
    if (date_ != previous)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

void UIDatePicker::attachPicker()
{
    if (!weak_from_this().expired() && picker_->superview().get() != this)
        addSubview(picker_);
}

void UIDatePicker::layoutSubviews()
{
    attachPicker();
    picker_->setFrame(bounds());
}
