/*
 * Lays out and fills the order status row. buildStatusRow is shared with the awaiting-delivery
 * subclass: it places a picture, a wrapping bold title and a wrapping description. Given an
 * address caption, it also adds a caption-and-address line below and returns the address label;
 * with no caption it returns null. updateContent sets the picture and title from the record and,
 * for an order awaiting payment, puts the time left in front of the description.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderStatusTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat margin = 15;
constexpr CGFloat pictureSide = 40;
constexpr CGFloat textLeft = 80;
constexpr CGFloat textRightInset = 45;
constexpr CGFloat captionWidth = 76;
constexpr CGFloat lineGap = 8;

// The order awaiting payment shows the time left before its description.
constexpr int awaitingPayment = 0;

// Stacks a label 8 points under another and keeps it clear of the right and bottom edges. The
// bottom limit keeps the row at least 15 points below the label, which lets the automatic row
// height grow with the text.
void pinBelow(UILabel& label, UIView& above, CGFloat left)
{
    makeConstraints(label, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(above)).offset(lineGap);
        make.left.equalToSuperview().offset(left);
        make.right.lessThanOrEqualToSuperview().offset(-textRightInset);
        make.bottom.lessThanOrEqualToSuperview().offset(-margin);
    });
}

} // namespace

MMOrderStatusTableViewCell::MMOrderStatusTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

std::shared_ptr<UILabel> MMOrderStatusTableViewCell::buildStatusRow(MMOrderStatusTableViewCell& cell, const char* addressCaption)
{
    cell.setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto content = cell.contentView();
    content->setBackgroundColor(UIColor::white());
    auto picture = UIImageView::create();
    picture->setContentMode(UIViewContentMode::ScaleAspectFit);
    content->addSubview(picture);
    makeConstraints(picture, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(margin);
        // The picture is inset 25 from the left and is 40×40, so it ends at 65, leaving 15 points
        // before the text column at 80.
        make.left.equalToSuperview().offset(margin + 10);
        make.size.equalTo(CGSize { pictureSide, pictureSide });
        make.bottom.lessThanOrEqualToSuperview().offset(-margin);
    });
    auto title = addLabel(*content, 16, kTextDarkColor());
    title->setFont(UIFont::boldSystemFont(16));
    title->setNumberOfLines(0);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(margin);
        make.left.equalToSuperview().offset(textLeft);
        make.right.lessThanOrEqualToSuperview().offset(-textRightInset);
    });
    auto description = addLabel(*content, 13, kTextMediumColor());
    description->setNumberOfLines(0);
    pinBelow(*description, *title, textLeft);
    cell.statusImageView = picture;
    cell.statusTitleLabel = title;
    cell.statusContentLabel = description;
    // The plain status row stops here, with no address line, and returns null.
    if (!addressCaption)
        return nullptr;
    auto caption = addLabel(*content, 13, kTextLightColor());
    caption->setText(addressCaption);
    auto address = addLabel(*content, 13, kTextDarkColor());
    address->setNumberOfLines(0);
    // The address starts at 80 + 76 = 156, leaving 76 points for its caption. The caption follows
    // the address's top, so both move down with the description above them.
    pinBelow(*address, *description, textLeft + captionWidth);
    makeConstraints(caption, [&](ConstraintMaker& make) {
        make.top.equalTo(topOf(address));
        make.left.equalToSuperview().offset(textLeft);
    });
    return address;
}

void MMOrderStatusTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMOrderStatusTableViewCell>(CGRect { 0, 0, 375, 100 });
        cell->setReuseIdentifier(interfaceName);
        buildStatusRow(*cell, nullptr);
        return InterfaceRegistry::Objects { cell };
    });
}

void MMOrderStatusTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    for (const auto& weakLabel : { statusContentLabel, statusTitleLabel })
        if (auto label = weakLabel.lock())
            label->setPreferredMaxLayoutWidth(kScreenWidth() - textWidthInset);
}

void MMOrderStatusTableViewCell::showStatusPicture()
{
    // The picture is named after the status, so a status read as "3" loads "detail_3".
    const std::string pictureName = "detail_" + model["orderStatus"].stringValue();
    if (auto picture = statusImageView.lock())
        picture->setImage(UIImage::named(pictureName));
    if (auto title = statusTitleLabel.lock())
        title->setText(model["statusName"].stringValue());
}

void MMOrderStatusTableViewCell::updateContent()
{
    if (model.isNull())
        return;
    showStatusPicture();
    const std::string description = model["statusName1"].stringValue();
    if (auto label = statusContentLabel.lock())
        label->setText(model["orderStatus"].intValue() == awaitingPayment ? model["leftTimes"].stringValue() + description
                                                                          : description);
}
