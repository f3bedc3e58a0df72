#include "ListTestSupport.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDelegateFlowLayout.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintMaker.h"

using namespace ListTestSupport;

namespace {

class CountingItem : public UICollectionViewCell {
public:
    explicit CountingItem(const CGRect& frame) : UICollectionViewCell(frame) { ++made; }
    void prepareForReuse() override
    {
        UICollectionViewCell::prepareForReuse();
        ++reused;
    }
    static inline int made = 0;
    static inline int reused = 0;
};

// A data source and flow delegate over item counts per section; sizes may come per item.
class ItemsSource : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout, public ScrollRecorder {
public:
    explicit ItemsSource(std::vector<int> itemsPerSection) : items(std::move(itemsPerSection)) {}
    std::vector<int> items;
    std::function<CGSize(const IndexPath&)> itemSize;
    std::vector<IndexPath> asked;
    std::vector<IndexPath> displayed;
    std::vector<IndexPath> selected;

    int numberOfSectionsInCollectionView(UICollectionView&) override { return static_cast<int>(items.size()); }
    int collectionViewNumberOfItemsInSection(UICollectionView&, int section) override
    {
        return items[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override
    {
        asked.push_back(path);
        return view.dequeueReusableCellWithReuseIdentifier("Item", path);
    }
    std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(UICollectionView& view,
                                                                                              const std::string& kind,
                                                                                              const IndexPath& path) override
    {
        return view.dequeueReusableSupplementaryViewOfKind(kind, "Header", path);
    }
    CGSize collectionViewLayoutSizeForItemAtIndexPath(UICollectionView& view, UICollectionViewLayout& layout,
                                                      const IndexPath& path) override
    {
        return itemSize ? itemSize(path) : UICollectionViewDelegateFlowLayout::collectionViewLayoutSizeForItemAtIndexPath(view, layout, path);
    }
    void collectionViewWillDisplayCell(UICollectionView&, UICollectionViewCell&, const IndexPath& path) override
    {
        displayed.push_back(path);
    }
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& path) override { selected.push_back(path); }
};

class CollectionTests : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CountingItem::made = 0;
        CountingItem::reused = 0;
    }

    std::shared_ptr<UICollectionView> makeCollection(const std::shared_ptr<UICollectionViewLayout>& layout, CGRect frame = {0, 0, 375, 400})
    {
        auto view = UICollectionView::create(frame, layout);
        view->registerClassForCellWithReuseIdentifier<CountingItem>("Item");
        view->registerClassForSupplementaryViewOfKind<UICollectionReusableView>(UICollectionElementKindSectionHeader, "Header");
        view->setDataSource(source);
        view->setDelegate(source);
        window->addSubview(view);
        driver.layout();
        return view;
    }

    CGRect itemFrame(UICollectionView& view, int item, int section = 0)
    {
        return view.layoutAttributesForItemAtIndexPath(IndexPath::forItem(item, section))->frame;
    }

    std::shared_ptr<ItemsSource> source = std::make_shared<ItemsSource>(std::vector<int>{5});
};

// Tests the vertical flow frames: header, insets, full lines spread to both edges, the last line
// packed at the minimum spacing, and the content size.
TEST_F(CollectionTests, VerticalFlowPlacesItemsInLines)
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setItemSize({100, 50});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(20);
    layout->setSectionInset({5, 15, 25, 15});
    layout->setHeaderReferenceSize({0, 30});
    source->items = {5, 1};
    auto view = makeCollection(layout);

    // 345 points of room take three 100-point items; the full line spreads them 22.5 apart.
    EXPECT_EQ(itemFrame(*view, 0), (CGRect{15, 35, 100, 50}));
    EXPECT_EQ(itemFrame(*view, 1), (CGRect{137.5, 35, 100, 50}));
    EXPECT_EQ(itemFrame(*view, 2), (CGRect{260, 35, 100, 50}));
    EXPECT_EQ(itemFrame(*view, 3), (CGRect{15, 105, 100, 50}));
    EXPECT_EQ(itemFrame(*view, 4), (CGRect{125, 105, 100, 50}));
    // Section 1: its header right after section 0's bottom inset.
    EXPECT_EQ(view->collectionViewLayout()->layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionHeader,
                                                                                       IndexPath::forItem(0, 1))->frame,
              (CGRect{0, 180, 375, 30}));
    EXPECT_EQ(itemFrame(*view, 0, 1), (CGRect{15, 215, 100, 50}));
    EXPECT_EQ(view->contentSize(), (CGSize{375, 290}));
    EXPECT_NE(view->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, IndexPath::forItem(0, 0)), nullptr);
}

// Tests that a horizontal flow stacks items down the height and lines to the right, with per-item
// sizes from the delegate and items centred across their line.
TEST_F(CollectionTests, HorizontalFlowWithDelegateSizes)
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(10);
    source->items = {3};
    source->itemSize = [](const IndexPath& path) { return path.item() == 1 ? CGSize{60, 300} : CGSize{100, 300}; };
    auto view = makeCollection(layout);

    EXPECT_EQ(itemFrame(*view, 0), (CGRect{0, 0, 100, 300}));
    EXPECT_EQ(itemFrame(*view, 1), (CGRect{110, 0, 60, 300}));
    EXPECT_EQ(itemFrame(*view, 2), (CGRect{180, 0, 100, 300}));
    EXPECT_EQ(view->contentSize(), (CGSize{280, 400}));
}

// A tag cell that sizes itself to its text, keeping the proposed height, as the tag lists do.
class TagCell : public UICollectionViewCell {
public:
    explicit TagCell(const CGRect& frame) : UICollectionViewCell(frame) {}
    std::string text;
    UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(const UICollectionViewLayoutAttributes& proposed) override
    {
        auto attributes = proposed;
        attributes.frame.size.width = 10.0 * static_cast<double>(text.size()) + 12;
        return attributes;
    }
};

class TagSource : public ItemsSource {
public:
    using ItemsSource::ItemsSource;
    std::vector<std::string> tags;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override
    {
        auto cell = std::dynamic_pointer_cast<TagCell>(view.dequeueReusableCellWithReuseIdentifier("Tag", path));
        cell->text = tags[static_cast<std::size_t>(path.item())];
        return cell;
    }
};

// Tests that self-sizing cells get the size they report, wrap into lines and set the content height.
TEST_F(CollectionTests, SelfSizingCellsReportTheirSize)
{
    auto tags = std::make_shared<TagSource>(std::vector<int>{4});
    tags->tags = {"aaaaaaaaaaa", "bbbbbbbbbbb", "cc", "dddddddddddddddddddd"};
    source = tags;
    auto layout = UICollectionViewFlowLayout::create();
    layout->setEstimatedItemSize({30, 24});
    layout->setMinimumInteritemSpacing(8);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({15, 15, 15, 15});
    auto view = UICollectionView::create({0, 0, 300, 400}, layout);
    view->registerClassForCellWithReuseIdentifier<TagCell>("Tag");
    view->setDataSource(tags);
    view->setDelegate(tags);
    window->addSubview(view);
    driver.layout();

    // Widths 122, 122, 32, 212 in 270 points of room: [122 122] spread out, then [32 212].
    EXPECT_EQ(itemFrame(*view, 0), (CGRect{15, 15, 122, 24}));
    EXPECT_EQ(itemFrame(*view, 1), (CGRect{163, 15, 122, 24}));
    EXPECT_EQ(itemFrame(*view, 2), (CGRect{15, 49, 32, 24}));
    EXPECT_EQ(itemFrame(*view, 3), (CGRect{55, 49, 212, 24}));
    EXPECT_EQ(view->contentSize().height, 15 + 24 + 10 + 24 + 15);
}

// Tests that only visible items have cells, cells are reused while scrolling, and off-screen items
// have none; willDisplayCell is sent as items arrive and a tap selects.
TEST_F(CollectionTests, VisibleItemsOnlyWithReuseAndSelection)
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setItemSize({375, 100});
    layout->setMinimumLineSpacing(0);
    source->items = {1000};
    auto view = makeCollection(layout);
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 4u);
    EXPECT_EQ(source->displayed.size(), 4u);
    EXPECT_EQ(view->cellForItemAtIndexPath(IndexPath::forItem(10, 0)), nullptr);

    for (int step = 1; step <= 30; ++step) {
        view->setContentOffset({0, step * 250.0});
        driver.layout();
    }
    EXPECT_LE(CountingItem::made, 5);
    EXPECT_GT(CountingItem::reused, 50);
    EXPECT_EQ(view->indexPathForItemAtPoint({10, 7560}), IndexPath::forItem(75, 0));

    auto cell = view->cellForItemAtIndexPath(IndexPath::forItem(76, 0));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(driver.tap(*cell));
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{IndexPath::forItem(76, 0)}));
    EXPECT_TRUE(cell->isSelected());
}

// Tests scrollToItem positions and paging by swipes on a horizontal collection.
TEST_F(CollectionTests, ScrollToItemAndPaging)
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize({100, 400});
    layout->setMinimumLineSpacing(0);
    source->items = {20};
    auto view = makeCollection(layout);

    view->scrollToItemAtIndexPath(IndexPath::forItem(5, 0), UICollectionViewScrollPosition::CenteredHorizontally, false);
    EXPECT_EQ(view->contentOffset().x, 550 - 187.5);
    view->scrollToItemAtIndexPath(IndexPath::forItem(7, 0), UICollectionViewScrollPosition::Left, true);
    driver.pump();
    EXPECT_EQ(view->contentOffset().x, 700);
    view->scrollToItemAtIndexPath(IndexPath::forItem(19, 0), UICollectionViewScrollPosition::Left, false);
    EXPECT_EQ(view->contentOffset().x, 2000 - 375);

    view->setContentOffset({0, 0});
    view->setPagingEnabled(true);
    driver.swipe(*view, UISwipeGestureRecognizerDirectionLeft);
    EXPECT_EQ(view->contentOffset().x, 375);
    EXPECT_EQ(source->calls.back(), "didEndDecelerating");
}

// Tests that reloadSections asks again for that section only, and that batch updates complete on
// the next main-queue turn.
TEST_F(CollectionTests, ReloadSectionsAndBatchCompletion)
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setItemSize({100, 40});
    source->items = {3, 3};
    auto view = makeCollection(layout);
    source->asked.clear();
    view->reloadSections({1});
    driver.layout();
    EXPECT_EQ(source->asked, (std::vector<IndexPath>{IndexPath::forItem(0, 1), IndexPath::forItem(1, 1), IndexPath::forItem(2, 1)}));

    std::vector<bool> completions;
    view->performBatchUpdates({}, [&](bool finished) { completions.push_back(finished); });
    EXPECT_TRUE(completions.empty());
    driver.pump();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

// A layout of its own: every item a full-width row 70 points high, as the app's custom grids do.
class RowsLayout : public UICollectionViewLayout {
public:
    int prepared = 0;
    void prepareLayout() override { ++prepared; }
    CGSize collectionViewContentSize() const override
    {
        return {collectionView()->bounds().width(), 70.0 * collectionView()->numberOfItemsInSection(0)};
    }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override
    {
        std::vector<UICollectionViewLayoutAttributes> found;
        for (int item = 0; item < collectionView()->numberOfItemsInSection(0); ++item) {
            const CGRect frame{0, 70.0 * item, collectionView()->bounds().width(), 70};
            if (frame.intersects(rect))
                found.push_back(UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(item, 0), frame));
        }
        return found;
    }
};

// Tests that a custom layout subclass places the items and is prepared again when invalidated.
TEST_F(CollectionTests, CustomLayoutSubclass)
{
    auto layout = std::make_shared<RowsLayout>();
    source->items = {10};
    auto view = makeCollection(layout);
    EXPECT_EQ(view->contentSize(), (CGSize{375, 700}));
    EXPECT_EQ(view->cellForItemAtIndexPath(IndexPath::forItem(2, 0))->frame(), (CGRect{0, 140, 375, 70}));
    EXPECT_EQ(view->cellForItemAtIndexPath(IndexPath::forItem(6, 0)), nullptr);
    const int before = layout->prepared;
    layout->invalidateLayout();
    driver.layout();
    EXPECT_EQ(layout->prepared, before + 1);
}

} // namespace
