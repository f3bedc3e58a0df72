#include "platform/ui/UICollectionView.h"

#include <algorithm>

// Layout of a collection: preparing the layout object, and the views of the elements that meet
// the visible area.

void UICollectionView::reloadCounts()
{
    countsValid_ = true;
    itemCounts_.clear();
    const auto source = dataSource();
    if (!source)
        return;
    const int sections = std::max(0, source->numberOfSectionsInCollectionView(*this));
    for (int section = 0; section < sections; ++section)
        itemCounts_.push_back(std::max(0, source->collectionViewNumberOfItemsInSection(*this, section)));
    for (auto it = selectedItems_.begin(); it != selectedItems_.end();)
        it = it->item() < numberOfItemsInSection(it->section) ? std::next(it) : selectedItems_.erase(it);
}

void UICollectionView::ensureLayout()
{
    if (reloadAllElements_) {
        reloadAllElements_ = false;
        recycleAllVisible();
    }
    if (!countsValid_)
        reloadCounts();
    if (!layout_ || (layoutValid_ && preparedSize_ == bounds().size))
        return;
    // Set first: the layout asks the collection about itself while it prepares.
    layoutValid_ = true;
    preparedSize_ = bounds().size;
    layout_->prepareLayout();
    setContentSize(layout_->collectionViewContentSize());
}

void UICollectionView::setFrame(const CGRect& frame)
{
    const bool resized = frame.size != this->frame().size;
    UIScrollView::setFrame(frame);
    if (resized)
        layoutDidInvalidate();
}

CGSize UICollectionView::preferredSizeForItem(const IndexPath& indexPath, CGSize proposed)
{
    const auto source = dataSource();
    auto cell = source ? source->collectionViewCellForItemAtIndexPath(*this, indexPath) : nullptr;
    if (!cell)
        return proposed;
    const auto attributes = UICollectionViewLayoutAttributes::forCell(indexPath, {0, 0, proposed.width, proposed.height});
    cell->applyLayoutAttributes(attributes);
    cell->layoutIfNeeded();
    const CGSize preferred = cell->preferredLayoutAttributesFittingAttributes(attributes).size();
    recycle({std::string(), indexPath}, cell);
    return preferred.width > 0 && preferred.height > 0 ? preferred : proposed;
}

void UICollectionView::recycle(const ElementKey& key, const std::shared_ptr<UICollectionReusableView>& view)
{
    if (!view)
        return;
    if (view->reuseIdentifier().empty()) {
        view->removeFromSuperview();
        return;
    }
    // Recycled views wait as hidden subviews, so taking one back costs no re-attaching.
    view->setHidden(true);
    if (view->superview().get() != this)
        insertSubview(view, 0);
    if (key.first.empty()) {
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view))
            cellPool_.enqueue(cell);
        touchSelection_.forget(key.second);
    } else {
        supplementaryPools_[key.first].enqueue(view);
    }
}

void UICollectionView::recycleVisibleIf(const std::function<bool(const ElementKey&)>& matches)
{
    for (auto it = visibleElements_.begin(); it != visibleElements_.end();) {
        if (!matches(it->first)) {
            ++it;
            continue;
        }
        const auto key = it->first;
        const auto view = it->second;
        it = visibleElements_.erase(it);
        recycle(key, view);
    }
}

void UICollectionView::recycleAllVisible()
{
    recycleVisibleIf([](const ElementKey&) { return true; });
    touchSelection_.cancel();
}

std::shared_ptr<UICollectionReusableView> UICollectionView::makeElement(const UICollectionViewLayoutAttributes& attributes)
{
    const auto source = dataSource();
    std::shared_ptr<UICollectionReusableView> view;
    const bool isCell = attributes.representedElementCategory == UICollectionElementCategory::Cell;
    if (isCell) {
        auto cell = source ? source->collectionViewCellForItemAtIndexPath(*this, attributes.indexPath) : nullptr;
        if (!cell)
            cell = UICollectionViewCell::create();
        cell->setSelected(selectedItems_.count(attributes.indexPath) != 0);
        view = cell;
    } else if (source) {
        view = source->collectionViewViewForSupplementaryElementOfKind(*this, attributes.representedElementKind,
                                                                        attributes.indexPath);
    }
    if (!view)
        return nullptr;
    if (view->superview().get() != this) {
        // Cells go under the supplementary views; both above the background.
        if (isCell)
            insertSubview(view, background_.contentIndex());
        else
            addSubview(view);
    }
    view->setHidden(false);
    return view;
}

void UICollectionView::tileElements()
{
    if (!layout_)
        return;
    const auto visible = layout_->layoutAttributesForElementsInRect(bounds());
    std::vector<ElementKey> keys;
    keys.reserve(visible.size());
    for (const auto& attributes : visible)
        keys.push_back({attributes.representedElementKind, attributes.indexPath});
    std::vector<ElementKey> sortedKeys = keys;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    recycleVisibleIf([&](const ElementKey& key) { return !std::binary_search(sortedKeys.begin(), sortedKeys.end(), key); });
    std::vector<IndexPath> arrivedCells;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const auto& attributes = visible[i];
        if (!visibleElements_.count(keys[i])) {
            // The data source may call back into the collection; insert after it returns.
            auto view = makeElement(attributes);
            visibleElements_[keys[i]] = view;
            if (view && keys[i].first.empty())
                arrivedCells.push_back(attributes.indexPath);
        }
        if (const auto& view = visibleElements_[keys[i]]) {
            view->applyLayoutAttributes(attributes);
            view->setHidden(attributes.hidden);
        }
    }
    if (auto collectionDelegate = delegate())
        for (const auto& path : arrivedCells)
            if (auto cell = cellForItemAtIndexPath(path))
                collectionDelegate->collectionViewWillDisplayCell(*this, *cell, path);
}

CGPoint UICollectionView::targetContentOffsetAfterDrag(CGPoint proposed, CGPoint velocity) const
{
    return layout_ ? layout_->targetContentOffsetForProposedContentOffset(proposed, velocity) : proposed;
}

void UICollectionView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    ensureLayout();
    background_.layout(*this, bounds());
    tileElements();
}
