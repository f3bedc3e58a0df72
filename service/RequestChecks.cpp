#include "service/RequestChecks.h"

#include <utility>

#include "platform/foundation/Text.h"
#include "service/ApiRequest.h"

std::optional<int> wholeNumber(const std::string& text, int smallest, int largest)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < smallest || value > largest)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> idFilter(const std::string& text)
{
    const std::string digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

std::optional<std::string> receivingRole(const ApiRequest& request)
{
    std::string role = Text::trimmed(request.parameter("roleName"));
    if (role.empty())
        return std::nullopt;
    return role;
}

std::optional<IdFilters> idFiltersOf(const ApiRequest& request, std::initializer_list<const char*> keys, std::string& message)
{
    IdFilters ids;
    for (const char* key : keys) {
        const auto id = idFilter(request.parameter(key));
        if (!id) {
            message = std::string("参数错误: ") + key;
            return std::nullopt;
        }
        ids.emplace(key, *id);
    }
    return ids;
}

bool matchesIdFilters(const JSON& record, const IdFilters& ids)
{
    for (const auto& [key, wanted] : ids)
        if (wanted != -1 && record[key].stringValue() != std::to_string(wanted))
            return false;
    return true;
}

Page pageOf(const std::vector<JSON>& rows, int pageIndex, int pageSize)
{
    const std::size_t size = static_cast<std::size_t>(pageSize);
    const std::size_t first = static_cast<std::size_t>(pageIndex - 1) * size;
    Page page { JSON::array(), static_cast<std::int64_t>((rows.size() + size - 1) / size) };
    for (std::size_t index = first; index < rows.size() && index < first + size; ++index)
        page.list.append(rows[index]);
    return page;
}

std::optional<Period> periodOf(const ApiRequest& request, bool withTimeOfDay, std::string& message)
{
    Period period;
    const std::string history = request.hasParameter("isHistory") ? request.parameter("isHistory") : "0";
    if (history != "0" && history != "1") {
        message = "参数错误: isHistory";
        return std::nullopt;
    }
    period.includesHistory = history == "1";
    const char* pattern = withTimeOfDay ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd";
    for (auto [key, bound] : { std::pair { "startTime", &period.from }, std::pair { "endTime", &period.until } }) {
        const std::string text = request.parameter(key);
        if (text.empty())
            continue;
        *bound = Date::parse(text, pattern);
        if (!*bound) {
            message = std::string("参数错误: ") + key;
            return std::nullopt;
        }
    }
    // A day without a time of day reaches to its end.
    if (!withTimeOfDay && period.until)
        period.until = period.until->addingTimeInterval(24 * 60 * 60 - 1);
    if (period.from && period.until && *period.from > *period.until) {
        message = "开始时间必须小于或等于结束时间";
        return std::nullopt;
    }
    return period;
}

bool withinDays(const Date& moment, const Period& period)
{
    return (!period.from || moment >= *period.from) && (!period.until || moment <= *period.until);
}
