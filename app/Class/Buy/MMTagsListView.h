#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UIView.h"

class MMTagsCollectionView;

// Short texts as small rounded tags that wrap into lines, with the height their lines need
// reported after every layout, so the screen around can grow with the number of tags. The owner
// sets `data` (a JSON array of texts or of objects with "optionName"), styles and hears the tags
// through collectionView's layoutCell and cellClick, and either takes the height through
// heightCallBack or lets the view set its own height constraint. Make it with
// UIView::make<MMTagsListView>(frame).
class MMTagsListView : public UIView {
public:
    static constexpr CGFloat sectionInset = 15;

    explicit MMTagsListView(const CGRect& frame = CGRectZero);

    std::shared_ptr<MMTagsCollectionView> collectionView;
    std::function<void(CGFloat height)> heightCallBack;
    rx::BehaviorRelay<JSON> data { JSON::null() };

    void didCreate() override;
    // A new content height: to heightCallBack when set, else into the view's own height.
    void contentHeightDidChange(CGFloat height);

private:
    void setupCollectionView();
};
