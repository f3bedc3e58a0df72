#pragma once

#include <compare>
#include <cstddef>
#include <functional>

// A position in a sectioned list: a row of a table or an item of a collection, inside a section.
// Ordered by section, then row.
struct IndexPath {
    int section = 0;
    int row = 0;

    static constexpr IndexPath forRow(int row, int section) { return {section, row}; }
    static constexpr IndexPath forItem(int item, int section) { return {section, item}; }
    // Collections call the row an item.
    constexpr int item() const { return row; }

    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

template <> struct std::hash<IndexPath> {
    std::size_t operator()(const IndexPath& path) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(path.section) << 32) ^ static_cast<unsigned>(path.row));
    }
};
