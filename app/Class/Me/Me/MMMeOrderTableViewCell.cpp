/*
 * Holds what the Me page's two order rows share. buildRow lays out the title line and the
 * equal-width shortcuts, and each subclass keeps the views it needs from the filled Shortcut
 * entries. On awakeFromNib the badges are rounded, a new DisposeBag is made, and the subclass
 * binds its counters and adds its taps. prepareForReuse replaces the bag and binds again, so only
 * the current use's subscriptions are live. Counter values reach a badge through showCount, and
 * taps reach itemChoose through itemClickWithTap, which turns a shortcut's tag back into its
 * status index.
 */
#include "app/Class/Me/Me/MMMeOrderTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Height of the title line. The separator sits at this offset, so the shortcuts start just under
// it.
constexpr CGFloat titleRowHeight = 40;
constexpr CGFloat iconSide = 26;
// Side of a badge. awakeFromNib rounds the badge with half of it, 8, so the 16-point square
// becomes a circle.
constexpr CGFloat badgeSide = 16;

} // namespace

MMMeOrderTableViewCell::MMMeOrderTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMeOrderTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    // badgeViews gives weak handles, so a badge that is already gone is skipped.
    for (const auto& weakBadge : badgeViews()) {
        if (auto badge = weakBadge.lock()) {
            badge->layer().setCornerRadius(badgeSide / 2);
            badge->setClipsToBounds(true);
        }
    }
    // The bag must exist before bindCounters, because bindCounter inserts into dis. Taps are added
    // only here: addItemTap adds a new recognizer on every call, so repeating it on reuse would
    // stack a second recognizer on each shortcut.
    dis = std::make_shared<rx::DisposeBag>();
    bindCounters();
    addItemTaps();
}

void MMMeOrderTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    // Replacing the bag ends the previous use's subscriptions before bindCounters subscribes
    // again, so each counter drives its badge once.
    dis = std::make_shared<rx::DisposeBag>();
    bindCounters();
}

void MMMeOrderTableViewCell::showCount(std::int64_t count, UIView& badge, UILabel& label)
{
    // Example: a count of 3 shows the badge reading "3". A later 0 hides the badge, but the label
    // keeps "3" until a nonzero count arrives.
    badge.setHidden(count == 0);
    if (count != 0)
        label.setText(std::to_string(count));
}

void MMMeOrderTableViewCell::bindCounter(const rx::Variable<std::int64_t>& counter, const std::weak_ptr<UIView>& badge,
    const std::weak_ptr<UILabel>& label)
{
    // The closure holds the badge and label weakly, so a subscription kept in dis keeps neither
    // view alive. If either view is gone, the value is dropped.
    dis->insert(counter.subscribe([badge, label](std::int64_t count) {
        auto badgeView = badge.lock();
        auto countLabel = label.lock();
        if (badgeView && countLabel)
            showCount(count, *badgeView, *countLabel);
    }));
}

void MMMeOrderTableViewCell::addItemTap(const std::weak_ptr<UIView>& shortcut)
{
    auto view = shortcut.lock();
    if (!view)
        return;
    // The tap closure captures the cell weakly, so a recognizer on one of its subviews does not
    // keep the cell alive.
    std::weak_ptr<MMMeOrderTableViewCell> weakSelf = std::static_pointer_cast<MMMeOrderTableViewCell>(sharedView());
    view->addGestureRecognizer(UITapGestureRecognizer::create([weakSelf](UIGestureRecognizer& recognizer) {
        if (auto self = weakSelf.lock())
            self->itemClickWithTap(recognizer);
    }));
}

void MMMeOrderTableViewCell::itemClickWithTap(UIGestureRecognizer& recognizer)
{
    auto view = recognizer.view();
    // Tags start at shortcutTagBase + 1. The first shortcut's tag 10001 gives index 1, and the
    // fourth's tag 10004 gives 4.
    if (itemChoose && view)
        itemChoose(view->tag() - shortcutTagBase);
}

void MMMeOrderTableViewCell::buildRow(MMMeOrderTableViewCell& cell, const std::string& title,
    std::vector<Shortcut>& shortcuts)
{
    // The row draws no selection highlight.
    cell.setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell.setBackgroundColor(UIColor::white());
    auto content = cell.contentView();

    auto titleLabel = addLabel(*content, 15, kTextDarkColor());
    titleLabel->setText(title);
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalToSuperview();
        make.height.equalTo(titleRowHeight);
    });
    auto allLabel = addLabel(*content, 13, kTextLightColor());
    allLabel->setText("全部订单 ›");
    makeConstraints(allLabel, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalTo(centerYOf(titleLabel));
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    content->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        // The hairline sits right below the 40-point title line, and every shortcut hangs from its
        // bottom.
        make.top.equalToSuperview().offset(titleRowHeight);
        make.height.equalTo(0.5);
    });

    // previous chains each shortcut to the one before it, left edge to right edge with equal
    // width. The first shortcut pins to the left and the last to the right, so four shortcuts on a
    // 375-point row are 93.75 points each.
    std::shared_ptr<UIView> previous;
    for (std::size_t index = 0; index < shortcuts.size(); ++index) {
        Shortcut& shortcut = shortcuts[index];
        auto item = UIView::create();
        // The + 1 makes tags run 10001, 10002, ..., so itemClickWithTap yields status tabs from 1.
        item->setTag(shortcutTagBase + static_cast<int>(index) + 1);
        content->addSubview(item);
        makeConstraints(item, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(line));
            make.bottom.equalToSuperview();
            if (previous) {
                make.left.equalTo(rightOf(previous));
                make.width.equalTo(previous);
            } else {
                make.left.equalToSuperview();
            }
            if (index + 1 == shortcuts.size())
                make.right.equalToSuperview();
        });
        auto icon = UIImageView::create(UIImage::named(shortcut.imageName));
        icon->setContentMode(UIViewContentMode::ScaleAspectFit);
        item->addSubview(icon);
        makeConstraints(icon, [](ConstraintMaker& make) {
            make.centerX.equalToSuperview();
            make.top.equalToSuperview().offset(14);
            make.size.equalTo(CGSize { iconSide, iconSide });
        });
        auto name = addLabel(*item, 12, kTextMediumColor());
        name->setText(shortcut.title);
        makeConstraints(name, [&](ConstraintMaker& make) {
            make.centerX.equalToSuperview();
            make.top.equalTo(bottomOf(icon)).offset(8);
        });
        // The view is written back into the caller's vector, which is why shortcuts is taken by
        // non-const reference. The builder reads view, badge and countLabel after buildRow
        // returns.
        shortcut.view = item;
        if (shortcut.hasBadge) {
            auto badge = UIView::create();
            badge->setBackgroundColor(UIColor::systemRed());
            // The badge starts hidden, and showCount reveals it only for a nonzero count.
            badge->setHidden(true);
            item->addSubview(badge);
            makeConstraints(badge, [&](ConstraintMaker& make) {
                // The badge's centre lies on the icon's top-right corner.
                make.centerX.equalTo(rightOf(icon));
                make.centerY.equalTo(topOf(icon));
                make.size.equalTo(CGSize { badgeSide, badgeSide });
            });
            auto count = addLabel(*badge, 10, UIColor::white());
            count->setTextAlignment(NSTextAlignment::Center);
            makeConstraints(count, [](ConstraintMaker& make) { make.center.equalToSuperview(); });
            shortcut.badge = badge;
            shortcut.countLabel = count;
        }
        previous = item;
    }
}
