/*
 * Builds the parts of an order-detail page as a chain of constraints. Each block hangs under the
 * view above it, and each line hangs under the line above it. closeBlock gives a block its height,
 * and closePage gives the scroll content its height. The required order is addPage first, then
 * blocks from top to bottom, each one's lines followed by closeBlock, and finally addWideButton or
 * closePage on the last view.
 */
#include "app/Class/Me/Order/OrderDetail/OrderDetailSheet.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace OrderDetailSheet {

namespace {

constexpr CGFloat blockGap = 10;
constexpr CGFloat inset = 15;
// A line is at least 40 points tall, with 12 points above and below its texts.
constexpr CGFloat lineMinimum = 40;
constexpr CGFloat linePadding = 12;
// Values start 100 points from the left, which leaves captions the 85 points after the 15-point
// inset.
constexpr CGFloat valueLeft = 100;
// This is the gap above a wide button and the space left below the last view of a page.
constexpr CGFloat pageEnd = 30;

} // namespace

Page addPage(UIView& root)
{
    auto scroll = UIScrollView::create();
    // The page bounces even when its content is shorter than the screen.
    scroll->setAlwaysBounceVertical(true);
    root.addSubview(scroll);
    makeConstraints(scroll, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // The content is pinned only at its left and top edges. Its width comes from the returned
    // constraint and its height from closePage.
    auto content = UIView::make<ScrollContentView>(CGRectZero);
    scroll->addSubview(content);
    Page page { content, nullptr };
    makeConstraints(content, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        page.contentWidth = make.width.equalTo(375).constraint();
    });
    return page;
}

std::shared_ptr<UIView> addBlock(UIView& content, const std::shared_ptr<UIView>& above)
{
    auto block = UIView::create();
    block->setBackgroundColor(UIColor::white());
    content.addSubview(block);
    makeConstraints(block, [&](ConstraintMaker& make) {
        if (above)
            make.top.equalTo(bottomOf(above)).offset(blockGap);
        else
            make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
    });
    return block;
}

StatusBlock addStatusBlock(UIView& content)
{
    StatusBlock status;
    status.block = addBlock(content, nullptr);
    // As short as its texts allow.
    makeConstraints(status.block, [](ConstraintMaker& make) { make.height.equalTo(0).priority(UILayoutPriorityDefaultLow); });
    status.picture = UIImageView::create();
    status.picture->setContentMode(UIViewContentMode::ScaleAspectFit);
    status.block->addSubview(status.picture);
    status.status = addLabel(*status.block, 16, kTextDarkColor());
    status.status->setFont(UIFont::boldSystemFont(16));
    status.status->setNumberOfLines(0);
    status.reason = addLabel(*status.block, 13, kTextMediumColor());
    status.reason->setNumberOfLines(0);
    makeConstraints(status.picture, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(20);
        make.left.equalToSuperview().offset(25);
        make.size.equalTo(CGSize { 40, 40 });
        make.bottom.lessThanOrEqualToSuperview().offset(-20);
    });
    makeConstraints(status.status, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(22);
        // The texts start at 80 points, past the picture's 25 + 40 and a 15-point gap.
        make.left.equalToSuperview().offset(80);
        make.right.lessThanOrEqualToSuperview().offset(-inset);
    });
    makeConstraints(status.reason, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(status.status)).offset(6);
        make.left.equalToSuperview().offset(80);
        make.right.lessThanOrEqualToSuperview().offset(-inset);
        // The block's bottom stays at least 20 points below the reason, so long texts make the
        // block taller.
        make.bottom.lessThanOrEqualToSuperview().offset(-20);
    });
    return status;
}

Line addLine(UIView& block, const std::shared_ptr<UIView>& above, const char* caption)
{
    Line line;
    line.row = UIView::create();
    block.addSubview(line.row);
    line.caption = addLabel(*line.row, 14, kTextLightColor());
    line.caption->setText(caption);
    line.value = addLabel(*line.row, 14, kTextDarkColor());
    line.value->setNumberOfLines(0);
    makeConstraints(line.row, [&](ConstraintMaker& make) {
        if (above)
            make.top.equalTo(bottomOf(above));
        else
            make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        // The 40-point minimum is required, and the equal-to-40 constraint yields to the value's
        // padding. A value 34 points tall makes the row 12 + 34 + 12 = 58 points.
        make.height.greaterThanOrEqualTo(lineMinimum);
        // As short as its value allows.
        make.height.equalTo(lineMinimum).priority(UILayoutPriorityDefaultLow);
    });
    makeConstraints(line.caption, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(linePadding);
        make.left.equalToSuperview().offset(inset);
    });
    makeConstraints(line.value, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(linePadding);
        make.left.equalToSuperview().offset(valueLeft);
        // The value wraps before the right inset instead of running past it.
        make.right.lessThanOrEqualToSuperview().offset(-inset);
        make.bottom.lessThanOrEqualToSuperview().offset(-linePadding);
    });
    return line;
}

void closeBlock(UIView& block, UIView& lastLine)
{
    // Without this, a block has only top and side constraints, so nothing fixes its height.
    makeConstraints(block, [&](ConstraintMaker& make) { make.bottom.equalTo(bottomOf(lastLine)); });
}

OrderLines addOrderLines(UIView& block)
{
    OrderLines lines;
    // The captions are those of a video order; the card detail adds its own lines with its own
    // captions.
    lines.number = addLine(block, nullptr, "订单号");
    lines.title = addLine(block, lines.number.row, "商品名称");
    lines.count = addLine(block, lines.title.row, "购买数量");
    lines.money = addLine(block, lines.count.row, "支付金额");
    return lines;
}

std::shared_ptr<UIButton> addWideButton(UIView& content, const std::shared_ptr<UIView>& above, const char* title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    button->setBackgroundColor(kThemeBlueColor());
    content.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        // `above` must not be null, because the button is always placed under it.
        make.top.equalTo(bottomOf(above)).offset(pageEnd);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(44);
    });
    // Because the button ends the page, it must be the last view placed on the content.
    closePage(content, *button);
    return button;
}

void closePage(UIView& content, UIView& last)
{
    // The scroll view's content height follows from this bottom tie.
    makeConstraints(content, [&](ConstraintMaker& make) { make.bottom.equalTo(bottomOf(last)).offset(pageEnd); });
}

} // namespace OrderDetailSheet
