#include "app/Class/Buy/MMTagsListView.h"

#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMTagsListView::MMTagsListView(const CGRect& frame)
    : UIView(frame)
{
}

void MMTagsListView::didCreate()
{
    UIView::didCreate();
    setupCollectionView();
}

void MMTagsListView::setupCollectionView()
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setSectionInset({ sectionInset, sectionInset, sectionInset, sectionInset });
    layout->setEstimatedItemSize({ 30, MMTagsCollectionViewCell::height });
    collectionView = UIView::make<MMTagsCollectionView>(CGRectZero, layout);
    addSubview(collectionView);
    makeConstraints(collectionView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    auto self = std::static_pointer_cast<MMTagsListView>(sharedView());
    auto& bag = rx::appSubscriptionBag();
    bag.insert(collectionView->sendSize.subscribeWeak(std::weak_ptr<MMTagsListView>(self),
        [](MMTagsListView& view, const CGFloat& height) { view.contentHeightDidChange(height); }));
    bag.insert(data.bind(collectionView->data));
}

void MMTagsListView::contentHeightDidChange(CGFloat height)
{
    if (heightCallBack) {
        heightCallBack(height);
        return;
    }
    for (const auto& constraint : constraints()) {
        if (constraint->firstItem().get() == this && constraint->firstAttribute() == NSLayoutAttribute::Height
            && !constraint->hasSecondItem()) {
            constraint->setConstant(height);
            return;
        }
    }
    makeConstraints(*this, [height](ConstraintMaker& make) { make.height.equalTo(height); });
}
