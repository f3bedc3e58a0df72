#include "platform/ui/UICollectionViewFlowLayout.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDelegateFlowLayout.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// Lengths along the scrolling axis ("main") and across it ("cross").
struct Axes {
    bool vertical;
    CGFloat main(CGSize size) const { return vertical ? size.height : size.width; }
    CGFloat cross(CGSize size) const { return vertical ? size.width : size.height; }
    CGFloat mainStart(const UIEdgeInsets& inset) const { return vertical ? inset.top : inset.left; }
    CGFloat mainEnd(const UIEdgeInsets& inset) const { return vertical ? inset.bottom : inset.right; }
    CGFloat crossStart(const UIEdgeInsets& inset) const { return vertical ? inset.left : inset.top; }
    CGFloat crossEnd(const UIEdgeInsets& inset) const { return vertical ? inset.right : inset.bottom; }
    CGRect rect(CGFloat mainPosition, CGFloat crossPosition, CGFloat mainLength, CGFloat crossLength) const
    {
        return vertical ? CGRect{crossPosition, mainPosition, crossLength, mainLength}
                        : CGRect{mainPosition, crossPosition, mainLength, crossLength};
    }
};

} // namespace

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction)
{
    scrollDirection_ = direction;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size)
{
    itemSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setEstimatedItemSize(CGSize size)
{
    estimatedItemSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing)
{
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing)
{
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset)
{
    sectionInset_ = inset;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setHeaderReferenceSize(CGSize size)
{
    headerReferenceSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(CGSize size)
{
    footerReferenceSize_ = size;
    invalidateLayout();
}

UICollectionViewFlowLayout::SectionMetrics UICollectionViewFlowLayout::metricsForSection(int section) const
{
    SectionMetrics metrics{sectionInset_, minimumLineSpacing_, minimumInteritemSpacing_, headerReferenceSize_, footerReferenceSize_};
    auto* view = collectionView();
    auto sizes = view ? std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->UIScrollView::delegate()) : nullptr;
    if (!sizes)
        return metrics;
    auto& self = const_cast<UICollectionViewFlowLayout&>(*this);
    metrics.inset = sizes->collectionViewLayoutInsetForSectionAtIndex(*view, self, section);
    metrics.lineSpacing = sizes->collectionViewLayoutMinimumLineSpacingForSectionAtIndex(*view, self, section);
    metrics.interitemSpacing = sizes->collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(*view, self, section);
    metrics.headerSize = sizes->collectionViewLayoutReferenceSizeForHeaderInSection(*view, self, section);
    metrics.footerSize = sizes->collectionViewLayoutReferenceSizeForFooterInSection(*view, self, section);
    return metrics;
}

CGSize UICollectionViewFlowLayout::sizeForItem(const IndexPath& path) const
{
    auto* view = collectionView();
    auto sizes = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->UIScrollView::delegate());
    if (estimatedItemSize_ != CGSizeZero)
        return view->preferredSizeForItem(path, estimatedItemSize_);
    return sizes ? sizes->collectionViewLayoutSizeForItemAtIndexPath(*view, const_cast<UICollectionViewFlowLayout&>(*this), path)
                 : itemSize_;
}

void UICollectionViewFlowLayout::prepareLayout()
{
    elements_.clear();
    itemElements_.clear();
    headerElements_.clear();
    footerElements_.clear();
    contentSize_ = {};
    auto* view = collectionView();
    if (!view)
        return;
    const Axes axes{vertical()};
    const CGFloat crossLength = axes.cross(view->bounds().size);
    const int sections = view->numberOfSections();
    CGFloat position = 0;
    for (int section = 0; section < sections; ++section)
        position = layOutSection(section, position, crossLength);
    contentSize_ = vertical() ? CGSize{crossLength, position} : CGSize{position, crossLength};
}

void UICollectionViewFlowLayout::addSupplementary(const char* kind, int section, CGSize size, CGFloat position,
                                                  CGFloat crossLength)
{
    const Axes axes{vertical()};
    const CGFloat length = axes.main(size);
    auto& slot = kind == std::string(UICollectionElementKindSectionHeader) ? headerElements_ : footerElements_;
    slot.push_back(none);
    if (length <= 0)
        return;
    slot.back() = elements_.size();
    const CGRect frame = axes.rect(position, 0, length, crossLength);
    elements_.push_back({UICollectionViewLayoutAttributes::forSupplementaryView(kind, IndexPath::forItem(0, section), frame),
                         position, position + length});
}

CGFloat UICollectionViewFlowLayout::layOutSection(int section, CGFloat position, CGFloat crossLength)
{
    const Axes axes{vertical()};
    const SectionMetrics metrics = metricsForSection(section);
    addSupplementary(UICollectionElementKindSectionHeader, section, metrics.headerSize, position, crossLength);
    position += std::max<CGFloat>(0, axes.main(metrics.headerSize));
    position += axes.mainStart(metrics.inset);
    const int items = collectionView()->numberOfItemsInSection(section);
    std::vector<CGSize> sizes;
    sizes.reserve(static_cast<std::size_t>(std::max(0, items)));
    for (int item = 0; item < items; ++item)
        sizes.push_back(sizeForItem(IndexPath::forItem(item, section)));
    position = layOutLines(section, sizes, metrics, position, crossLength);
    position += axes.mainEnd(metrics.inset);
    addSupplementary(UICollectionElementKindSectionFooter, section, metrics.footerSize, position, crossLength);
    return position + std::max<CGFloat>(0, axes.main(metrics.footerSize));
}

CGFloat UICollectionViewFlowLayout::layOutLines(int section, const std::vector<CGSize>& sizes, const SectionMetrics& metrics,
                                                CGFloat position, CGFloat crossLength)
{
    const Axes axes{vertical()};
    const CGFloat available = crossLength - axes.crossStart(metrics.inset) - axes.crossEnd(metrics.inset);
    auto& placed = itemElements_.emplace_back();
    std::size_t begin = 0;
    while (begin < sizes.size()) {
        // A line takes items while they fit; always at least one.
        std::size_t end = begin + 1;
        CGFloat used = axes.cross(sizes[begin]);
        while (end < sizes.size() && used + metrics.interitemSpacing + axes.cross(sizes[end]) <= available) {
            used += metrics.interitemSpacing + axes.cross(sizes[end]);
            ++end;
        }
        const bool lastLine = end == sizes.size();
        const std::size_t count = end - begin;
        CGFloat thickness = 0;
        CGFloat itemsLength = 0;
        for (std::size_t i = begin; i < end; ++i) {
            thickness = std::max(thickness, axes.main(sizes[i]));
            itemsLength += axes.cross(sizes[i]);
        }
        const CGFloat gap = !lastLine && count > 1 ? (available - itemsLength) / static_cast<CGFloat>(count - 1)
                                                   : metrics.interitemSpacing;
        CGFloat cross = axes.crossStart(metrics.inset);
        for (std::size_t i = begin; i < end; ++i) {
            const CGFloat main = position + (thickness - axes.main(sizes[i])) / 2;
            const CGRect frame = axes.rect(main, cross, axes.main(sizes[i]), axes.cross(sizes[i]));
            placed.push_back(elements_.size());
            elements_.push_back({UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(static_cast<int>(i), section), frame),
                                 position, position + thickness});
            cross += axes.cross(sizes[i]) + gap;
        }
        position += thickness + (lastLine ? 0 : metrics.lineSpacing);
        begin = end;
    }
    return position;
}

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(const CGRect& rect) const
{
    const CGFloat from = vertical() ? rect.minY() : rect.minX();
    const CGFloat to = vertical() ? rect.maxY() : rect.maxX();
    std::vector<UICollectionViewLayoutAttributes> found;
    auto it = std::upper_bound(elements_.begin(), elements_.end(), from,
                               [](CGFloat value, const Element& element) { return value < element.end; });
    for (; it != elements_.end() && it->start < to; ++it)
        if (it->attributes.frame.intersects(rect))
            found.push_back(it->attributes);
    return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(itemElements_.size()))
        return std::nullopt;
    const auto& items = itemElements_[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(items.size()))
        return std::nullopt;
    return elements_[items[static_cast<std::size_t>(indexPath.item())]].attributes;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& indexPath) const
{
    const auto& slots = kind == UICollectionElementKindSectionHeader ? headerElements_ : footerElements_;
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(slots.size()))
        return std::nullopt;
    const std::size_t element = slots[static_cast<std::size_t>(indexPath.section)];
    if (element == none)
        return std::nullopt;
    return elements_[element].attributes;
}
