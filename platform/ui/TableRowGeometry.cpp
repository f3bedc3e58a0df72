#include "platform/ui/TableRowGeometry.h"

#include <algorithm>

namespace {

CGFloat nonNegative(CGFloat value) { return value > 0 ? value : 0; }

} // namespace

void TableRowGeometry::rebuild(const Source& source)
{
    const int sections = std::max(0, source.sections);
    sectionTops_.assign(static_cast<std::size_t>(sections), 0);
    headerHeights_.assign(static_cast<std::size_t>(sections), 0);
    footerHeights_.assign(static_cast<std::size_t>(sections), 0);
    sectionBottoms_.assign(static_cast<std::size_t>(sections), 0);
    firstRow_.assign(static_cast<std::size_t>(sections) + 1, 0);
    rowTops_.clear();
    rowBottoms_.clear();
    CGFloat y = nonNegative(source.tableHeaderHeight);
    for (int section = 0; section < sections; ++section) {
        const auto s = static_cast<std::size_t>(section);
        sectionTops_[s] = y;
        headerHeights_[s] = nonNegative(source.headerHeight(section));
        y += headerHeights_[s];
        firstRow_[s] = rowTops_.size();
        const int rows = std::max(0, source.rowCount(section));
        for (int row = 0; row < rows; ++row) {
            rowTops_.push_back(y);
            y += nonNegative(source.rowHeight(IndexPath::forRow(row, section)));
            rowBottoms_.push_back(y);
        }
        footerHeights_[s] = nonNegative(source.footerHeight(section));
        y += footerHeights_[s];
        sectionBottoms_[s] = y;
    }
    firstRow_[static_cast<std::size_t>(sections)] = rowTops_.size();
    tableFooterTop_ = y;
    contentHeight_ = y + nonNegative(source.tableFooterHeight);
}

int TableRowGeometry::numberOfRows(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    const auto s = static_cast<std::size_t>(section);
    return static_cast<int>(firstRow_[s + 1] - firstRow_[s]);
}

bool TableRowGeometry::contains(const IndexPath& path) const
{
    return path.row >= 0 && path.row < numberOfRows(path.section);
}

std::optional<std::pair<CGFloat, CGFloat>> TableRowGeometry::rowExtent(const IndexPath& path) const
{
    if (!contains(path))
        return std::nullopt;
    const std::size_t flat = firstRow_[static_cast<std::size_t>(path.section)] + static_cast<std::size_t>(path.row);
    return std::pair{rowTops_[flat], rowBottoms_[flat] - rowTops_[flat]};
}

std::pair<CGFloat, CGFloat> TableRowGeometry::headerExtent(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {0, 0};
    const auto s = static_cast<std::size_t>(section);
    return {sectionTops_[s], headerHeights_[s]};
}

std::pair<CGFloat, CGFloat> TableRowGeometry::footerExtent(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {0, 0};
    const auto s = static_cast<std::size_t>(section);
    return {sectionBottoms_[s] - footerHeights_[s], footerHeights_[s]};
}

std::pair<CGFloat, CGFloat> TableRowGeometry::sectionExtent(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {0, 0};
    const auto s = static_cast<std::size_t>(section);
    return {sectionTops_[s], sectionBottoms_[s] - sectionTops_[s]};
}

IndexPath TableRowGeometry::pathOfFlatRow(std::size_t flat) const
{
    // The last section whose first row is at or before `flat` (empty sections share a start).
    const auto after = std::upper_bound(firstRow_.begin(), firstRow_.end() - 1, flat);
    const auto section = static_cast<int>(after - firstRow_.begin()) - 1;
    return IndexPath::forRow(static_cast<int>(flat - firstRow_[static_cast<std::size_t>(section)]), section);
}

std::vector<IndexPath> TableRowGeometry::rowsBetween(CGFloat top, CGFloat bottom) const
{
    std::vector<IndexPath> rows;
    // First row ending below the top; then every row starting above the bottom.
    auto first = std::upper_bound(rowBottoms_.begin(), rowBottoms_.end(), top);
    for (auto flat = static_cast<std::size_t>(first - rowBottoms_.begin()); flat < rowTops_.size() && rowTops_[flat] < bottom;
         ++flat) {
        if (rowBottoms_[flat] > rowTops_[flat])
            rows.push_back(pathOfFlatRow(flat));
    }
    return rows;
}

std::optional<std::pair<int, int>> TableRowGeometry::sectionsBetween(CGFloat top, CGFloat bottom) const
{
    const auto first = std::upper_bound(sectionBottoms_.begin(), sectionBottoms_.end(), top);
    const auto last = std::lower_bound(sectionTops_.begin(), sectionTops_.end(), bottom);
    const int firstSection = static_cast<int>(first - sectionBottoms_.begin());
    const int lastSection = static_cast<int>(last - sectionTops_.begin()) - 1;
    if (firstSection > lastSection)
        return std::nullopt;
    return std::pair{firstSection, lastSection};
}

std::optional<IndexPath> TableRowGeometry::rowAt(CGFloat y) const
{
    // The first row ending below y holds it when it starts at or above y.
    const auto first = std::upper_bound(rowBottoms_.begin(), rowBottoms_.end(), y);
    const auto flat = static_cast<std::size_t>(first - rowBottoms_.begin());
    if (flat >= rowTops_.size() || rowTops_[flat] > y)
        return std::nullopt;
    return pathOfFlatRow(flat);
}
