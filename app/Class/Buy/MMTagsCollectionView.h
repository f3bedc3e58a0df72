#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegate.h"

class MMTagsCollectionViewCell;

// The collection inside a tag list, its own data source and delegate. Each row of `data` (a JSON
// array) is one tag: its "optionName" when that is a text, else the row itself when it is a text,
// else no text. The owner styles every tag it hands out through layoutCell and hears taps through
// cellClick; after every layout the content height goes out on sendSize.
class MMTagsCollectionView : public UICollectionView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    MMTagsCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::PublishSubject<CGFloat> sendSize;
    std::function<void(const std::shared_ptr<MMTagsCollectionViewCell>& cell, const IndexPath& indexPath)> layoutCell;
    std::function<void(const IndexPath& indexPath)> cellClick;

    // The text a tag row shows.
    static std::string tagText(const JSON& row);

    void didCreate() override;
    // Also reports the layout's content height (all lines of tags and the section insets).
    void setContentSize(CGSize size) override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
