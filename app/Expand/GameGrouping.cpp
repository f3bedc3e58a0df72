#include "app/Expand/GameGrouping.h"

#include <algorithm>
#include <map>
#include <memory>

#include <glib.h>

namespace {

std::string uppercased(const std::string& text)
{
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        std::string ascii = text;
        std::transform(ascii.begin(), ascii.end(), ascii.begin(),
            [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        return ascii;
    }
    const std::unique_ptr<gchar, decltype(&g_free)> upper(
        g_utf8_strup(text.data(), static_cast<gssize>(text.size())), g_free);
    return upper ? std::string(upper.get()) : text;
}

} // namespace

bool comparePinyin(const JSON& first, const JSON& second)
{
    return first["pinyin"].stringValue() < second["pinyin"].stringValue();
}

GameGroups groupGamesByFirstLetter(const JSON& rows)
{
    std::map<std::string, std::vector<JSON>> byKey;
    if (rows.isArray())
        for (const auto& row : rows.arrayValue())
            byKey[uppercased(row["firstCharactor"].stringValue())].push_back(row);

    GameGroups result;
    for (auto& [key, members] : byKey) {
        std::stable_sort(members.begin(), members.end(), comparePinyin);
        result.keys.push_back(key);
        result.groups.set(key, JSON::array(members));
    }
    return result;
}
