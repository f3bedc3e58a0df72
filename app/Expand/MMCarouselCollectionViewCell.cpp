#include "app/Expand/MMCarouselCollectionViewCell.h"

#include "app/Expand/ImageLoading.h"
#include "app/Expand/PictureURL.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMCarouselCollectionViewCell::MMCarouselCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMCarouselCollectionViewCell::didCreate()
{
    UICollectionViewCell::didCreate();
    imageView = UIImageView::create();
    contentView()->addSubview(imageView);
    makeConstraints(imageView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMCarouselCollectionViewCell::setModel(const MMCarouselItem& item)
{
    model = item;
    if (const auto* address = std::get_if<std::string>(&item)) {
        setImageWithURL(*imageView, pictureURL(*address), nullptr);
        return;
    }
    cancelImageLoad(*imageView);
    imageView->setImage(std::get<std::shared_ptr<UIImage>>(item));
}

void MMCarouselCollectionViewCell::prepareForReuse()
{
    UICollectionViewCell::prepareForReuse();
    cancelImageLoad(*imageView);
    imageView->setImage(nullptr);
    model.reset();
}
