#include "app/Class/Buy/MMProductAccountTableViewCell.h"

#include "app/Expand/ImageLoading.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductAccountTableViewCell::MMProductAccountTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMProductAccountTableViewCell::setModel(const JSON& model)
{
    model_ = model;
    if (model_.isNull())
        return;
    if (auto title = ptitleLabel.lock())
        title->setText(model_["title"].stringValue());
    if (auto area = areaLabel.lock())
        area->setText(model_["gameAreaServer"].stringValue());
    if (auto price = priceLabel.lock())
        price->setText("¥" + model_["price"].stringValue());
    // Only addresses without a scheme get one; secure addresses stay secure.
    const std::string address = pictureURL(model_["images"].stringValue());
    if (!URL::fromString(address))
        return;
    if (auto button = iconButton.lock())
        setImageWithURL(*button, address, UIControlState::Normal, placeholderImage());
}

void MMProductAccountTableViewCell::buttonClick()
{
    if (callBack)
        callBack();
}

void MMProductAccountTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductAccountTableViewCell>(CGRect { 0, 0, 375, 155 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();
        content->setBackgroundColor(UIColor::white());
        auto icon = UIButton::create();
        icon->setClipsToBounds(true);
        icon->layer().setCornerRadius(3);
        auto label = [&](CGFloat size, const UIColor& colour) { return addLabel(*content, size, colour); };
        content->addSubview(icon);
        auto title = label(15, kTextDarkColor());
        title->setNumberOfLines(3);
        auto area = label(12, kTextLightColor());
        auto price = label(16, kThemeBlueColor());
        makeConstraints(icon, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
            make.width.equalTo(125);
            make.height.equalTo(125);
        });
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*icon)).offset(10);
            make.right.equalToSuperview().offset(-15);
            make.top.equalTo(topOf(*icon));
        });
        makeConstraints(area, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*icon)).offset(10);
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalTo(topOf(*price)).offset(-6);
        });
        makeConstraints(price, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*icon)).offset(10);
            make.bottom.equalTo(bottomOf(*icon));
        });
        std::weak_ptr<MMProductAccountTableViewCell> weakCell = cell;
        icon->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
            if (auto owner = weakCell.lock())
                owner->buttonClick();
        });
        cell->iconButton = icon;
        cell->ptitleLabel = title;
        cell->areaLabel = area;
        cell->priceLabel = price;
        return InterfaceRegistry::Objects { cell };
    });
}
