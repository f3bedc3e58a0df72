#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UICollectionView.h"

class MMPageControlViewDelegate;

// The paging area of the paged container: one item per page, each the size of the area, scrolled
// sideways a page at a time. It is its own data source and delegate; the pages' views come from
// cdelegate. When a swipe comes to rest it reports the page through scrollEndCallBack. Make it
// with UIView::make<MMPageControlContentView>(frame, layout).
class MMPageControlContentView : public UICollectionView,
                                 public UICollectionViewDataSource,
                                 public UICollectionViewDelegate {
public:
    MMPageControlContentView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    std::weak_ptr<MMPageControlViewDelegate> cdelegate;
    std::function<void(int page)> scrollEndCallBack;

    void didCreate() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
};
