#include "app/Class/Me/Like/MMLikeTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat pictureSide = 105;
constexpr CGFloat inset = 15;

InterfaceRegistry::Objects buildFavoriteRow()
{
    auto cell = UIView::make<MMLikeTableViewCell>(CGRect { 0, 0, 375, 145 });
    cell->setReuseIdentifier(MMLikeTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->setBackgroundColor(UIColor::white());
    auto content = cell->contentView();

    auto picture = UIButton::create();
    picture->setUserInteractionEnabled(false);
    picture->imageView()->setContentMode(UIViewContentMode::ScaleAspectFill);
    picture->setClipsToBounds(true);
    content->addSubview(picture);
    makeConstraints(picture, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { pictureSide, pictureSide });
    });
    auto title = addLabel(*content, 15, kTextDarkColor());
    title->setNumberOfLines(2);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(picture)).offset(12);
        make.right.equalToSuperview().offset(-inset);
        make.top.equalTo(topOf(picture));
    });
    auto area = addLabel(*content, 13, kTextMediumColor());
    makeConstraints(area, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(title));
        make.right.equalToSuperview().offset(-inset);
        make.top.equalTo(bottomOf(title)).offset(8);
    });
    auto price = addLabel(*content, 17, MMLikeTableViewCell::priceColor());
    makeConstraints(price, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(title));
        make.bottom.equalTo(bottomOf(picture));
    });
    auto status = addLabel(*content, 13, kTextDarkColor());
    makeConstraints(status, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-inset);
        make.centerY.equalTo(centerYOf(price));
    });

    cell->ptitleLabel = title;
    cell->iconButton = picture;
    cell->areaLabel = area;
    cell->priceLabel = price;
    cell->statusLabel = status;
    return { cell };
}

void setLabelText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

void setLabelColour(const std::weak_ptr<UILabel>& label, const UIColor& colour)
{
    if (auto shown = label.lock())
        shown->setTextColor(colour);
}

} // namespace

MMLikeTableViewCell::MMLikeTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMLikeTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildFavoriteRow();
    });
}

UIColor MMLikeTableViewCell::priceColor() { return UIColor::fromRGB255(253, 111, 34); }

void MMLikeTableViewCell::configure()
{
    if (model.isMissingOrNull())
        return;
    setLabelText(ptitleLabel, model["title"].stringValue());
    setLabelText(areaLabel, model["areaName"].stringValue() + "\\" + model["serverName"].stringValue());
    setLabelText(priceLabel, "¥" + model["price"].stringValue());
    setLabelText(statusLabel, model["cStatusName"].stringValue());
    if (model["nShowStatus"].intValue() < 1)
        dimLabels();
    const std::string address = pictureURL(model["images"].stringValue());
    auto picture = iconButton.lock();
    if (picture && URL::fromString(address))
        setImageWithURL(*picture, address, UIControlState::Normal, placeholderImage());
}

void MMLikeTableViewCell::dimLabels()
{
    for (const auto& label : { areaLabel, priceLabel, statusLabel, ptitleLabel })
        setLabelColour(label, kTextLightColor());
}

void MMLikeTableViewCell::restoreColours()
{
    setLabelColour(ptitleLabel, kTextDarkColor());
    setLabelColour(statusLabel, kTextDarkColor());
    setLabelColour(areaLabel, kTextMediumColor());
    setLabelColour(priceLabel, priceColor());
}

void MMLikeTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    restoreColours();
}
