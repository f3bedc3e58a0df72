#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDelegateFlowLayout.h"

// The home screen's one view: a header with the banner carousel and the icon adverts, then the grid
// of hot games. Each change of the three lists reloads it. Taps go to the three closures with the
// row that was tapped. Built in code only: UIView::make<MMHomeCollectionView>(frame, layout).
class MMHomeCollectionView : public UICollectionView,
                             public UICollectionViewDataSource,
                             public UICollectionViewDelegateFlowLayout {
public:
    MMHomeCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    // A hot game was tapped.
    std::function<void(const JSON& game)> callBack;
    // A banner was tapped.
    std::function<void(const JSON& banner)> callBackProductList;
    rx::Variable<JSON> images { JSON::null() };
    rx::Variable<JSON> datas { JSON::null() };
    rx::BehaviorRelay<JSON> types { JSON::null() };
    // An icon advert was tapped.
    std::function<void(const JSON& icon)> callBackType;

    // The header's height: the carousel (W × 165 / 375), 50 points, and the icon row's 100 when
    // there is an icon list.
    CGSize headerSize() const;
    // Reports the banner at `index` through callBackProductList.
    void bannerDidSelect(int index);

    void didCreate() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UICollectionView& collectionView, const std::string& kind, const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    CGSize collectionViewLayoutReferenceSizeForHeaderInSection(UICollectionView& collectionView,
        UICollectionViewLayout& layout, int section) override;

private:
    int gameCount() const;
};
