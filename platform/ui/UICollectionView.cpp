#include "platform/ui/UICollectionView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UITouch.h"

#include <algorithm>

namespace {

bool has(UICollectionViewScrollPosition position, UICollectionViewScrollPosition flag)
{
    return (static_cast<unsigned>(position) & static_cast<unsigned>(flag)) != 0;
}

} // namespace

std::shared_ptr<UICollectionView> UICollectionView::create(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
{
    return UIView::make<UICollectionView>(frame, std::move(layout));
}

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame),
      touchSelection_({[this](const IndexPath&) { return allowsSelection_; },
                       [this](const IndexPath& path, bool highlighted) {
                           if (auto cell = cellForItemAtIndexPath(path))
                               cell->setHighlighted(highlighted);
                       },
                       [this](const IndexPath& path) { selectItemByUser(path); }})
{
    // As on the platform, a collection made in code is black until the app colours it.
    setBackgroundColor(UIColor::black());
    setCollectionViewLayout(std::move(layout));
}

UICollectionView::~UICollectionView()
{
    if (layout_)
        layout_->attachToCollectionView(nullptr);
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool)
{
    if (layout_)
        layout_->attachToCollectionView(nullptr);
    layout_ = std::move(layout);
    if (layout_)
        layout_->attachToCollectionView(this);
    layoutDidInvalidate();
}

void UICollectionView::setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource)
{
    dataSource_ = dataSource;
    reloadData();
}

std::shared_ptr<UICollectionViewDelegate> UICollectionView::delegate() const
{
    return std::dynamic_pointer_cast<UICollectionViewDelegate>(UIScrollView::delegate());
}

void UICollectionView::setBackgroundView(const std::shared_ptr<UIView>& view) { background_.set(*this, view); }

// --- Registration and reuse ---

void UICollectionView::registerNibForCellWithReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier)
{
    cellPool_.registerFactory(reuseIdentifier, ReusePool<UICollectionViewCell>::interfaceFactory(nibName));
}

void UICollectionView::registerCellFactory(const std::string& reuseIdentifier,
                                           std::function<std::shared_ptr<UICollectionViewCell>()> factory)
{
    cellPool_.registerFactory(reuseIdentifier, std::move(factory));
}

void UICollectionView::registerNibForSupplementaryViewOfKind(const std::string& nibName, const std::string& kind,
                                                             const std::string& reuseIdentifier)
{
    supplementaryPools_[kind].registerFactory(reuseIdentifier, ReusePool<UICollectionReusableView>::interfaceFactory(nibName));
}

void UICollectionView::registerSupplementaryFactory(const std::string& kind, const std::string& reuseIdentifier,
                                                    std::function<std::shared_ptr<UICollectionReusableView>()> factory)
{
    supplementaryPools_[kind].registerFactory(reuseIdentifier, std::move(factory));
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                                               const IndexPath&)
{
    return cellPool_.dequeue(reuseIdentifier);
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryViewOfKind(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath&)
{
    return supplementaryPools_[kind].dequeue(reuseIdentifier);
}

// --- Data ---

void UICollectionView::reloadData()
{
    countsValid_ = false;
    reloadAllElements_ = true;
    layoutDidInvalidate();
}

void UICollectionView::reloadSections(const std::vector<int>& sections)
{
    recycleVisibleIf([&](const ElementKey& key) {
        return std::find(sections.begin(), sections.end(), key.second.section) != sections.end();
    });
    countsValid_ = false;
    layoutDidInvalidate();
}

void UICollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths)
{
    recycleVisibleIf([&](const ElementKey& key) {
        return key.first.empty() && std::find(paths.begin(), paths.end(), key.second) != paths.end();
    });
    layoutDidInvalidate();
}

void UICollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>&) { reloadData(); }

void UICollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>&) { reloadData(); }

void UICollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion)
{
    if (updates)
        updates();
    reloadData();
    if (!completion)
        return;
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, completion = std::move(completion)] {
        if (weakSelf.lock())
            completion(true);
    });
}

int UICollectionView::numberOfSections()
{
    if (!countsValid_)
        reloadCounts();
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItemsInSection(int section)
{
    if (!countsValid_)
        reloadCounts();
    if (section < 0 || section >= static_cast<int>(itemCounts_.size()))
        return 0;
    return itemCounts_[static_cast<std::size_t>(section)];
}

void UICollectionView::layoutDidInvalidate()
{
    layoutValid_ = false;
    setNeedsLayout();
}

// --- Queries ---

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const
{
    const auto found = visibleElements_.find({std::string(), indexPath});
    return found == visibleElements_.end() ? nullptr : std::static_pointer_cast<UICollectionViewCell>(found->second);
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryViewForElementKind(const std::string& kind,
                                                                                           const IndexPath& indexPath) const
{
    const auto found = visibleElements_.find({kind, indexPath});
    return found == visibleElements_.end() ? nullptr : found->second;
}

std::optional<IndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point)
{
    ensureLayout();
    if (!layout_)
        return std::nullopt;
    for (const auto& attributes : layout_->layoutAttributesForElementsInRect({point.x, point.y, 1, 1}))
        if (attributes.representedElementCategory == UICollectionElementCategory::Cell && attributes.frame.contains(point))
            return attributes.indexPath;
    return std::nullopt;
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const
{
    for (const auto& [key, view] : visibleElements_)
        if (view.get() == &cell && key.first.empty())
            return key.second;
    return std::nullopt;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const
{
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [key, view] : visibleElements_)
        if (key.first.empty() && view)
            cells.push_back(std::static_pointer_cast<UICollectionViewCell>(view));
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const
{
    std::vector<IndexPath> paths;
    for (const auto& [key, view] : visibleElements_)
        if (key.first.empty())
            paths.push_back(key.second);
    return paths;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath)
{
    ensureLayout();
    return layout_ ? layout_->layoutAttributesForItemAtIndexPath(indexPath) : std::nullopt;
}

// --- Scrolling and selection ---

void UICollectionView::scrollToItemAtIndexPath(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated)
{
    const auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes)
        return;
    const CGRect item = attributes->frame;
    if (position == UICollectionViewScrollPosition::None) {
        scrollRectToVisible(item, animated);
        return;
    }
    const UIEdgeInsets insets = adjustedContentInset();
    const CGSize size = bounds().size;
    CGPoint offset = contentOffset();
    if (has(position, UICollectionViewScrollPosition::Top))
        offset.y = item.minY() - insets.top;
    else if (has(position, UICollectionViewScrollPosition::CenteredVertically))
        offset.y = item.midY() - size.height / 2;
    else if (has(position, UICollectionViewScrollPosition::Bottom))
        offset.y = item.maxY() - size.height + insets.bottom;
    if (has(position, UICollectionViewScrollPosition::Left))
        offset.x = item.minX() - insets.left;
    else if (has(position, UICollectionViewScrollPosition::CenteredHorizontally))
        offset.x = item.midX() - size.width / 2;
    else if (has(position, UICollectionViewScrollPosition::Right))
        offset.x = item.maxX() - size.width + insets.right;
    setContentOffset(clampedContentOffset(offset), animated);
}

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const
{
    return {selectedItems_.begin(), selectedItems_.end()};
}

void UICollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                             UICollectionViewScrollPosition position)
{
    for (const auto& selected : indexPathsForSelectedItems())
        deselectItemAtIndexPath(selected, animated);
    if (!indexPath)
        return;
    selectedItems_.insert(*indexPath);
    if (auto cell = cellForItemAtIndexPath(*indexPath))
        cell->setSelected(true);
    if (position != UICollectionViewScrollPosition::None)
        scrollToItemAtIndexPath(*indexPath, position, animated);
}

void UICollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool)
{
    if (!selectedItems_.erase(indexPath))
        return;
    if (auto cell = cellForItemAtIndexPath(indexPath))
        cell->setSelected(false);
}

void UICollectionView::selectItemByUser(const IndexPath& path)
{
    auto collectionDelegate = delegate();
    if (collectionDelegate && !collectionDelegate->collectionViewShouldSelectItemAtIndexPath(*this, path))
        return;
    for (const auto& selected : indexPathsForSelectedItems()) {
        if (selected == path)
            continue;
        deselectItemAtIndexPath(selected, false);
        if (collectionDelegate)
            collectionDelegate->collectionViewDidDeselectItemAtIndexPath(*this, selected);
    }
    selectItemAtIndexPath(path, false, UICollectionViewScrollPosition::None);
    if (collectionDelegate)
        collectionDelegate->collectionViewDidSelectItemAtIndexPath(*this, path);
}

std::optional<IndexPath> UICollectionView::itemUnderTouch(const UITouchSet& touches)
{
    if (touches.empty())
        return std::nullopt;
    return indexPathForItemAtPoint(touches.front()->locationInView(this));
}

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent*) { touchSelection_.began(itemUnderTouch(touches)); }

void UICollectionView::touchesMoved(const UITouchSet& touches, const UIEvent*) { touchSelection_.moved(itemUnderTouch(touches)); }

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent*) { touchSelection_.ended(itemUnderTouch(touches)); }

void UICollectionView::touchesCancelled(const UITouchSet&, const UIEvent*) { touchSelection_.cancel(); }
