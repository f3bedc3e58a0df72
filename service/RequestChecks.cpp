#include "service/RequestChecks.h"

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

Page pageOf(const std::vector<JSON>& rows, int pageIndex, int pageSize)
{
    const std::size_t size = static_cast<std::size_t>(pageSize);
    const std::size_t first = static_cast<std::size_t>(pageIndex - 1) * size;
    Page page { JSON::array(), static_cast<std::int64_t>((rows.size() + size - 1) / size) };
    for (std::size_t index = first; index < rows.size() && index < first + size; ++index)
        page.list.append(rows[index]);
    return page;
}
