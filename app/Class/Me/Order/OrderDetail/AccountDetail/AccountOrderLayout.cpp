/*
 * Builds the account-order pages out of shared pieces using constraint layout. A page starts with
 * `makeScrollingPage`. Panels are then added to its content, each placed under the view passed as
 * `above`, with the trade steps pinned to the content's top. `closeScrollingPage` must be called
 * last with the bottom panel, because the content's height, and so its scrolling, comes from that
 * final bottom constraint. `setStepLit` can recolour a step later through the weak pointers kept
 * in `TradeSteps`.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"

#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat stepsPanelHeight = 90;
constexpr CGFloat circleSide = 30;
constexpr CGFloat textInset = 12;

const UIColor& unlitStepColor()
{
    // The colour is created once, on the first call.
    static const UIColor colour = UIColor::fromRGB255(229, 229, 229);
    return colour;
}

} // namespace

ScrollingPage makeScrollingPage()
{
    ScrollingPage page;
    page.root = UIView::create(UIScreen::main().bounds());
    page.root->setBackgroundColor(kBackgroundGrayColor());
    // The frame is only a starting size; the edge constraints below take over in layout.
    page.scrollView = UIScrollView::create(page.root->bounds());
    // Lets even a page shorter than the screen bounce vertically.
    page.scrollView->setAlwaysBounceVertical(true);
    page.root->addSubview(page.scrollView);
    makeConstraints(page.scrollView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    page.content = UIView::make<ScrollContentView>(CGRectZero);
    // The content's width constraint is returned into `contentWidth` and kept with the page.
    page.contentWidth = ScrollContentView::embed(*page.scrollView, page.content, kScreenWidth());
    return page;
}

void closeScrollingPage(const ScrollingPage& page, const std::shared_ptr<UIView>& last)
{
    makeConstraints(page.content, [&](ConstraintMaker& make) {
        // The content's bottom sits 10 points below the last panel. Without it, the content has no
        // height for the scroll view to scroll.
        make.bottom.equalTo(bottomOf(last)).offset(kAccountPanelSpacing);
    });
}

TradeSteps addTradeSteps(UIView& content, int litSteps)
{
    TradeSteps steps;
    steps.panel = addWalletPanel(content, nullptr, 0, stepsPanelHeight);
    std::shared_ptr<UIView> previousColumn;
    // The columns are chained left to right, each as wide as the one before, and the last is
    // pinned to the right edge. The four columns therefore split the panel's width equally.
    for (std::size_t index = 0; index < steps.steps.size(); ++index) {
        auto column = UIView::create();
        steps.panel->addSubview(column);
        makeConstraints(column, [&](ConstraintMaker& make) {
            make.verticalEdges.equalToSuperview();
            if (previousColumn) {
                make.left.equalTo(rightOf(previousColumn));
                make.width.equalTo(previousColumn);
            } else {
                make.left.equalToSuperview();
            }
            if (index + 1 == steps.steps.size())
                make.right.equalToSuperview();
        });
        TradeStep& step = steps.steps[index];
        step.circle = addLabel(*column, 15, UIColor::white());
        step.circle->setText(std::to_string(index + 1));
        step.circle->setTextAlignment(NSTextAlignment::Center);
        makeConstraints(step.circle, [](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(15);
            make.centerX.equalToSuperview();
            make.size.equalTo(CGSize { circleSide, circleSide });
        });
        step.caption = addLabel(*column, 13, kThemeBlueColor());
        step.caption->setText(kTradeStepCaptions[index]);
        makeConstraints(step.caption, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(step.circle)).offset(10);
            make.centerX.equalToSuperview();
        });
        // The line belongs to the panel, not a column, because it joins circles in two different
        // columns. Only the panel contains both.
        if (index > 0) {
            step.line = UIView::create();
            steps.panel->addSubview(step.line);
            // The previous circle was created in the previous pass of the loop.
            const auto& previousCircle = steps.steps[index - 1].circle;
            makeConstraints(step.line, [&](ConstraintMaker& make) {
                make.left.equalTo(rightOf(previousCircle)).offset(6);
                make.right.equalTo(leftOf(step.circle)).offset(-6);
                make.centerY.equalTo(step.circle);
                make.height.equalTo(2);
            });
        }
        // Steps with an index below `litSteps` are lit. For example, with `litSteps` 2, circles 1
        // and 2 and the line into step 2 are blue, while step 3's line is grey. Zero or fewer
        // lights none; 4 or more lights all.
        setStepLit(step.circle, step.line, step.caption, static_cast<int>(index) < litSteps);
        previousColumn = column;
    }
    return steps;
}

void setStepLit(const std::weak_ptr<UILabel>& circle, const std::weak_ptr<UIView>& line,
    const std::weak_ptr<UILabel>& caption, bool lit)
{
    // Each view is locked separately, so a missing one is skipped. The first step's empty line
    // locks to null and is left alone.
    if (auto shown = circle.lock()) {
        shown->setBackgroundColor(lit ? kThemeBlueColor() : unlitStepColor());
        shown->setTextColor(lit ? UIColor::white() : kTextMediumColor());
    }
    if (auto shown = line.lock())
        shown->setBackgroundColor(lit ? kThemeBlueColor() : unlitStepColor());
    if (auto shown = caption.lock())
        shown->setTextColor(lit ? kThemeBlueColor() : kTextMediumColor());
}

OrderFacts addOrderFacts(UIView& content, const std::shared_ptr<UIView>& above)
{
    OrderFacts facts;
    facts.panel = UIView::create();
    facts.panel->setBackgroundColor(UIColor::white());
    content.addSubview(facts.panel);
    makeConstraints(facts.panel, [&](ConstraintMaker& make) {
        // Without `above`, no top constraint is set here.
        if (above)
            make.top.equalTo(bottomOf(above)).offset(kAccountPanelSpacing);
        make.horizontalEdges.equalToSuperview();
    });
    auto row = addWalletRow(*facts.panel, "订单编号", nullptr);
    facts.orderNo = addRowValue(*row);
    row = addWalletRow(*facts.panel, "区服", row);
    facts.area = addRowValue(*row);
    row = addWalletRow(*facts.panel, "商品", row);
    // The goods title opens the goods: a choice button with its arrow, in the text's colour.
    facts.title = addRowChoiceButton(*row, "");
    facts.title->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    row = addWalletRow(*facts.panel, "订单金额", row);
    facts.money = addRowValue(*row);
    row = addWalletRow(*facts.panel, "其他费用", row, true);
    facts.other = addRowValue(*row);
    return facts;
}

CustomerService addCustomerService(UIView& content, const std::shared_ptr<UIView>& above)
{
    CustomerService service;
    // The panel is one wallet row tall, with the text and the button centred in it.
    service.panel = addWalletPanel(content, above, kAccountPanelSpacing, kWalletRowHeight);
    service.line = addLabel(*service.panel, 15, kTextDarkColor());
    service.copyButton = makeOutlineButton("复制");
    service.panel->addSubview(service.copyButton);
    makeConstraints(service.copyButton, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-kWalletInset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 50, 26 });
    });
    // The text stops 8 points before the copy button, so long text never runs under it.
    makeConstraints(service.line, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalTo(leftOf(service.copyButton)).offset(-8);
        make.centerY.equalToSuperview();
    });
    return service;
}

TextPanel addTextPanel(UIView& content, const std::string& caption, const std::shared_ptr<UIView>& above)
{
    TextPanel text;
    // The panel's height comes from the chain inside it: 12 points above the caption, 8 between
    // caption and text, and 12 below the text.
    text.panel = addWalletPanel(content, above, kAccountPanelSpacing, 0);
    auto title = addLabel(*text.panel, 13, kTextMediumColor());
    title->setText(caption);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(textInset);
        make.left.equalToSuperview().offset(kWalletInset);
    });
    text.text = addLabel(*text.panel, 15, kTextDarkColor());
    // Zero means no line limit, so the text wraps to as many lines as it needs.
    text.text->setNumberOfLines(0);
    makeConstraints(text.text, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(8);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
        make.bottom.equalToSuperview().offset(-textInset);
    });
    return text;
}

std::shared_ptr<UIButton> makeOutlineButton(const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(13));
    // A 1-point border in the same blue as the title.
    button->layer().setBorderWidth(1);
    button->layer().setBorderColor(kThemeBlueColor());
    return button;
}
