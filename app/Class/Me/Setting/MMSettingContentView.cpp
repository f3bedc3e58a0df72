/*
 * Builds the settings form in code, registers it under its interface name, and gives it its looks.
 * A RowStack adds white full-width rows one below another, so the order of addRow calls is the
 * order on screen. Each choice group is a title row with a switch over a clipped option panel,
 * whose height constraint is kept so setupViews can close it to zero. The builders return their
 * controls, and buildSettingForm hands them to the form's weak outlets at the end while the view
 * tree keeps them alive. Only the six options are wired here, each through a weak form reference
 * to orderButtonClick, which passes tag and selected state to callBack.
 */
#include "app/Class/Me/Setting/MMSettingContentView.h"

#include <vector>

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MainBundle.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Height of every title row and link row; only the account row differs, at 64.
constexpr CGFloat rowHeight = 50;
constexpr CGFloat inset = 15;
// Space above each section; rows within a section use 0.5 instead, so the grey background shows
// between them as a hairline.
constexpr CGFloat sectionGap = 10;

// The rows are stacked top to bottom: each one's top follows the previous one's bottom.
class RowStack {
public:
    // content_ is a reference, so the stack must not outlive the view it fills; buildSettingForm
    // uses it only while building.
    explicit RowStack(UIView& content)
        : content_(content)
    {
    }

    // A white row of the given height, `gap` points below the previous one.
    std::shared_ptr<UIView> addRow(CGFloat height, CGFloat gap)
    {
        auto row = UIView::create();
        row->setBackgroundColor(UIColor::white());
        content_.addSubview(row);
        // The first row is pinned to the content's top plus gap, every later one to the previous
        // row's bottom; the height constraint is kept so a caller can change it after the row
        // exists.
        makeConstraints(row, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            if (last_)
                make.top.equalTo(bottomOf(last_)).offset(gap);
            else
                make.top.equalToSuperview().offset(gap);
            lastHeight_ = make.height.equalTo(height).constraint();
        });
        last_ = row;
        return row;
    }
    const std::shared_ptr<UIView>& last() const { return last_; }
    const std::shared_ptr<NSLayoutConstraint>& lastHeight() const { return lastHeight_; }

private:
    UIView& content_;
    std::shared_ptr<UIView> last_;
    std::shared_ptr<NSLayoutConstraint> lastHeight_;
};

std::shared_ptr<UILabel> addTitle(UIView& row, const std::string& text)
{
    auto title = addRowTitle(row, 120);
    title->setText(text);
    return title;
}

// An on/off switch at the row's right end: selected shows "on".
std::shared_ptr<UIButton> addSwitch(UIView& row)
{
    // Normal shows switch_off and Selected shows switch_on; tapping does not flip the state, so
    // other code must set selected.
    auto button = UIButton::create();
    button->setImage(UIImage::named("switch_off"), UIControlState::Normal);
    button->setImage(UIImage::named("switch_on"), UIControlState::Selected);
    row.addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-inset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 51, 31 });
    });
    return button;
}

// A row that is one button with a title on the left and `detail` and an arrow on the right.
std::shared_ptr<UIButton> addLinkRow(RowStack& rows, CGFloat gap, const std::string& title, std::shared_ptr<UILabel>* detail)
{
    // The row's title on the left, an arrow at the right, and optionally a detail label just left
    // of the arrow.
    auto row = rows.addRow(rowHeight, gap);
    addTitle(*row, title);
    auto arrow = addLabel(*row, 15, kTextLightColor());
    arrow->setText("›");
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-inset);
        make.centerY.equalToSuperview();
    });
    // A null `detail` means no detail label.
    if (detail) {
        *detail = addLabel(*row, 14, kTextMediumColor());
        makeConstraints(*detail, [&](ConstraintMaker& make) {
            make.right.equalTo(leftOf(arrow)).offset(-8);
            make.centerY.equalToSuperview();
        });
    }
    // Added after the labels, so it lies above them and takes taps across the whole row.
    auto button = UIButton::create();
    row->addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    return button;
}

// A trade-choice group: its title row with the group switch, and under it the panel of its three
// options (closed until the model opens it).
struct ChoiceGroup {
    std::shared_ptr<UIButton> groupSwitch;
    std::shared_ptr<UIView> panel;
    std::shared_ptr<NSLayoutConstraint> panelHeight;
    std::vector<std::shared_ptr<UIButton>> options;
};

ChoiceGroup addChoiceGroup(RowStack& rows, CGFloat gap, const std::string& title, int firstTag,
    const std::weak_ptr<MMSettingContentView>& form)
{
    ChoiceGroup group;
    auto row = rows.addRow(rowHeight, gap);
    addTitle(*row, title);
    group.groupSwitch = addSwitch(*row);
    // The panel is its own row at panelHeight, right under the title row with no gap; its height
    // constraint must be read now, before the next addRow replaces lastHeight.
    group.panel = rows.addRow(MMSettingContentView::panelHeight, 0);
    // Clipping hides the options as the panel's height shrinks toward zero.
    group.panel->setClipsToBounds(true);
    group.panelHeight = rows.lastHeight();
    std::shared_ptr<UIButton> previous;
    // Tags run on from firstTag in the order 担保, 寄售, 账号: 31 to 33 for buying and 34 to 36 for
    // selling.
    int tag = firstTag;
    for (const char* name : { "担保", "寄售", "账号" }) {
        auto option = UIButton::create();
        option->setTag(tag++);
        option->setTitle(name, UIControlState::Normal);
        option->setTitleColor(kTextMediumColor(), UIControlState::Normal);
        option->setTitleColor(kThemeBlueColor(), UIControlState::Selected);
        option->setImage(UIImage::named("option_check"), UIControlState::Selected);
        option->titleLabel()->setFont(UIFont::systemFont(14));
        // The form is held weakly, because the form owns this option through its panel.
        option->addTarget(UIControlEvents::TouchUpInside, [form](UIControl& sender) {
            if (auto shown = form.lock())
                shown->orderButtonClick(static_cast<UIButton&>(sender));
        });
        group.panel->addSubview(option);
        makeConstraints(option, [&](ConstraintMaker& make) {
            make.centerY.equalToSuperview();
            make.height.equalTo(30);
            // Each later option is as wide as the one before and one inset to its right; with the
            // last pinned to the right edge, the three share the width, e.g. 375 less four
            // 15-point insets leaves 315, so 105 each.
            if (previous) {
                make.left.equalTo(rightOf(previous)).offset(inset);
                make.width.equalTo(previous);
            } else {
                make.left.equalToSuperview().offset(inset);
            }
        });
        previous = option;
        group.options.push_back(option);
    }
    makeConstraints(previous, [](ConstraintMaker& make) { make.right.equalToSuperview().offset(-inset); });
    return group;
}

InterfaceRegistry::Objects buildSettingForm()
{
    // A starting frame only; the rows' constraints set the real layout.
    auto form = UIView::make<MMSettingContentView>(CGRect { 0, 0, 375, 667 });
    form->setBackgroundColor(kBackgroundGrayColor());
    RowStack rows(*form);

    // The account row is 64 tall to hold a title line with a smaller status line under it.
    auto accountRow = rows.addRow(64, sectionGap);
    auto accountTitle = addLabel(*accountRow, 15, kTextDarkColor());
    accountTitle->setText("在线状态");
    makeConstraints(accountTitle, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.top.equalToSuperview().offset(12);
    });
    auto accountStatus = addLabel(*accountRow, 12, kTextLightColor());
    makeConstraints(accountStatus, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.top.equalTo(bottomOf(accountTitle)).offset(5);
    });
    auto account = addSwitch(*accountRow);

    std::weak_ptr<MMSettingContentView> weakForm = form;
    const ChoiceGroup buy = addChoiceGroup(rows, sectionGap, "购买偏好", 31, weakForm);
    // The sell group starts 0.5 below the buy group's panel, so the two read as one section.
    const ChoiceGroup sell = addChoiceGroup(rows, 0.5, "出售偏好", 34, weakForm);
    auto productRow = rows.addRow(rowHeight, 0.5);
    addTitle(*productRow, "商城代发货");
    auto product = addSwitch(*productRow);

    auto password = addLinkRow(rows, sectionGap, "修改登录密码", nullptr);
    auto clear = addLinkRow(rows, 0.5, "清理缓存", nullptr);
    std::shared_ptr<UILabel> updateText;
    // The update row gets an empty title; its detail label shows 版本更新, and a separate left label
    // added next shows the version.
    auto update = addLinkRow(rows, 0.5, "", &updateText);
    updateText->setText("版本更新");
    // rows.last() is the update row just added, so the version sits on its left.
    auto version = addLabel(*rows.last(), 15, kTextDarkColor());
    const JSON shortVersion = MainBundle::infoDictionary()["CFBundleShortVersionString"];
    version->setText("当前版本 " + shortVersion.stringValue());
    makeConstraints(version, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.centerY.equalToSuperview();
    });

    auto exit = UIButton::create();
    exit->setTitle("退出登录", UIControlState::Normal);
    exit->setTitleColor(UIColor::white(), UIControlState::Normal);
    exit->setBackgroundColor(kThemeBlueColor());
    form->addSubview(exit);
    makeConstraints(exit, [&](ConstraintMaker& make) {
        // The log-out button sits 30 below the last row; its bottom stays at least 30 above the
        // form's bottom, so the form must grow to fit it.
        make.top.equalTo(bottomOf(rows.last())).offset(30);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(45);
        make.bottom.lessThanOrEqualToSuperview().offset(-30);
    });

    form->accountButton = account;
    form->accountStatusLabel = accountStatus;
    form->paySwitchButton = buy.groupSwitch;
    form->payBackView = buy.panel;
    form->payBackViewHeight = buy.panelHeight;
    // options[0], [1] and [2] follow addChoiceGroup's order 担保, 寄售, 账号, so each outlet gets the
    // tag of its place: 31 to 33 here and 34 to 36 below.
    form->payDBButton = buy.options[0];
    form->payJSButton = buy.options[1];
    form->payZHButton = buy.options[2];
    form->sellBackView = sell.panel;
    form->sellBackViewHeight = sell.panelHeight;
    form->sellSwitchButton = sell.groupSwitch;
    form->sellDBButton = sell.options[0];
    form->sellJSButton = sell.options[1];
    form->sellAccountButton = sell.options[2];
    form->clearButton = clear;
    form->versionLabel = version;
    form->updatePassWordButton = password;
    form->updateVButton = update;
    form->exitButton = exit;
    form->fhButton = product;
    return { form };
}

} // namespace

MMSettingContentView::MMSettingContentView(const CGRect& frame)
    : ScrollContentView(frame)
{
}

void MMSettingContentView::registerInterface()
{
    // The builder ignores the owner it is given.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildSettingForm();
    });
}

void MMSettingContentView::setupViews()
{
    if (auto exit = exitButton.lock()) {
        exit->layer().setCornerRadius(3);
        exit->setClipsToBounds(true);
    }
    // Both option panels start closed: hidden with their height constant at 0, so the rows below
    // move up; showing a panel needs both undone, its constant back to panelHeight.
    for (const auto& [panel, height] : { std::pair { payBackView, payBackViewHeight }, std::pair { sellBackView, sellBackViewHeight } }) {
        if (auto shown = panel.lock())
            shown->setHidden(true);
        if (auto constraint = height.lock())
            constraint->setConstant(0);
    }
    // An option whose outlet is already gone is skipped.
    for (const auto& weakOption : { payDBButton, payJSButton, payZHButton, sellDBButton, sellJSButton, sellAccountButton }) {
        auto option = weakOption.lock();
        if (!option)
            continue;
        option->layer().setCornerRadius(3);
        option->setClipsToBounds(true);
        option->layer().setBorderWidth(1);
        option->layer().setBorderColor(kSeparatorGrayColor());
    }
}

void MMSettingContentView::orderButtonClick(UIButton& sender)
{
    // The button has not changed its own state, so the receiver gets the selected state from
    // before the tap.
    if (callBack)
        callBack(sender.tag(), sender.isSelected());
}
