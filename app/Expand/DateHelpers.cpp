#include "app/Expand/DateHelpers.h"

Date dateByAddingMonths(int months)
{
    return Date::now().addingMonths(months);
}

std::string formatDate(const std::string& separator, const Date& date)
{
    // The separator is joined in rather than put into the pattern, so no character of it can be
    // read as a pattern field.
    return date.format("yyyy") + separator + date.format("MM") + separator + date.format("dd");
}
