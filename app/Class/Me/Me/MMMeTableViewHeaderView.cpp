/*
 * Builds the big advertisement header once, at creation. didCreate makes an image view that fills
 * the header and then attaches its tap; this order is needed because addImageTap uses imageView.
 * The table later sets model and calls setupAdvertisement to load the personalBig picture, and a
 * tap passes personalBig to callBack.
 */
#include "app/Class/Me/Me/MMMeTableViewHeaderView.h"

#include "app/Expand/ImageLoading.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMeTableViewHeaderView::MMMeTableViewHeaderView(const std::string& reuseIdentifier)
    : UITableViewHeaderFooterView(reuseIdentifier)
{
}

void MMMeTableViewHeaderView::didCreate()
{
    UITableViewHeaderFooterView::didCreate();
    makeImageView();
    addImageTap();
}

void MMMeTableViewHeaderView::makeImageView()
{
    imageView = UIImageView::create(UIImage::named("adv"));
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setUserInteractionEnabled(true);
    contentView()->addSubview(imageView);
    makeConstraints(imageView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMMeTableViewHeaderView::addImageTap()
{
    std::weak_ptr<MMMeTableViewHeaderView> weakSelf = std::static_pointer_cast<MMMeTableViewHeaderView>(sharedView());
    imageView->addGestureRecognizer(UITapGestureRecognizer::create([weakSelf](UIGestureRecognizer&) {
        if (auto self = weakSelf.lock())
            self->imageClick();
    }));
}

void MMMeTableViewHeaderView::setupAdvertisement()
{
    // Nothing loads until model holds data that is not null, so the "adv" image stays in place.
    if (!model || model->isMissingOrNull())
        return;
    const std::string address = pictureURL((*model)["personalBig"]["advertisementUrl"].stringValue());
    if (!URL::fromString(address))
        return;
    setImageWithURL(*imageView, address, UIImage::named("placeholder_b"));
}

void MMMeTableViewHeaderView::imageClick()
{
    // A tap does nothing without data or a callback.
    if (!model || model->isMissingOrNull() || !callBack)
        return;
    callBack((*model)["personalBig"]);
}
