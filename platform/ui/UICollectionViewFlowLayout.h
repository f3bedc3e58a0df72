#pragma once

#include "platform/ui/UICollectionViewLayout.h"

#include <vector>

enum class UICollectionViewScrollDirection { Vertical, Horizontal };

// Items in lines: along the width for vertical scrolling (lines go down), along the height for
// horizontal scrolling (lines go right). A section is its header, its inset items and its footer.
// Items of a line are centred across it; a full line that is not the section's last spreads its
// items out to both edges (as the platform's flow layout does), while the last line keeps the
// minimum spacing from the leading edge. Sizes come from the delegate when it is a
// UICollectionViewDelegateFlowLayout, else from these properties. A non-zero estimatedItemSize
// makes cells size themselves (preferredLayoutAttributesFittingAttributes).
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    static std::shared_ptr<UICollectionViewFlowLayout> create() { return std::make_shared<UICollectionViewFlowLayout>(); }

    UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    CGSize estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(CGSize size);
    CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(CGFloat spacing);
    CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(CGFloat spacing);
    UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const UIEdgeInsets& inset);
    CGSize headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(CGSize size);
    CGSize footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(CGSize size);

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& indexPath) const override;

private:
    // One placed element and its stretch along the scrolling axis (both never decrease in order).
    struct Element {
        UICollectionViewLayoutAttributes attributes;
        CGFloat start;
        CGFloat end;
    };
    struct SectionMetrics {
        UIEdgeInsets inset;
        CGFloat lineSpacing;
        CGFloat interitemSpacing;
        CGSize headerSize;
        CGSize footerSize;
    };
    SectionMetrics metricsForSection(int section) const;
    CGSize sizeForItem(const IndexPath& path) const;
    // Lays out one section from `position` along the scrolling axis; returns where it ends.
    CGFloat layOutSection(int section, CGFloat position, CGFloat crossLength);
    CGFloat layOutLines(int section, const std::vector<CGSize>& sizes, const SectionMetrics& metrics, CGFloat position,
                        CGFloat crossLength);
    void addSupplementary(const char* kind, int section, CGSize size, CGFloat position, CGFloat crossLength);
    bool vertical() const { return scrollDirection_ == UICollectionViewScrollDirection::Vertical; }

    UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirection::Vertical;
    CGSize itemSize_{50, 50};
    CGSize estimatedItemSize_;
    CGFloat minimumLineSpacing_ = 10;
    CGFloat minimumInteritemSpacing_ = 10;
    UIEdgeInsets sectionInset_;
    CGSize headerReferenceSize_;
    CGSize footerReferenceSize_;

    std::vector<Element> elements_;
    // Element positions of each section's items, headers and footers (npos when none).
    std::vector<std::vector<std::size_t>> itemElements_;
    std::vector<std::size_t> headerElements_;
    std::vector<std::size_t> footerElements_;
    CGSize contentSize_;
};
