/*
 * Shared base of the order-list rows. buildRow lays out the number, status, separator, tag, title,
 * amount, message badge and a bottom button strip in a cell's content view. It stores the labels
 * in the cell's weak outlets and returns the badge and the optional copy button for the subclass
 * to keep. Subclasses fill the row in configure through showTexts and addButtons, and each added
 * button forwards a tap through buttonClick to clickCallBack with its tag and the current model.
 * prepareForReuse hides the badge and empties the strip, so configure can add a fresh set of
 * buttons each time a cell is reused.
 */
#include "app/Class/Me/Order/OrderList/OrderRowCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/RowActionButton.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Left inset of the number, separator, tag and strip, and right inset of the status, amount and
// strip.
constexpr CGFloat margin = 15;
// Height of the button strip; with its bottom 8 points up, a 102-point row puts the strip at y 69
// to 94.
constexpr CGFloat buttonHeight = 25;

} // namespace

OrderRowCell::OrderRowCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

OrderRowCell::Outlets OrderRowCell::buildRow(const std::shared_ptr<OrderRowCell>& cell, bool withCopyButton)
{
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto& content = *cell->contentView();
    content.setBackgroundColor(UIColor::white());

    auto number = addLabel(content, 13, kTextMediumColor());
    auto status = addLabel(content, 13, kThemeBlueColor());
    status->setTextAlignment(NSTextAlignment::Right);
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    content.addSubview(line);
    auto tag = addLabel(content, 11, kThemeBlueColor());
    tag->setTextAlignment(NSTextAlignment::Center);
    // Hidden until showTexts is given a tag.
    tag->setHidden(true);
    auto title = addLabel(content, 14, kTextDarkColor());
    auto money = addLabel(content, 15, kTextDarkColor());
    money->setTextAlignment(NSTextAlignment::Right);
    auto mark = UIImageView::create(UIImage::named("order_message"));
    // Hidden until showMessageMark(true); prepareForReuse hides it again.
    mark->setHidden(true);
    content.addSubview(mark);
    // The strip starts empty; addButton fills it and prepareForReuse removes every subview it
    // holds.
    auto strip = UIView::create();
    content.addSubview(strip);

    makeConstraints(number, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(10);
        make.height.equalTo(16);
    });
    // Stays null without the copy button, so the returned copyButton is null for rows built with
    // false.
    std::shared_ptr<UIButton> copy;
    // The view the badge sits right of: the copy button when present, else the number. The raw
    // pointer is used only inside this function, while number and copy still hold the views.
    UIView* beforeMark = number.get();
    if (withCopyButton) {
        copy = UIButton::create();
        copy->setTitle(std::string("复制"), UIControlState::Normal);
        copy->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
        copy->titleLabel()->setFont(UIFont::systemFont(12));
        content.addSubview(copy);
        makeConstraints(copy, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*number)).offset(6);
            make.centerY.equalTo(centerYOf(*number));
            make.size.equalTo(CGSize { 32, 20 });
        });
        beforeMark = copy.get();
    }
    makeConstraints(mark, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*beforeMark)).offset(6);
        make.centerY.equalTo(centerYOf(*number));
        make.size.equalTo(CGSize { 16, 16 });
    });
    // The status is 110 points wide from the right inset and centred on the number's row, which is
    // y 18 for a 16-point label at top 10.
    makeConstraints(status, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(*number));
        make.width.equalTo(110);
    });
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(35);
        make.height.equalTo(0.5);
    });
    makeConstraints(tag, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(45);
        make.size.equalTo(CGSize { 16, 16 });
    });
    // The title stops 110 points from the right edge, exactly where the amount begins (95 wide
    // plus the 15-point inset), so the two never overlap.
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*tag)).offset(6);
        make.centerY.equalTo(centerYOf(*tag));
        make.right.equalToSuperview().offset(-110);
    });
    makeConstraints(money, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(*tag));
        make.width.equalTo(95);
    });
    makeConstraints(strip, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview().offset(-margin);
        make.bottom.equalToSuperview().offset(-8);
        make.height.equalTo(buttonHeight);
    });

    // The outlets are weak, so showTexts and the other methods lock them and skip any label that
    // is gone.
    cell->orderNumberLabel = number;
    cell->orderStatusLabel = status;
    cell->orderTagLabel = tag;
    cell->orderTitleLabel = title;
    cell->orderMoneyLabel = money;
    cell->backView = strip;
    // The badge and copy button are not stored on this class; the subclass keeps them, since
    // messageMark is pure virtual.
    return { mark, copy };
}

void OrderRowCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    // Styles the tag as a rounded, bordered badge; if the outlet is not set yet the lock fails and
    // nothing is styled. The systemBlue border is replaced by the tag's own colour whenever
    // showTexts shows a tag.
    if (auto tag = orderTagLabel.lock()) {
        tag->layer().setCornerRadius(3);
        tag->layer().setMasksToBounds(true);
        tag->layer().setBorderWidth(1);
        tag->layer().setBorderColor(UIColor::systemBlue());
    }
}

// Number and amount come from the caller; title and status are read straight from model's "title"
// and "statusName".
void OrderRowCell::showTexts(const std::string& number, const std::string& amount, const std::optional<TradeTag>& tag)
{
    if (auto label = orderNumberLabel.lock())
        label->setText(number);
    if (auto label = orderTitleLabel.lock())
        label->setText(model["title"].stringValue());
    if (auto label = orderMoneyLabel.lock())
        label->setText(amount);
    if (auto label = orderStatusLabel.lock())
        label->setText(model["statusName"].stringValue());
    auto tagLabel = orderTagLabel.lock();
    if (!tagLabel)
        return;
    // Hiding before the early return means that when a reused cell's new order has no tag, the
    // previous order's tag disappears.
    tagLabel->setHidden(!tag);
    if (!tag)
        return;
    tagLabel->setText(tag->text);
    tagLabel->setTextColor(tag->colour);
    tagLabel->layer().setBorderColor(tag->colour);
}

void OrderRowCell::addButton(const ActionButton& action, CGFloat offset)
{
    auto strip = backView.lock();
    // Without the strip no button is added, so no tap can reach clickCallBack.
    if (!strip)
        return;
    auto button = addRowActionButton(*strip, action.title, action.code, action.colour, action.width, offset);
    // The action captures a weak pointer because the button lives in the cell's own view tree, and
    // a strong capture would keep the cell alive through its own button.
    std::weak_ptr<OrderRowCell> weakSelf = std::static_pointer_cast<OrderRowCell>(sharedView());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
        if (auto self = weakSelf.lock())
            self->buttonClick(static_cast<UIButton&>(sender));
    });
}

void OrderRowCell::addButtons(const std::vector<ActionButton>& buttons)
{
    CGFloat offset = 0;
    for (const auto& button : buttons) {
        addButton(button, offset);
        // Each button's right edge moves 70 points left: offsets 0, -70, -140. A 65-wide button
        // leaves 5 points to its neighbour, and a wider one grows only leftwards from its right
        // edge.
        offset -= buttonStep;
    }
}

void OrderRowCell::buttonClick(UIButton& sender)
{
    // Passes the button's tag as the code together with the model at tap time; with no callback
    // set, a tap does nothing.
    if (clickCallBack)
        clickCallBack(sender.tag(), model);
}

void OrderRowCell::showMessageMark(bool shown) const
{
    if (auto mark = messageMark())
        mark->setHidden(!shown);
}

void OrderRowCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    showMessageMark(false);
    if (auto strip = backView.lock()) {
        // The subviews are taken into a local value first, because removeFromSuperview changes the
        // strip's list while it is walked. Every subview goes, so the strip must hold nothing but
        // buttons.
        const auto buttons = strip->subviews();
        for (const auto& button : buttons)
            button->removeFromSuperview();
    }
}
