// The interface file "MMUPayViewController": the order's price in points, the user's points and
// the pay button.
#include "app/Class/Buy/Pay/MMUPayViewController.h"

#include <initializer_list>
#include <string>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// This inset is shared by the row titles and values, the separator's left edge and the pay
// button's sides.
constexpr CGFloat sideInset = 15;
constexpr CGFloat rowHeight = 50;

// A white row: a title on the left, the value on the right.
std::shared_ptr<UIView> makeRow(const std::string& title, const std::shared_ptr<UILabel>& value)
{
    // The row gets no height here; the caller constrains it. The value label is passed in so the
    // caller can fill its text later.
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    auto titleLabel = UILabel::create();
    titleLabel->setText(title);
    titleLabel->setFont(UIFont::systemFont(15));
    titleLabel->setTextColor(kTextDarkColor());
    row->addSubview(titleLabel);
    row->addSubview(value);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(sideInset);
        make.centerY.equalToSuperview();
    });
    makeConstraints(value, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-sideInset);
        make.centerY.equalToSuperview();
    });
    return row;
}

// Builds a screen-sized root view. The price label, points label and pay button are handed to the
// owner for later filling and tapping.
InterfaceRegistry::Objects buildPointsPayInterface(const std::shared_ptr<MMUPayViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto price = UILabel::create();
    price->setFont(UIFont::systemFont(17));
    price->setTextColor(kThemeBlueColor());
    auto points = UILabel::create();
    points->setFont(UIFont::systemFont(15));
    points->setTextColor(kTextMediumColor());
    auto priceRow = makeRow("订单金额", price);
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    auto pointsRow = makeRow("我的K钻", points);
    auto pay = UIButton::create();
    pay->setTitle("确认支付", UIControlState::Normal);
    pay->setTitleColor(UIColor::white(), UIControlState::Normal);
    pay->titleLabel()->setFont(UIFont::systemFont(17));
    pay->setBackgroundColor(kThemeBlueColor());
    // All four parts are added to root before any constraints, because the constraints refer to
    // the superview and to each other.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>> { priceRow, line, pointsRow, pay })
        root->addSubview(part);

    makeConstraints(priceRow, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(rowHeight);
    });
    // The separator starts at the inset but runs to the right edge, with a height of 0.5.
    makeConstraints(line, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(priceRow));
        make.left.equalToSuperview().offset(sideInset);
        make.right.equalToSuperview();
        make.height.equalTo(0.5);
    });
    makeConstraints(pointsRow, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(line));
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(rowHeight);
    });
    makeConstraints(pay, [&](ConstraintMaker& make) {
        // The button sits 30 below the points row, inset on both sides, with a height of 45.
        make.top.equalTo(bottomOf(pointsRow)).offset(30);
        make.horizontalEdges.equalToSuperview().inset(sideInset);
        make.height.equalTo(45);
    });

    // Without an owner, the view tree is still built and returned, but nothing is wired.
    if (owner) {
        owner->setView(root);
        // The owner's fields are weak pointers, so they empty once the views are released.
        owner->payKzuanLabel = price;
        owner->myKzuanLabel = points;
        owner->payButton = pay;
        const std::weak_ptr<MMUPayViewController> weakOwner = owner;
        // The button captures the screen weakly, so it does not keep the screen alive; a tap after
        // the screen is gone does nothing.
        pay->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->payButtonClick();
        });
    }
    return { root };
}

} // namespace

void MMUPayViewController::registerInterface()
{
    // The builder is registered under the same name the constructor passes.
    InterfaceRegistry::shared().registerOwnedInterface<MMUPayViewController>(interfaceName, buildPointsPayInterface);
}
