#include "app/Class/Buy/MMSellHotCollectionViewCell.h"

#include "app/Class/Buy/ServerPicture.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSellHotCollectionViewCell::MMSellHotCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMSellHotCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return InterfaceRegistry::Objects { buildFromInterface<MMSellHotCollectionViewCell>(interfaceName) };
    });
}

void MMSellHotCollectionViewCell::layOutIconAndTitle()
{
    auto content = contentView();
    auto image = UIImageView::create();
    image->setContentMode(UIViewContentMode::ScaleAspectFill);
    content->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 55, 55 });
    });

    auto title = UILabel::create();
    title->setFont(UIFont::systemFont(13));
    title->setTextColor(kTextDarkColor());
    title->setTextAlignment(NSTextAlignment::Center);
    content->addSubview(title);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(2);
        make.right.equalToSuperview().offset(-2);
        make.top.equalTo(bottomOf(*image)).offset(8);
        make.height.equalTo(18);
    });
    gametitleLabel = title;
    gameImageView = image;
}

void MMSellHotCollectionViewCell::awakeFromNib()
{
    UICollectionViewCell::awakeFromNib();
    if (auto image = gameImageView.lock()) {
        image->layer().setCornerRadius(5);
        image->setClipsToBounds(true);
    }
}

void MMSellHotCollectionViewCell::configure()
{
    if (model.isNull() || !model.exists())
        return;
    if (auto title = gametitleLabel.lock()) {
        const JSON name = model["name"];
        title->setText(name.isString() ? name.stringValue() : std::string());
    }
    if (auto image = gameImageView.lock())
        showServerPicture(*image, model["gameImage"].stringValue());
}
