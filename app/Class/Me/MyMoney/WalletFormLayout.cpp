/*
 * Builds wallet forms from stacked views tied by constraints. Panels, captions and buttons sit
 * below the view passed as `above`, or at the parent's top when it is null, so callers build from
 * top to bottom and pass the previous view each time. Rows go inside a panel, with a caption at
 * kWalletInset and their value, field or button starting 90 points further in. A panel given no
 * height takes it from its rows, so the last row must be flagged `last` to close the panel's
 * bottom.
 */
#include "app/Class/Me/MyMoney/WalletFormLayout.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Width kept for the row caption: content starts at kWalletInset + 90.
constexpr CGFloat captionWidth = 90;

// A null `above` pins to the parent's top with the same spacing.
void pinBelow(ConstraintMaker& make, const std::shared_ptr<UIView>& above, CGFloat spacing)
{
    if (above)
        make.top.equalTo(bottomOf(above)).offset(spacing);
    else
        make.top.equalToSuperview().offset(spacing);
}

// Spans from the end of the caption column to the right inset, over the row's full height.
void besideCaption(ConstraintMaker& make)
{
    make.left.equalToSuperview().offset(kWalletInset + captionWidth);
    make.right.equalToSuperview().offset(-kWalletInset);
    make.verticalEdges.equalToSuperview();
}

} // namespace

std::shared_ptr<UIView> addWalletPanel(UIView& parent, const std::shared_ptr<UIView>& above, CGFloat spacing, CGFloat height)
{
    auto panel = UIView::create();
    panel->setBackgroundColor(UIColor::white());
    parent.addSubview(panel);
    makeConstraints(panel, [&](ConstraintMaker& make) {
        pinBelow(make, above, spacing);
        make.horizontalEdges.equalToSuperview();
        // A height of zero or less sets no height, leaving it to the content. With rows, that
        // means the last row's bottom pin.
        if (height > 0)
            make.height.equalTo(height);
    });
    return panel;
}

std::shared_ptr<UILabel> addWalletCaption(UIView& parent, const std::string& text, const std::shared_ptr<UIView>& above,
    CGFloat spacing)
{
    auto caption = addLabel(parent, 13, kTextMediumColor());
    caption->setText(text);
    makeConstraints(caption, [&](ConstraintMaker& make) {
        pinBelow(make, above, spacing);
        make.left.equalToSuperview().offset(kWalletInset);
    });
    return caption;
}

std::shared_ptr<UIView> addWalletRow(UIView& panel, const std::string& caption, const std::shared_ptr<UIView>& above, bool last)
{
    auto row = UIView::create();
    panel.addSubview(row);
    makeConstraints(row, [&](ConstraintMaker& make) {
        // Rows stack with no gap. The first row of a panel passes a null `above`.
        pinBelow(make, above, 0);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(kWalletRowHeight);
        // Pinning the last row to the panel's bottom makes a panel without a height exactly its
        // row count times kWalletRowHeight: three rows give three row heights.
        if (last)
            make.bottom.equalToSuperview();
    });
    auto title = addLabel(*row, 15, kTextDarkColor());
    title->setText(caption);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(kWalletInset);
        make.centerY.equalToSuperview();
    });
    // Every row but the last gets a bottom separator, so no line sits on the panel's lower edge.
    if (!last)
        addBottomSeparator(*row);
    return row;
}

std::shared_ptr<UILabel> addRowValue(UIView& row)
{
    auto value = addLabel(row, 15, kTextDarkColor());
    makeConstraints(value, besideCaption);
    return value;
}

std::shared_ptr<UITextField> addRowField(UIView& row, const std::string& placeholder)
{
    auto field = UITextField::create();
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFont(15));
    field->setTextColor(kTextDarkColor());
    row.addSubview(field);
    makeConstraints(field, besideCaption);
    return field;
}

std::shared_ptr<UIButton> addRowChoiceButton(UIView& row, const std::string& placeholder)
{
    auto button = UIButton::create();
    button->setTitle(placeholder, UIControlState::Normal);
    button->setTitleColor(kTextLightColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    row.addSubview(button);
    makeConstraints(button, besideCaption);
    auto arrow = addLabel(row, 15, kTextLightColor());
    // The arrow lies over the right end of the button. With interaction off, a touch on it falls
    // through to the button below.
    arrow->setText("›");
    arrow->setUserInteractionEnabled(false);
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-kWalletInset);
        make.centerY.equalToSuperview();
    });
    return button;
}

std::shared_ptr<UIButton> addRowSideButton(UIView& row, const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(kThemeBlueColor());
    row.addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-kWalletInset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 50, 28 });
    });
    return button;
}

std::shared_ptr<UITextField> addRowFieldBeforeButton(UIView& row, const std::string& placeholder,
    const std::shared_ptr<UIButton>& button)
{
    auto field = UITextField::create();
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFont(15));
    field->setTextColor(kTextDarkColor());
    row.addSubview(field);
    makeConstraints(field, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(kWalletInset + captionWidth);
        // Ends 8 points before the button's left edge, so the button must already be in the row
        // (from addRowSideButton) before this is called.
        make.right.equalTo(leftOf(button)).offset(-8);
        make.verticalEdges.equalToSuperview();
    });
    return field;
}

AccountTabs addAccountTabs(UIView& root)
{
    AccountTabs tabs;
    tabs.bar = UIView::create();
    tabs.bar->setBackgroundColor(UIColor::white());
    root.addSubview(tabs.bar);
    makeConstraints(tabs.bar, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(44);
    });
    const auto makeTab = [&](const std::string& title) {
        auto tab = UIView::make<MMMenuButton>();
        tab->setTitle(title, UIControlState::Normal);
        tab->setTitleColor(kTextDarkColor(), UIControlState::Normal);
        // A tab shows a blue title while disabled and a dark one otherwise.
        tab->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
        tab->titleLabel()->setFont(UIFont::systemFont(15));
        tabs.bar->addSubview(tab);
        return tab;
    };
    tabs.card = makeTab("银行卡");
    tabs.alipay = makeTab("支付宝");
    makeConstraints(tabs.card, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.verticalEdges.equalToSuperview();
        // The card tab takes the left half. The other tab runs from the card tab's right edge to
        // the bar's right edge, filling the rest.
        make.width.equalToSuperview().multipliedBy(0.5);
    });
    makeConstraints(tabs.alipay, [&](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.verticalEdges.equalToSuperview();
        make.left.equalTo(rightOf(tabs.card));
    });
    return tabs;
}

std::shared_ptr<UIButton> addWalletButton(UIView& parent, const std::string& title, const std::shared_ptr<UIView>& above,
    CGFloat spacing, std::shared_ptr<NSLayoutConstraint>* top)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->setBackgroundColor(kThemeBlueColor());
    button->titleLabel()->setFont(UIFont::systemFont(16));
    parent.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        // When `top` is given, the top constraint is handed back so the caller can change the
        // spacing later. This branch uses `above` without the null fallback, so `above` must be
        // set.
        if (top)
            *top = make.top.equalTo(bottomOf(above)).offset(spacing).constraint();
        else
            pinBelow(make, above, spacing);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
        // Full width inside the wallet insets and 45 points high.
        make.height.equalTo(45);
    });
    return button;
}
