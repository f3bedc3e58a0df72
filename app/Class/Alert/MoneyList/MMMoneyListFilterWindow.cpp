/*
 * Runs the date-range window. didCreate builds the panel from the interface file, pins it to the
 * bottom and wires the picker and the panel's three closures back to the window through a weak
 * pointer. minDate, maxDate and isHistory are the state the methods share: applyRange sets them
 * from a preset, dataChangeWithPicker sets one end from the picker, and submit reads them. Both
 * ways out hide the window first and then call one of the opener's closures: callBack from submit,
 * or hidCall from dismiss.
 */
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"

#include "app/Class/Alert/MoneyList/MMMoneyListFilterView.h"
#include "app/Expand/DateHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The month offset of the time-range window's "半年前".
constexpr int historyOffset = -36;

} // namespace

MMMoneyListFilterWindow::MMMoneyListFilterWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMMoneyListFilterWindow::didCreate()
{
    UIWindow::didCreate();
    setupFilterView();
    // The window shows itself at alert level as soon as it is made, so the opener only has to keep
    // it and set its closures.
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
}

void MMMoneyListFilterWindow::setupFilterView()
{
    // Of the objects the interface file yields, the last is taken as the panel. With none, the
    // window keeps only its dimming, and touchesBegan dismisses on any touch because filterView
    // stays empty.
    auto panel = InterfaceRegistry::shared().load(MMMoneyListFilterView::interfaceName).last<MMMoneyListFilterView>();
    if (!panel)
        return;
    filterView = panel;
    addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(MMMoneyListFilterView::height);
    });
    panel->layoutMoneyButton();
    // The panel is owned through filterView and keeps these closures, so capturing the window
    // strongly would let window and panel keep each other alive.
    const std::weak_ptr<MMMoneyListFilterWindow> weakSelf = std::static_pointer_cast<MMMoneyListFilterWindow>(sharedView());
    if (auto picker = panel->dataPicker.lock()) {
        picker->setBackgroundColor(kBackgroundGrayColor());
        picker->setLocale("zh");
    }
    // Starts on the one-month preset, which also sets the picker's limits before the picker's
    // handler is attached.
    applyRange(-1);
    if (auto picker = panel->dataPicker.lock())
        picker->addTarget(UIControlEvents::ValueChanged, [weakSelf](UIControl& sender) {
            if (auto self = weakSelf.lock())
                self->dataChangeWithPicker(static_cast<UIDatePicker&>(sender));
        });
    if (auto money = panel->moneyButton.lock()) {
        money->layer().setBorderColor(kSeparatorGrayColor());
        money->layer().setBorderWidth(0.5);
        money->setClipsToBounds(true);
        money->layer().setCornerRadius(3);
    }
    minDate = dateByAddingMonths(-1);
    maxDate = Date::now();
    if (auto start = panel->startButton.lock())
        start->setTitle(formatDate("/", *minDate), UIControlState::Normal);
    if (auto end = panel->endButton.lock())
        end->setTitle(formatDate("/", *maxDate), UIControlState::Normal);
    panel->callBack = [weakSelf](int offset) {
        if (auto self = weakSelf.lock())
            self->applyRange(offset);
    };
    panel->cancel = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->dismiss();
    };
    panel->submit = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->submit();
    };
}

void MMMoneyListFilterWindow::applyRange(int monthOffset)
{
    // For example, applyRange(-36) gives a start twelve months back, an end six months back,
    // isHistory 1 and no picker minimum. applyRange(-3) gives a start three months back, today as
    // the end and isHistory 0.
    const bool history = monthOffset == historyOffset;
    minDate = dateByAddingMonths(history ? -12 : monthOffset);
    isHistory = history ? 1 : 0;
    maxDate = history ? dateByAddingMonths(-6) : Date::now();
    if (!filterView)
        return;
    if (auto picker = filterView->dataPicker.lock()) {
        picker->setMaximumDate(maxDate);
        // Outside the history range the picker's minimum is six months back for every offset, so a
        // short preset can still be widened by hand up to that limit.
        picker->setMinimumDate(history ? std::nullopt : std::optional<Date>(dateByAddingMonths(-6)));
    }
    if (auto start = filterView->startButton.lock())
        start->setTitle(formatDate("/", *minDate), UIControlState::Normal);
    if (auto end = filterView->endButton.lock())
        end->setTitle(formatDate("/", *maxDate), UIControlState::Normal);
}

// Writes the picked day to whichever end is being edited, both on its button (as yyyy/MM/dd
// through formatDate) and in minDate or maxDate.
void MMMoneyListFilterWindow::dataChangeWithPicker(UIDatePicker& picker)
{
    if (!filterView)
        return;
    const Date date = picker.date();
    const std::string text = formatDate("/", date);
    auto start = filterView->startButton.lock();
    // The start is edited only while its button is the selected (disabled) one.
    const bool editsStart = start && !start->isEnabled();
    if (editsStart) {
        start->setTitle(text, UIControlState::Normal);
        // Editing the start leaves maxDate and isHistory as they were.
        minDate = date;
    } else {
        if (auto end = filterView->endButton.lock())
            end->setTitle(text, UIControlState::Normal);
        maxDate = date;
    }
}

void MMMoneyListFilterWindow::submit()
{
    // Both ends are required; with either missing the window stays open and shows a message.
    if (!minDate || !maxDate) {
        showMessage(*this, "转换出错,请重试！", 1.0);
        return;
    }
    // Compared by calendar day: a start later in the day than the end, on a later day, is refused
    // even when less than 24 hours lie between them.
    if (calendarDaysBetween(*minDate, *maxDate) < 0) {
        showMessage(*this, "开始时间必须小于或等于结束时间", 1.0);
        return;
    }
    // The day count passed to the opener comes from wholeDaysBetween, which is separate from the
    // calendar-day check above.
    const int days = wholeDaysBetween(*minDate, *maxDate);
    // The opener drops the window in its callback; it must live through it.
    const auto keepAlive = sharedView();
    setHidden(true);
    // The closure is copied before it is called, so the copy still runs even if the opener clears
    // or replaces callBack inside it.
    if (const auto callback = callBack)
        callback(formatDate("-", *minDate), formatDate("-", *maxDate), std::to_string(days) + "天", isHistory);
}

void MMMoneyListFilterWindow::dismiss()
{
    const auto keepAlive = sharedView();
    setHidden(true);
    if (const auto callback = hidCall)
        callback();
}

void MMMoneyListFilterWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // Touches are ignored while the window is hidden, so a window that has already closed cannot
    // call hidCall a second time.
    if (touches.empty() || !touches.front() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    // The panel is a direct subview, so its frame and the touch point are both in window
    // coordinates. Any touch outside the panel closes the window without a range.
    if (!filterView || !filterView->frame().contains(point))
        dismiss();
}

bool MMMoneyListFilterWindow::accessibilityPerformEscape()
{
    // Returning true reports the escape as handled.
    dismiss();
    return true;
}
