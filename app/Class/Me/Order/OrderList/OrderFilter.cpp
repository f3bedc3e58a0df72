/*
 * Turns the search's picked rows and days into the values the list requests send.
 */
#include "app/Class/Me/Order/OrderList/OrderFilter.h"

#include <algorithm>

std::int64_t filterId(const JSON& row)
{
    const JSON id = row["id"];
    // An id written as text, such as "5", gives -1 just as a missing one does.
    return id.isNumber() ? id.intValue() : -1;
}

std::string dashedDay(const std::string& day)
{
    std::string dashed = day;
    std::replace(dashed.begin(), dashed.end(), '/', '-');
    return dashed;
}

std::string dayStart(const std::string& day)
{
    const std::string dashed = dashedDay(day);
    // An empty day stays empty, so no time is added to an unset bound.
    return dashed.empty() ? dashed : dashed + " 00:00:00";
}

std::string dayEnd(const std::string& day)
{
    const std::string dashed = dashedDay(day);
    return dashed.empty() ? dashed : dashed + " 23:59:59";
}
