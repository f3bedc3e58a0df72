#include "app/Expand/GameGrouping.h"

#include <gtest/gtest.h>

namespace {

JSON game(const char* name, const JSON& firstCharactor, const char* pinyin)
{
    auto row = JSON::object({ { "gameName", name }, { "pinyin", pinyin } });
    if (firstCharactor.exists())
        row.set("firstCharactor", firstCharactor);
    return row;
}

std::vector<std::string> namesIn(const JSON& rows)
{
    std::vector<std::string> names;
    for (const auto& row : rows.arrayValue())
        names.push_back(row["gameName"].stringValue());
    return names;
}

// Tests that rows are grouped under the upper-case form of "firstCharactor" ("w" and "W" together),
// that the keys come sorted and that each group is sorted by "pinyin".
TEST(GroupingTests, GroupsByUpperCaseLetterAndSortsByPinyin)
{
    const auto rows = JSON::array({
        game("王者荣耀", "w", "wangzherongyao"),
        game("地下城与勇士", "D", "dixiachengyuyongshi"),
        game("完美世界", "W", "wanmeishijie"),
        game("梦幻西游", "m", "menghuanxiyou"),
        game("问道", "W", "wendao"),
        game("地铁跑酷", "d", "ditiepaoku"),
    });
    const auto grouped = groupGamesByFirstLetter(rows);
    EXPECT_EQ(grouped.keys, (std::vector<std::string> { "D", "M", "W" }));
    EXPECT_EQ(grouped.groups.keys(), grouped.keys);
    EXPECT_EQ(namesIn(grouped.groups["W"]), (std::vector<std::string> { "王者荣耀", "完美世界", "问道" }));
    EXPECT_EQ(namesIn(grouped.groups["D"]), (std::vector<std::string> { "地铁跑酷", "地下城与勇士" }));
    EXPECT_EQ(grouped.groups["W"][0], rows[0]) << "rows are kept whole";
}

// Tests the edges: an empty array or a value that is not an array gives no groups, a row without
// "firstCharactor" goes under "", a numeric first character under its text, and a non-ASCII one
// under its upper-case form.
TEST(GroupingTests, EmptyInputAndOddFirstCharacters)
{
    for (const auto& nothing : { JSON::array(), JSON::object(), JSON::missing(), JSON("text") }) {
        const auto grouped = groupGamesByFirstLetter(nothing);
        EXPECT_TRUE(grouped.keys.empty());
        EXPECT_TRUE(grouped.groups.isObject());
        EXPECT_TRUE(grouped.groups.empty());
    }
    const auto grouped = groupGamesByFirstLetter(JSON::array({
        game("无字母", JSON::missing(), "wuzimu"),
        game("3D坦克", 3, "3dtanke"),
        game("Ωmega", "ω", "omega"),
    }));
    EXPECT_EQ(grouped.keys, (std::vector<std::string> { "", "3", "Ω" }));
}

// Tests the order of two rows by their "pinyin", a missing one sorting first.
TEST(GroupingTests, ComparePinyinIsPlainStringOrder)
{
    EXPECT_TRUE(comparePinyin(game("a", "a", "abc"), game("b", "a", "abd")));
    EXPECT_FALSE(comparePinyin(game("b", "a", "abd"), game("a", "a", "abc")));
    EXPECT_FALSE(comparePinyin(game("a", "a", "same"), game("b", "a", "same")));
    EXPECT_TRUE(comparePinyin(JSON::object(), game("a", "a", "a")));
}

} // namespace
