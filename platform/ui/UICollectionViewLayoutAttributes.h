#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

#include <string>

inline constexpr const char* UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

enum class UICollectionElementCategory { Cell, SupplementaryView };

// Where a layout puts one element of a collection: a cell, or a supplementary view of a kind.
struct UICollectionViewLayoutAttributes {
    UICollectionElementCategory representedElementCategory = UICollectionElementCategory::Cell;
    // Empty for cells.
    std::string representedElementKind;
    IndexPath indexPath;
    CGRect frame;
    int zIndex = 0;
    bool hidden = false;

    static UICollectionViewLayoutAttributes forCell(const IndexPath& path, const CGRect& frame)
    {
        return {UICollectionElementCategory::Cell, {}, path, frame};
    }
    static UICollectionViewLayoutAttributes forSupplementaryView(const std::string& kind, const IndexPath& path,
                                                                 const CGRect& frame)
    {
        return {UICollectionElementCategory::SupplementaryView, kind, path, frame};
    }
    CGSize size() const { return frame.size; }
};
