/*
 * Builds the message-centre card in code and registers it under the cell's interface name.
 * MMMessageTableViewCell then rounds its badge, hides the badge again on reuse and loads its icon
 * from the category code. buildCard lays out an icon, a title with a preview under it, and a red
 * badge at the right whose width follows its number label. It stores weak references to these
 * views in the cell's fields, which the other methods reach through lock().
 */
#include "app/Class/Me/Message/CateList/View/MMMessageTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The badge's height and least width; the corner radius of 7 set in awakeFromNib is half of it, so
// a one-digit badge is a circle and a wider one gets round ends.
constexpr CGFloat badgeSide = 14;

InterfaceRegistry::Objects buildCard()
{
    // The frame's height of 70 is the table's cardHeight.
    auto cell = UIView::make<MMMessageTableViewCell>(CGRect { 0, 0, 375, 70 });
    cell->setReuseIdentifier(MMMessageTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->setBackgroundColor(UIColor::white());
    auto content = cell->contentView();

    auto icon = addRowIcon(*content, 40);
    auto badge = UIView::create();
    badge->setBackgroundColor(UIColor::systemRed());
    // Hidden by default; prepareForReuse hides it again, so a reused card shows it only when it is
    // set anew.
    badge->setHidden(true);
    content->addSubview(badge);
    auto number = addLabel(*badge, 10, UIColor::white());
    number->setTextAlignment(NSTextAlignment::Center);
    // The 4-point insets on each side make the badge 8 points wider than its number: a
    // 20-point-wide count gives 28, but the badge is never narrower than 14.
    makeConstraints(number, [](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalToSuperview().offset(4);
        make.right.equalToSuperview().offset(-4);
    });
    makeConstraints(badge, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.height.equalTo(badgeSide);
        make.width.greaterThanOrEqualTo(badgeSide);
    });
    auto title = addLabel(*content, 15, kTextDarkColor());
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(icon)).offset(12);
        // The title may end anywhere before the badge, while the preview below it is pinned to
        // exactly 10 points before it.
        make.right.lessThanOrEqualTo(leftOf(badge)).offset(-10);
        make.top.equalToSuperview().offset(15);
    });
    auto preview = addLabel(*content, 13, kTextMediumColor());
    makeConstraints(preview, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(icon)).offset(12);
        make.right.equalTo(leftOf(badge)).offset(-10);
        make.top.equalTo(bottomOf(title)).offset(6);
    });

    // The cell keeps only weak references to its subviews, so each use locks them first and does
    // nothing once they are gone.
    cell->numberLabel = number;
    cell->redView = badge;
    cell->iconImageView = icon;
    cell->contentLabel = preview;
    cell->titleLabel = title;
    return { cell };
}

} // namespace

MMMessageTableViewCell::MMMessageTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMessageTableViewCell::registerInterface()
{
    // The argument is ignored, and each lookup builds a new card.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildCard();
    });
}

void MMMessageTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    if (auto badge = redView.lock()) {
        badge->layer().setCornerRadius(7);
        badge->setClipsToBounds(true);
    }
}

void MMMessageTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    // Clears the previous category's badge so it cannot show on a card that has no unread
    // messages.
    if (auto badge = redView.lock())
        badge->setHidden(true);
}

void MMMessageTableViewCell::updateIcon()
{
    // The image is named "message_" followed by the code; nothing happens while the icon view is
    // gone.
    if (auto icon = iconImageView.lock())
        icon->setImage(UIImage::named("message_" + msgtype));
}
