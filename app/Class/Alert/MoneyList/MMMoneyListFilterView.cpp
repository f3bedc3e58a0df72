#include "app/Class/Alert/MoneyList/MMMoneyListFilterView.h"

#include "app/Class/Alert/MoneyList/MMMoneyListButtonView.h"
#include "app/Class/Alert/MoneyList/MMMoneyListButtonWindow.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Date.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat barHeight = 44;
constexpr CGFloat rowHeight = 50;
constexpr CGFloat dayButtonHeight = 30;

std::shared_ptr<UIView> addLine(UIView& parent, const UIColor& colour)
{
    auto line = UIView::create();
    line->setBackgroundColor(colour);
    parent.addSubview(line);
    return line;
}

std::shared_ptr<UIButton> addBarButton(UIView& bar, const std::string& title, const UIColor& colour)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(colour, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    bar.addSubview(button);
    return button;
}

// A day button: dark while it can be chosen, blue while it is the end being edited (disabled).
std::shared_ptr<UIButton> addDayButton(UIView& row)
{
    auto button = UIButton::create();
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    row.addSubview(button);
    return button;
}

void pinUnder(UIView& line, UIView& button)
{
    makeConstraints(line, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(button));
        make.right.equalTo(rightOf(button));
        make.top.equalTo(bottomOf(button));
        make.height.equalTo(1);
    });
}

InterfaceRegistry::Objects buildFilterView(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMMoneyListFilterView>(CGRect { 0, 0, 375, MMMoneyListFilterView::height });
    panel->setBackgroundColor(UIColor::white());
    std::weak_ptr<MMMoneyListFilterView> weakPanel = panel;

    auto bar = UIView::create();
    panel->addSubview(bar);
    makeConstraints(bar, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(barHeight);
    });
    auto cancel = addBarButton(*bar, "取消", kTextMediumColor());
    auto done = addBarButton(*bar, "确定", kThemeBlueColor());
    auto title = UILabel::create();
    title->setText("选择时间");
    title->setFont(UIFont::systemFont(16));
    title->setTextColor(kTextDarkColor());
    bar->addSubview(title);
    makeConstraints(cancel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalTo(60);
    });
    makeConstraints(done, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalTo(60);
    });
    makeConstraints(title, [](ConstraintMaker& make) { make.center.equalToSuperview(); });
    auto barLine = addLine(*panel, kSeparatorGrayColor());
    makeConstraints(barLine, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(*bar));
        make.height.equalTo(0.5);
    });

    // The period button sits exactly where the time-range window opens its panel.
    auto money = UIButton::create();
    money->setTitle(std::string("一个月"), UIControlState::Normal);
    money->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    money->titleLabel()->setFont(UIFont::systemFont(14));
    money->setImage(UIImage::named("money-s"), UIControlState::Normal);
    panel->addSubview(money);
    makeConstraints(money, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(MMMoneyListButtonView::panelLeft);
        make.top.equalToSuperview().offset(MMMoneyListButtonView::panelTop);
        make.width.equalTo(MMMoneyListButtonView::panelWidth);
        make.height.equalTo(MMMoneyListButtonView::buttonHeight);
    });
    auto start = addDayButton(*panel);
    auto end = addDayButton(*panel);
    auto to = UILabel::create();
    to->setText("至");
    to->setFont(UIFont::systemFont(14));
    to->setTextColor(kTextMediumColor());
    to->setTextAlignment(NSTextAlignment::Center);
    panel->addSubview(to);
    makeConstraints(start, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*money)).offset(15);
        make.centerY.equalTo(centerYOf(*money));
        make.height.equalTo(dayButtonHeight);
    });
    makeConstraints(to, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*start));
        make.centerY.equalTo(centerYOf(*money));
        make.width.equalTo(24);
    });
    makeConstraints(end, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*to));
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalTo(centerYOf(*money));
        make.height.equalTo(dayButtonHeight);
        make.width.equalTo(widthOf(*start));
    });
    auto startUnderline = addLine(*panel, kTextLightColor());
    auto endUnderline = addLine(*panel, kTextLightColor());
    pinUnder(*startUnderline, *start);
    pinUnder(*endUnderline, *end);
    auto rowLine = addLine(*panel, kSeparatorGrayColor());
    makeConstraints(rowLine, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(barHeight + rowHeight);
        make.height.equalTo(0.5);
    });

    auto picker = UIDatePicker::create();
    picker->setDatePickerMode(UIDatePickerMode::Date);
    picker->setDate(Date::now());
    panel->addSubview(picker);
    makeConstraints(picker, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(*rowLine));
        make.bottom.equalToSuperview();
    });

    for (const auto& dayButton : { start, end })
        dayButton->addTarget(UIControlEvents::TouchUpInside, [weakPanel](UIControl& sender) {
            if (auto shown = weakPanel.lock())
                shown->timeClick(static_cast<UIButton&>(sender));
        });
    money->addTarget(UIControlEvents::TouchUpInside, [weakPanel](UIControl& sender) {
        if (auto shown = weakPanel.lock())
            shown->chooseClick(static_cast<UIButton&>(sender));
    });
    done->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->submitClick();
    });
    cancel->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->cancelClick();
    });

    panel->startButton = start;
    panel->startLine = startUnderline;
    panel->endButton = end;
    panel->endLine = endUnderline;
    panel->moneyButton = money;
    panel->dataPicker = picker;
    return { panel };
}

} // namespace

MMMoneyListFilterView::MMMoneyListFilterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMMoneyListFilterView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildFilterView);
}

void MMMoneyListFilterView::layoutMoneyButton()
{
    if (auto button = moneyButton.lock())
        layoutImageRightOfTitle(*button, 2);
}

void MMMoneyListFilterView::timeClick(UIButton& sender)
{
    auto start = startButton.lock();
    auto end = endButton.lock();
    if (start)
        start->setEnabled(&sender != start.get());
    if (end)
        end->setEnabled(&sender != end.get());
    if (auto line = startLine.lock())
        line->setBackgroundColor(start && !start->isEnabled() ? kThemeBlueColor() : kTextLightColor());
    if (auto line = endLine.lock())
        line->setBackgroundColor(end && !end->isEnabled() ? kThemeBlueColor() : kTextLightColor());
}

void MMMoneyListFilterView::chooseClick(UIButton& sender)
{
    std::weak_ptr<MMMoneyListFilterView> weakSelf = std::static_pointer_cast<MMMoneyListFilterView>(sharedView());
    std::weak_ptr<UIButton> weakSender = std::static_pointer_cast<UIButton>(sender.sharedView());
    MMMoneyListButtonWindow::show(sender.currentTitle().value_or(""), [weakSelf, weakSender](int offset, const std::string& title) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        if (auto button = weakSender.lock()) {
            button->setTitle(title, UIControlState::Normal);
            self->layoutMoneyButton();
        }
        if (self->callBack)
            self->callBack(offset);
    });
}

void MMMoneyListFilterView::submitClick()
{
    if (submit)
        submit();
}

void MMMoneyListFilterView::cancelClick()
{
    if (cancel)
        cancel();
}
