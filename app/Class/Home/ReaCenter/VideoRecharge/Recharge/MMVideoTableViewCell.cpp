/*
 * Registers a cell built in code under interfaceName. It has a 70-point icon on the left; to its
 * right sit a title along the icon's top, a bordered tag level with the icon's middle, and a price
 * along its bottom. awakeFromNib rounds the cell, the icon and the tag's frame. showProduct fills
 * the views from a product row and the table's picture prefix. The cell keeps only weak links to
 * its views, so each use locks them and skips a view that is gone.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableViewCell.h"

#include "app/Class/Home/ReaCenter/RechargeFormRows.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMVideoTableViewCell::MMVideoTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMVideoTableViewCell::registerInterface()
{
    // Builds a new cell each time the table asks for one; the responder argument is not used. The
    // 100-point height matches the table's row height.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMVideoTableViewCell>(CGRect { 0, 0, 345, 100 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();

        auto icon = UIImageView::create();
        content->addSubview(icon);
        makeConstraints(icon, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 70, 70 });
        });
        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(15));
        title->setTextColor(kTextDarkColor());
        content->addSubview(title);
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*icon)).offset(12);
            make.right.equalToSuperview().offset(-15);
            make.top.equalTo(topOf(*icon));
            make.height.equalTo(20);
        });
        // The frame is a plain view holding the tag. The tag fills it with 8 points on each side,
        // so the frame's width follows the text and its border surrounds it.
        auto frame = UIView::create();
        content->addSubview(frame);
        auto tag = UILabel::create();
        tag->setFont(UIFont::systemFont(11));
        tag->setTextColor(kThemeBlueColor());
        frame->addSubview(tag);
        makeConstraints(frame, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(*title));
            // Centred on the icon, between the title above and the price below.
            make.centerY.equalTo(centerYOf(*icon));
            make.height.equalTo(20);
        });
        makeConstraints(tag, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(8);
            make.right.equalToSuperview().offset(-8);
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
        });
        auto price = UILabel::create();
        price->setFont(UIFont::systemFont(15));
        price->setTextColor(RechargeFormRows::amountColor());
        content->addSubview(price);
        makeConstraints(price, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(*title));
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalTo(bottomOf(*icon));
            make.height.equalTo(20);
        });

        // These links are what showProduct and awakeFromNib reach the views through.
        cell->iconImageView = icon;
        cell->ititleLabel = title;
        cell->tagLabel = tag;
        cell->priceLabel = price;
        cell->backView = frame;
        return InterfaceRegistry::Objects { cell };
    });
}

void MMVideoTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    // Each corner radius is paired with clipping, so the content is cut to the rounded shape.
    setClipsToBounds(true);
    layer().setCornerRadius(3);
    // A 10-point radius on the 20-point-high frame makes its ends fully round.
    if (auto frame = backView.lock()) {
        frame->setClipsToBounds(true);
        frame->layer().setCornerRadius(10);
        frame->layer().setBorderWidth(0.5);
        frame->layer().setBorderColor(kThemeBlueColor());
    }
    if (auto icon = iconImageView.lock()) {
        icon->setClipsToBounds(true);
        icon->layer().setCornerRadius(5);
    }
}

void MMVideoTableViewCell::showProduct(const JSON& row, const std::string& baseUrl)
{
    // The prefix, a slash and the row's "image" are joined. For example, prefix "img" and image
    // "a.png" give "img/a.png".
    const std::string picture = baseUrl + "/" + row["image"].stringValue();
    // The image is requested only when the joined text parses as a URL, with the placeholder shown
    // until it loads.
    if (auto icon = iconImageView.lock(); icon && URL::fromString(picture))
        setImageWithURL(*icon, picture, placeholderImage());
    if (auto title = ititleLabel.lock())
        title->setText(row["title"].stringValue());
    const std::string tagText = row["lbltitle"].stringValue();
    if (auto tag = tagLabel.lock())
        tag->setText(tagText);
    // A row with no "lbltitle" text hides the bordered frame, so no empty outline shows.
    if (auto frame = backView.lock())
        frame->setHidden(tagText.empty());
    if (auto price = priceLabel.lock())
        price->setText(moneyText(row["price"]) + "元");
}
