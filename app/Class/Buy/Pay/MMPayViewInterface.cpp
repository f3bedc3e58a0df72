// The interface file "MMPayViewController": the cashier's rows, outlets and the two pay actions.
#include "app/Class/Buy/Pay/MMPayViewController.h"

#include <initializer_list>
#include <string>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Sizes in points: ordinary rows are 50 high, amount rows 45 and pay rows 56, with 10-point gaps
// between sections. The points deduction row takes the controller's pointsDeductionRowHeight, so
// the view model can restore that same height after collapsing the row.
constexpr CGFloat sideInset = 15;
constexpr CGFloat rowHeight = 50;
constexpr CGFloat amountRowHeight = 45;
constexpr CGFloat payRowHeight = 56;
constexpr CGFloat sectionGap = 10;

// The text defaults to empty, so the amount labels stay blank until the view model fills them.
std::shared_ptr<UILabel> makeLabel(CGFloat size, const UIColor& color, const std::string& text = {})
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(size));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

std::shared_ptr<UIView> makeLine()
{
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    return line;
}

// A white row with a title on the left and, when given, a view on the right.
std::shared_ptr<UIView> makeRow(const std::string& title, const std::shared_ptr<UIView>& right)
{
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    // Clipping keeps a row whose height constraint drops to 0 from drawing its content over the
    // rows below it.
    row->setClipsToBounds(true);
    auto titleLabel = makeLabel(15, kTextDarkColor(), title);
    row->addSubview(titleLabel);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(sideInset);
        make.centerY.equalToSuperview();
    });
    if (right) {
        row->addSubview(right);
        makeConstraints(right, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-sideInset);
            make.centerY.equalToSuperview();
        });
    }
    return row;
}

// A fund's check button: an empty ring, filled with a tick while selected.
std::shared_ptr<UIButton> makeToggle()
{
    auto toggle = UIButton::create();
    // The Selected image carries the tick, so the view model's setSelected calls are what show a
    // fund as turned on.
    toggle->setImage(UIImage::named("pay-check"), UIControlState::Normal);
    toggle->setImage(UIImage::named("pay-checked"), UIControlState::Selected);
    return toggle;
}

// A fund row: title, the amount beside it, and the toggle on the right.
std::shared_ptr<UIView> makeFundRow(const std::string& title, const std::shared_ptr<UILabel>& amount,
    const std::shared_ptr<UIButton>& toggle)
{
    auto row = makeRow(title, nullptr);
    row->addSubview(amount);
    row->addSubview(toggle);
    makeConstraints(amount, [](ConstraintMaker& make) {
        // The amount sits at a fixed 95 points from the left, so the balance and points amounts
        // line up in one column whatever the title.
        make.left.equalToSuperview().offset(95);
        make.centerY.equalToSuperview();
    });
    makeConstraints(toggle, [](ConstraintMaker& make) {
        // The toggle's tap area is a 56 by 50 block flush against the row's right edge, with no
        // side inset.
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.size.equalTo(CGSize { 56, rowHeight });
    });
    return row;
}

// A pay row: the service's mark and name, the whole row one button.
std::shared_ptr<UIButton> makePayButton(const std::string& image, const std::string& title)
{
    auto button = UIButton::create();
    button->setBackgroundColor(UIColor::white());
    button->setImage(UIImage::named(image), UIControlState::Normal);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    // Left alignment with a 15-point content inset keeps the mark on the rows' common side inset,
    // and the 12-point title inset puts the name just after it.
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    button->setContentEdgeInsets({ 0, sideInset, 0, 0 });
    button->setTitleEdgeInsets({ 0, 12, 0, 0 });
    return button;
}

// Stacks the views from the top: each under the one before, across the whole width, with its
// height (a constraint the caller may keep) and the gap above it.
struct Stacked {
    std::shared_ptr<UIView> view;
    CGFloat height;
    CGFloat gap = 0;
    // Where the height constraint is stored for the caller; null when that row's height never
    // changes after layout.
    std::shared_ptr<NSLayoutConstraint>* heightConstraint = nullptr;
};

void stack(UIView& root, std::initializer_list<Stacked> views)
{
    // Starts empty, so the first entry is pinned to the root's top and each later entry to the
    // entry before it.
    std::shared_ptr<UIView> previous;
    for (const auto& entry : views) {
        root.addSubview(entry.view);
        makeConstraints(entry.view, [&](ConstraintMaker& make) {
            // The gap is added in both cases. Traced for the cashier: priceRow's top is 10 below
            // the root's top, balanceRow's top is 10 below priceRow's bottom, and pointsBlock
            // starts right at balanceRow's bottom.
            if (previous)
                make.top.equalTo(bottomOf(previous)).offset(entry.gap);
            else
                make.top.equalToSuperview().offset(entry.gap);
            make.horizontalEdges.equalToSuperview();
            // The height is a constraint rather than a fixed frame, so setting its constant later
            // moves every view stacked below it.
            auto height = make.height.equalTo(entry.height).constraint();
            if (entry.heightConstraint)
                *entry.heightConstraint = height;
        });
        previous = entry.view;
    }
}

// Builds the whole cashier in one root view the size of the main screen and fills the owner's
// outlets. The outlets are weak, so the views stay alive only through the root view the owner
// holds as its view.
InterfaceRegistry::Objects buildPayInterface(const std::shared_ptr<MMPayViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto price = makeLabel(17, kThemeBlueColor());
    auto balance = makeLabel(14, kTextMediumColor());
    auto balanceToggle = makeToggle();
    auto points = makeLabel(14, kTextMediumColor());
    auto pointsToggle = makeToggle();
    auto balanceDeduction = makeLabel(15, kTextDarkColor());
    auto pointsDeduction = makeLabel(15, kTextDarkColor());
    auto left = makeLabel(17, kThemeBlueColor());
    auto alipay = makePayButton("pay-alipay", "支付宝支付");
    auto weChat = makePayButton("pay-wechat", "微信支付");

    auto priceRow = makeRow("订单金额", price);
    auto balanceRow = makeFundRow("账户余额", balance, balanceToggle);
    auto pointsBlock = makeFundRow("K钻", points, pointsToggle);
    auto balanceDeductionRow = makeRow("余额抵扣", balanceDeduction);
    auto pointsLine = makeLine();
    auto pointsDeductionRow = makeRow("K钻抵扣", pointsDeduction);
    auto leftLine = makeLine();
    auto leftRow = makeRow("还需支付", left);
    auto channelsTitle = makeLabel(13, kTextLightColor(), "选择支付方式");
    auto channelsTitleRow = UIView::create();
    channelsTitleRow->addSubview(channelsTitle);
    makeConstraints(channelsTitle, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(sideInset);
        make.centerY.equalToSuperview();
    });
    auto payLine = makeLine();
    // The WeChat button sits inside a clipping wrapper, and the wrapper is the row the controller
    // hides and collapses, so the button never shows outside a 0-height row.
    auto weChatRow = UIView::create();
    weChatRow->setClipsToBounds(true);
    weChatRow->addSubview(weChat);
    makeConstraints(weChat, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });

    std::shared_ptr<NSLayoutConstraint> pointsBlockHeight;
    std::shared_ptr<NSLayoutConstraint> pointsLineHeight;
    std::shared_ptr<NSLayoutConstraint> pointsDeductionHeight;
    std::shared_ptr<NSLayoutConstraint> weChatRowHeight;
    // Four height constraints are kept, one for each row that can collapse: the points fund row
    // when the user has no points, the points deduction line and row while no points apply, and
    // the WeChat row.
    stack(*root, {
        { priceRow, rowHeight, sectionGap },
        { balanceRow, rowHeight, sectionGap },
        { pointsBlock, rowHeight, 0, &pointsBlockHeight },
        { balanceDeductionRow, amountRowHeight, sectionGap },
        { pointsLine, 0.5, 0, &pointsLineHeight },
        { pointsDeductionRow, MMPayViewController::pointsDeductionRowHeight, 0, &pointsDeductionHeight },
        { leftLine, 0.5 },
        { leftRow, amountRowHeight },
        { channelsTitleRow, 36 },
        { alipay, payRowHeight },
        { payLine, 0.5 },
        { weChatRow, payRowHeight, 0, &weChatRowHeight },
    });

    // Without an owner the views are still built, but no outlet is filled and neither pay button
    // gets an action.
    if (owner) {
        owner->setView(root);
        owner->moneyLabel = price;
        owner->myMoneyLabel = balance;
        owner->useMoneyButton = balanceToggle;
        owner->kzuanLabel = points;
        owner->useKzuanButton = pointsToggle;
        owner->kzuanBackView = pointsBlock;
        owner->kzuanBackViewHeight = pointsBlockHeight;
        owner->userMoneyLabel = balanceDeduction;
        owner->useKZuanLineHeight = pointsLineHeight;
        owner->useKZuanBackView = pointsDeductionRow;
        owner->useKZuanBackViewHeight = pointsDeductionHeight;
        owner->useKZuanLabel = pointsDeduction;
        owner->usePayMoneyLabel = left;
        owner->aliPayButton = alipay;
        owner->wxPayButton = weChat;
        owner->wxBackView = weChatRow;
        owner->wxBackViewHeight = weChatRowHeight;
        // The button actions hold the screen weakly: the buttons live in the screen's own view, so
        // a strong capture would make the screen and its view keep each other alive.
        const std::weak_ptr<MMPayViewController> weakOwner = owner;
        alipay->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->alipay();
        });
        weChat->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->wxpay();
        });
    }
    return { root };
}

} // namespace

void MMPayViewController::registerInterface()
{
    // Ties interfaceName, the same name the constructor passes to PaymentScreen, to
    // buildPayInterface.
    InterfaceRegistry::shared().registerOwnedInterface<MMPayViewController>(interfaceName, buildPayInterface);
}
