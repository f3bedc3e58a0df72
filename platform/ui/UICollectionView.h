#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ListBackgroundView.h"
#include "platform/ui/ListTouchSelection.h"
#include "platform/ui/ReusePool.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegate.h"
#include "platform/ui/UICollectionViewLayout.h"
#include "platform/ui/UIScrollView.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Where scrollToItemAtIndexPath puts the item; one vertical and one horizontal position may be
// combined with |.
enum class UICollectionViewScrollPosition : unsigned {
    None = 0,
    Top = 1u << 0,
    CenteredVertically = 1u << 1,
    Bottom = 1u << 2,
    Left = 1u << 3,
    CenteredHorizontally = 1u << 4,
    Right = 1u << 5,
};
constexpr UICollectionViewScrollPosition operator|(UICollectionViewScrollPosition a, UICollectionViewScrollPosition b)
{
    return static_cast<UICollectionViewScrollPosition>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Items in sections placed by a layout object. As in tables, only the elements that meet the
// visible area exist as views; the others wait in reuse queues as hidden subviews. The layout is
// prepared again at the next layout pass after reloadData, invalidateLayout or a size change.
// A tap selects an item (single selection) and tells the delegate.
class UICollectionView : public UIScrollView {
public:
    static std::shared_ptr<UICollectionView> create(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    std::shared_ptr<UICollectionViewLayout> collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool animated = false);
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource);
    // The scroll view's delegate (setDelegate), when it is a collection delegate.
    std::shared_ptr<UICollectionViewDelegate> delegate() const;
    std::shared_ptr<UIView> backgroundView() const { return background_.view(); }
    void setBackgroundView(const std::shared_ptr<UIView>& view);
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

    // --- Registration and reuse ---
    void registerNibForCellWithReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier);
    // Cells of a class made with a frame, as the platform's initialiser.
    template <class Cell> void registerClassForCellWithReuseIdentifier(const std::string& reuseIdentifier)
    {
        registerCellFactory(reuseIdentifier, [] { return UIView::make<Cell>(CGRect{}); });
    }
    void registerCellFactory(const std::string& reuseIdentifier, std::function<std::shared_ptr<UICollectionViewCell>()> factory);
    void registerNibForSupplementaryViewOfKind(const std::string& nibName, const std::string& kind,
                                               const std::string& reuseIdentifier);
    template <class View>
    void registerClassForSupplementaryViewOfKind(const std::string& kind, const std::string& reuseIdentifier)
    {
        registerSupplementaryFactory(kind, reuseIdentifier, [] { return UIView::make<View>(CGRect{}); });
    }
    void registerSupplementaryFactory(const std::string& kind, const std::string& reuseIdentifier,
                                      std::function<std::shared_ptr<UICollectionReusableView>()> factory);
    // nullptr when nothing is registered under the identifier.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                                 const IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                                     const std::string& reuseIdentifier,
                                                                                     const IndexPath& indexPath);

    // --- Data ---
    void reloadData();
    void reloadSections(const std::vector<int>& sections);
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths);
    // Without animations these come down to a reload: the data source already has the new items.
    void insertItemsAtIndexPaths(const std::vector<IndexPath>& paths);
    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths);
    // Runs the updates (if any) at once, reloads, and calls completion(true) on the next
    // main-queue turn, when the platform's animation would have ended.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion);
    int numberOfSections();
    int numberOfItemsInSection(int section);

    // --- Queries (content coordinates) ---
    // The cell on screen for the item; nullptr when it is not visible.
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const;
    std::shared_ptr<UICollectionReusableView> supplementaryViewForElementKind(const std::string& kind,
                                                                              const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForItemAtPoint(CGPoint point);
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);

    // --- Scrolling and selection ---
    void scrollToItemAtIndexPath(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // Selection by code: the delegate is not told.
    void selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated, UICollectionViewScrollPosition position);
    void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);

    // --- Used by layouts ---
    // The size a self-sizing cell wants for the item, starting from a proposed size.
    CGSize preferredSizeForItem(const IndexPath& indexPath, CGSize proposed);
    void layoutDidInvalidate();

    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    CGPoint targetContentOffsetAfterDrag(CGPoint proposed, CGPoint velocity) const override;

private:
    // Visible elements by (kind, index path); cells have an empty kind.
    using ElementKey = std::pair<std::string, IndexPath>;

    // UICollectionViewTiling.cpp
    void ensureLayout();
    void reloadCounts();
    void tileElements();
    std::shared_ptr<UICollectionReusableView> makeElement(const UICollectionViewLayoutAttributes& attributes);
    void recycle(const ElementKey& key, const std::shared_ptr<UICollectionReusableView>& view);
    void recycleAllVisible();
    void recycleVisibleIf(const std::function<bool(const ElementKey&)>& matches);

    // UICollectionView.cpp
    void selectItemByUser(const IndexPath& path);
    std::optional<IndexPath> itemUnderTouch(const UITouchSet& touches);

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    ListBackgroundView background_;
    bool allowsSelection_ = true;
    ReusePool<UICollectionViewCell> cellPool_;
    std::map<std::string, ReusePool<UICollectionReusableView>> supplementaryPools_;
    bool countsValid_ = false;
    bool reloadAllElements_ = true;
    bool layoutValid_ = false;
    CGSize preparedSize_;
    std::vector<int> itemCounts_;
    std::map<ElementKey, std::shared_ptr<UICollectionReusableView>> visibleElements_;
    std::set<IndexPath> selectedItems_;
    ListTouchSelection touchSelection_;
};
