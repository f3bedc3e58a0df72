#include "app/Expand/MMPageControlContentViewCell.h"

#include "platform/ui/UIViewController.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMPageControlContentViewCell::MMPageControlContentViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMPageControlContentViewCell::showView(const std::shared_ptr<UIView>& pageView)
{
    view = pageView;
    if (!pageView)
        return;
    contentView()->addSubview(pageView);
    // Remade rather than made: the page may have been pinned inside another cell before.
    remakeConstraints(pageView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMPageControlContentViewCell::prepareForReuse()
{
    UICollectionViewCell::prepareForReuse();
    if (const auto owner = controller.lock(); owner && owner->isViewLoaded())
        owner->view()->removeFromSuperview();
    if (const auto pageView = view.lock(); pageView && pageView->isDescendantOfView(this))
        pageView->removeFromSuperview();
}
