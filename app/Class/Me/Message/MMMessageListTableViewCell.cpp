/*
 * Builds the message card in code and fills it from a message's JSON. buildMessageCard places a
 * white rounded card on the grey row, stacks the title, send time, text and a link button in it,
 * and stores the button's top-gap and height constraints in the cell so configure can collapse
 * them. The chain of constraints from the card's top to its bottom sets the row's height.
 * configure rewrites every label and both constraints from model on each call, so a reused card
 * keeps nothing of its last message; the button's tap calls buttonClick, which hands model to
 * clickCallBack.
 */
#include "app/Class/Me/Message/MMMessageListTableViewCell.h"

#include "app/Class/Me/Message/MessageText.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Cards are separated only by this top inset, since the card's bottom meets the content view's
// bottom.
constexpr CGFloat cardInset = 10;
constexpr CGFloat textInset = 10;

InterfaceRegistry::Objects buildMessageCard()
{
    auto cell = UIView::make<MMMessageListTableViewCell>(CGRect { 0, 0, 375, 120 });
    cell->setReuseIdentifier(MMMessageListTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->setBackgroundColor(kBackgroundGrayColor());
    auto content = cell->contentView();
    content->setBackgroundColor(kBackgroundGrayColor());

    auto card = UIView::create();
    card->setBackgroundColor(UIColor::white());
    content->addSubview(card);
    makeConstraints(card, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(cardInset);
        make.left.equalToSuperview().offset(cardInset);
        make.right.equalToSuperview().offset(-cardInset);
        make.bottom.equalToSuperview();
    });
    auto title = addLabel(*card, 15, kTextDarkColor());
    title->setFont(UIFont::boldSystemFont(15));
    // Zero lines lets the title wrap as far as its text needs.
    title->setNumberOfLines(0);
    auto time = addLabel(*card, 12, kTextLightColor());
    auto text = addLabel(*card, 14, kTextMediumColor());
    text->setNumberOfLines(0);
    auto link = UIButton::create();
    link->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    link->titleLabel()->setFont(UIFont::systemFont(14));
    link->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    card->addSubview(link);

    // Filled inside the link's constraint block and stored as the cell's bottomTop and
    // buttomHeight.
    std::shared_ptr<NSLayoutConstraint> linkGap;
    std::shared_ptr<NSLayoutConstraint> linkHeight;
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(textInset);
        make.left.equalToSuperview().offset(textInset);
        make.right.lessThanOrEqualToSuperview().offset(-textInset);
    });
    makeConstraints(time, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(5);
        make.left.equalToSuperview().offset(textInset);
    });
    makeConstraints(text, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(time)).offset(8);
        make.left.equalToSuperview().offset(textInset);
        make.right.lessThanOrEqualToSuperview().offset(-textInset);
    });
    // The vertical chain title, time, text, link, card bottom fixes the card's height: with a link
    // the part below the text is 10 + 25 + 10 = 45 points, and without one it is 0 + 0 + 10 = 10.
    makeConstraints(link, [&](ConstraintMaker& make) {
        linkGap = make.top.equalTo(bottomOf(text)).offset(MMMessageListTableViewCell::linkButtonGap).constraint();
        make.left.equalToSuperview().offset(textInset);
        make.right.equalToSuperview().offset(-textInset);
        linkHeight = make.height.equalTo(MMMessageListTableViewCell::linkButtonHeight).constraint();
        make.bottom.equalToSuperview().offset(-textInset);
    });

    std::weak_ptr<MMMessageListTableViewCell> weakCell = cell;
    // The button holds the cell weakly, so the card is not kept alive through its own button.
    link->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->buttonClick();
    });
    cell->bottomTop = linkGap;
    cell->buttomHeight = linkHeight;
    cell->timeLabel = time;
    cell->titleLabel = title;
    cell->contentLabel = text;
    cell->button = link;
    cell->backVieiw = card;
    return { cell };
}

} // namespace

MMMessageListTableViewCell::MMMessageListTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMessageListTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildMessageCard();
    });
}

void MMMessageListTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    // Fixed wrapping widths let the multi-line title and text report their height for the
    // automatic row height.
    if (auto title = titleLabel.lock())
        title->setPreferredMaxLayoutWidth(kScreenWidth() - 41);
    if (auto text = contentLabel.lock())
        text->setPreferredMaxLayoutWidth(kScreenWidth() - 51);
    if (auto card = backVieiw.lock()) {
        card->layer().setCornerRadius(5);
        card->setClipsToBounds(true);
    }
}

void MMMessageListTableViewCell::configure()
{
    // A null or missing model leaves the card's previous contents in place.
    if (model.isMissingOrNull())
        return;
    if (auto title = titleLabel.lock())
        title->setText(model["title"].stringValue());
    if (auto text = contentLabel.lock())
        text->setText(messageDisplayText(model["content"].stringValue()));
    auto link = button.lock();
    if (link)
        link->setTitle(model["linktitle"].stringValue(), UIControlState::Normal);
    if (auto time = timeLabel.lock())
        time->setText(model["sendTime"].stringValue());
    // Only a non-empty "link" shows the button. Both constraints are set on every call, so a
    // reused card of a linked message collapses for one without a link.
    const bool hasLink = !model["link"].stringValue().empty();
    if (link)
        link->setHidden(!hasLink);
    if (auto gap = bottomTop.lock())
        gap->setConstant(hasLink ? linkButtonGap : 0);
    if (auto height = buttomHeight.lock())
        height->setConstant(hasLink ? linkButtonHeight : 0);
}

void MMMessageListTableViewCell::buttonClick()
{
    // Does nothing until the table has set a callback.
    if (clickCallBack)
        clickCallBack(model);
}
