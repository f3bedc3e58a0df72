/*
 * Builds the cart's two footer bars in code and registers that builder under the footer's
 * interface name. buildFooters makes each bar with makeBar. It then adds the select-all button at
 * the left and the action button at the right, and only then the label between them, because the
 * label's constraints refer to both. All six controls end up in the first bar's weak outlets: each
 * bar's subviews own its controls, and the outlets only point at them. registerInterface has to
 * run before the registry is asked for this interface.
 */
#include "app/Class/Buy/Car/View/MMCarFooterView.h"

#include <string>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Left gap of the select-all button, and the gap between the middle label and the action button.
constexpr CGFloat sideInset = 15;
// Fixed width of each action button at the bar's right end.
constexpr CGFloat actionWidth = 110;

std::shared_ptr<MMCarFooterView> makeBar()
{
    // The 375-point width is only the starting frame; every subview is pinned to the bar's edges,
    // so the layout follows whatever width the bar gets.
    auto bar = UIView::make<MMCarFooterView>(CGRect { 0, 0, 375, MMCarFooterView::barHeight });
    bar->setBackgroundColor(UIColor::white());
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    bar->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview();
        // A 0.5-point separator along the top edge, spanning the full width.
        make.height.equalTo(0.5);
    });
    return bar;
}

// "全选" with the round mark before it: "wxz" while not selected, "xz" while selected.
std::shared_ptr<UIButton> addSelectAllButton(UIView& bar)
{
    auto button = UIButton::create();
    button->setImage(UIImage::named("wxz"), UIControlState::Normal);
    button->setImage(UIImage::named("xz"), UIControlState::Selected);
    // Selected together with Highlighted keeps the "xz" mark while a selected button is being
    // pressed.
    button->setImage(UIImage::named("xz"), UIControlState::Selected | UIControlState::Highlighted);
    button->setTitle(std::string("全选"), UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    // Puts a 6-point gap between the round mark and the title.
    button->setTitleEdgeInsets(UIEdgeInsets { 0, 6, 0, 0 });
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    bar.addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(sideInset);
        make.top.equalToSuperview();
        make.height.equalTo(MMCarFooterView::barHeight);
        // With sideInset the button spans 15 to 85 points from the bar's left edge.
        make.width.equalTo(70);
    });
    return button;
}

// The bar's action at its right end, the bar's height, white text on `colour`.
std::shared_ptr<UIButton> addActionButton(UIView& bar, const std::string& title, const UIColor& colour)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    button->setBackgroundColor(colour);
    bar.addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(MMCarFooterView::barHeight);
        make.width.equalTo(actionWidth);
    });
    return button;
}

// A label between the select-all button and the action.
std::shared_ptr<UILabel> addMiddleLabel(UIView& bar, UIView& after, UIView& before, const std::string& text,
    const UIColor& colour)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(15));
    label->setTextColor(colour);
    label->setText(text);
    label->setTextAlignment(NSTextAlignment::Right);
    bar.addSubview(label);
    makeConstraints(label, [&](ConstraintMaker& make) {
        // The label runs from 10 points right of `after` to sideInset left of `before`. On a
        // 375-point bar that is 95 to 250 (the action starts at 375 - 110 = 265). Right alignment
        // puts the text next to the action.
        make.left.equalTo(rightOf(after)).offset(10);
        make.right.equalTo(leftOf(before)).offset(-sideInset);
        make.top.equalToSuperview();
        make.height.equalTo(MMCarFooterView::barHeight);
    });
    return label;
}

// The responder is unused. The delete bar comes first and the buy bar last.
InterfaceRegistry::Objects buildFooters(const std::shared_ptr<UIResponder>&)
{
    auto deleteBar = makeBar();
    auto all2 = addSelectAllButton(*deleteBar);
    auto remove = addActionButton(*deleteBar, "删除", kExpenseOrangeColor());
    auto count = addMiddleLabel(*deleteBar, *all2, *remove, "删除选中(0)", kTextMediumColor());

    auto buyBar = makeBar();
    auto all = addSelectAllButton(*buyBar);
    auto buy = addActionButton(*buyBar, "结算", kThemeBlueColor());
    auto total = addMiddleLabel(*buyBar, *all, *buy, "0.00元", kExpenseOrangeColor());
    // The total overrides the 15-point regular font set by addMiddleLabel with bold 16.
    total->setFont(UIFont::boldSystemFont(16));

    // Every outlet goes on deleteBar, including the buy bar's three. Being weak, they point at
    // controls that buyBar's subview tree keeps alive.
    deleteBar->all2button = all2;
    deleteBar->deleteNumberLabel = count;
    deleteBar->deleteButton = remove;
    deleteBar->allButton = all;
    deleteBar->totalMoneyLabel = total;
    deleteBar->buyButton = buy;
    return { deleteBar, buyBar };
}

} // namespace

MMCarFooterView::MMCarFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMCarFooterView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildFooters);
}
