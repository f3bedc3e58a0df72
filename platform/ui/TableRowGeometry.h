#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

#include <functional>
#include <optional>
#include <vector>

// Where the parts of a table lie along its height: the table header, each section's header, rows
// and footer, the table footer. Row tops are kept as prefix sums, so finding what a stretch of the
// table shows is a binary search and costs the same for ten rows or ten thousand.
class TableRowGeometry {
public:
    struct Source {
        int sections = 0;
        std::function<int(int section)> rowCount;
        std::function<CGFloat(const IndexPath&)> rowHeight;
        std::function<CGFloat(int section)> headerHeight;
        std::function<CGFloat(int section)> footerHeight;
        CGFloat tableHeaderHeight = 0;
        CGFloat tableFooterHeight = 0;
    };

    void rebuild(const Source& source);

    int numberOfSections() const { return static_cast<int>(sectionTops_.size()); }
    int numberOfRows(int section) const;
    bool contains(const IndexPath& path) const;
    CGFloat contentHeight() const { return contentHeight_; }
    CGFloat tableFooterTop() const { return tableFooterTop_; }

    // Vertical extents (top, height) in content coordinates; empty for paths outside the table.
    std::optional<std::pair<CGFloat, CGFloat>> rowExtent(const IndexPath& path) const;
    std::pair<CGFloat, CGFloat> headerExtent(int section) const;
    std::pair<CGFloat, CGFloat> footerExtent(int section) const;
    std::pair<CGFloat, CGFloat> sectionExtent(int section) const;

    // Rows with some height that meet the stretch [top, bottom), in order.
    std::vector<IndexPath> rowsBetween(CGFloat top, CGFloat bottom) const;
    // Sections that meet the stretch, first and last (none when it meets no section).
    std::optional<std::pair<int, int>> sectionsBetween(CGFloat top, CGFloat bottom) const;
    std::optional<IndexPath> rowAt(CGFloat y) const;

private:
    IndexPath pathOfFlatRow(std::size_t flat) const;

    std::vector<CGFloat> sectionTops_;
    std::vector<CGFloat> headerHeights_;
    std::vector<CGFloat> footerHeights_;
    std::vector<CGFloat> sectionBottoms_;
    // Index of each section's first row in the flat arrays, plus the total at the end.
    std::vector<std::size_t> firstRow_;
    // Flat over all sections: the top of each row, plus one entry for the end of the last row.
    std::vector<CGFloat> rowTops_;
    std::vector<CGFloat> rowBottoms_;
    CGFloat contentHeight_ = 0;
    CGFloat tableFooterTop_ = 0;
};
