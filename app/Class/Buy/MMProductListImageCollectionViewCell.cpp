#include "app/Class/Buy/MMProductListImageCollectionViewCell.h"

#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductListImageCollectionViewCell::MMProductListImageCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMProductListImageCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductListImageCollectionViewCell>(CGRect { 0, 0, kScreenWidth(), kScreenHeight() });
        cell->setReuseIdentifier(interfaceName);
        auto picture = UIImageView::create();
        picture->setContentMode(UIViewContentMode::ScaleAspectFit);
        cell->contentView()->addSubview(picture);
        std::shared_ptr<NSLayoutConstraint> height;
        makeConstraints(picture, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.centerY.equalToSuperview();
            height = make.height.equalTo(kScreenHeight()).constraint();
        });
        cell->imageView = picture;
        cell->heightC = height;
        return InterfaceRegistry::Objects { cell };
    });
}
