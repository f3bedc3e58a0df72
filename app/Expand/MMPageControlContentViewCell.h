#pragma once

#include <memory>

#include "platform/ui/UICollectionViewCell.h"

class UIViewController;

// A page of the paged container: it shows a page view that its owner keeps (held weakly here),
// pinned to the cell's edges, and gives it up when the cell is reused.
class MMPageControlContentViewCell : public UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "MMPageControlContentViewCell";

    explicit MMPageControlContentViewCell(const CGRect& frame = CGRectZero);

    // A controller whose view the cell gives up on reuse as well (no container sets it).
    std::weak_ptr<UIViewController> controller;
    std::weak_ptr<UIView> view;

    void showView(const std::shared_ptr<UIView>& pageView);
    void prepareForReuse() override;
};
