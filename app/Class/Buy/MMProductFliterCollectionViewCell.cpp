#include "app/Class/Buy/MMProductFliterCollectionViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductFliterCollectionViewCell::MMProductFliterCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMProductFliterCollectionViewCell::setModel(const JSON& model)
{
    model_ = model;
    const std::string name = model_["optionName"].stringValue();
    if (auto label = titleLabel.lock())
        label->setText(name.empty() ? model_["title"].stringValue() : name);
}

void MMProductFliterCollectionViewCell::setChosenLook(bool chosen)
{
    const UIColor& color = chosen ? kThemeBlueColor() : kSeparatorGrayColor();
    layer().setBorderColor(color);
    if (auto label = titleLabel.lock())
        label->setTextColor(chosen ? kThemeBlueColor() : kTextDarkColor());
}

void MMProductFliterCollectionViewCell::awakeFromNib()
{
    UICollectionViewCell::awakeFromNib();
    setClipsToBounds(true);
    layer().setCornerRadius(3);
    layer().setBorderWidth(1);
    layer().setBorderColor(kSeparatorGrayColor());
}

void MMProductFliterCollectionViewCell::prepareForReuse()
{
    UICollectionViewCell::prepareForReuse();
    setChosenLook(false);
}

void MMProductFliterCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductFliterCollectionViewCell>(CGRect { 0, 0, 104, 30 });
        cell->setReuseIdentifier(interfaceName);
        cell->setBackgroundColor(UIColor::white());
        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(13));
        title->setTextColor(kTextDarkColor());
        title->setTextAlignment(NSTextAlignment::Center);
        cell->contentView()->addSubview(title);
        makeConstraints(title, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(4);
            make.right.equalToSuperview().offset(-4);
            make.centerY.equalToSuperview();
        });
        cell->titleLabel = title;
        return InterfaceRegistry::Objects { cell };
    });
}
