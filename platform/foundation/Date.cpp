#include "platform/foundation/Date.h"

#include <cmath>
#include <ctime>
#include <algorithm>
#include <vector>

#include "platform/foundation/Clock.h"

namespace {

// Beyond about 30 million years the calendar functions give up; such values read as 1970.
constexpr double largestSupportedSeconds = 1e15;

// One element of a pattern: a run of one field letter, or literal text.
struct PatternToken {
    char field = 0; // 0 for literal text
    int width = 0;
    std::string literal;
};

bool isFieldLetter(char c)
{
    switch (c) {
    case 'y':
    case 'M':
    case 'd':
    case 'H':
    case 'm':
    case 's':
    case 'S':
        return true;
    default:
        return false;
    }
}

// Reads quoted text starting at the quote at `index`: "''" is a quote mark, inside quotes or out.
// Returns the index after the closing quote (the end when it is missing).
template <typename Append>
std::size_t appendQuoted(std::string_view pattern, std::size_t index, const Append& appendLiteral)
{
    if (index + 1 < pattern.size() && pattern[index + 1] == '\'') {
        appendLiteral("'");
        return index + 2;
    }
    for (++index; index < pattern.size(); ++index) {
        if (pattern[index] != '\'') {
            appendLiteral(pattern.substr(index, 1));
        } else if (index + 1 < pattern.size() && pattern[index + 1] == '\'') {
            appendLiteral("'");
            ++index;
        } else {
            return index + 1;
        }
    }
    return index;
}

std::vector<PatternToken> tokenize(std::string_view pattern)
{
    std::vector<PatternToken> tokens;
    auto appendLiteral = [&tokens](std::string_view text) {
        if (tokens.empty() || tokens.back().field != 0)
            tokens.push_back({});
        tokens.back().literal += text;
    };
    for (std::size_t index = 0; index < pattern.size();) {
        char c = pattern[index];
        if (c == '\'') {
            index = appendQuoted(pattern, index, appendLiteral);
        } else if (isFieldLetter(c)) {
            std::size_t end = pattern.find_first_not_of(c, index);
            end = end == std::string_view::npos ? pattern.size() : end;
            tokens.push_back({ c, static_cast<int>(end - index), {} });
            index = end;
        } else {
            appendLiteral(pattern.substr(index, 1));
            ++index;
        }
    }
    return tokens;
}

std::string padded(long long value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

double usableSeconds(double seconds)
{
    return std::isfinite(seconds) && std::fabs(seconds) < largestSupportedSeconds ? seconds : 0;
}

// The local calendar fields of a moment, and the fraction of its second.
struct LocalTime {
    std::tm fields {};
    double fraction = 0;
};

LocalTime localTime(double seconds)
{
    seconds = usableSeconds(seconds);
    double whole = std::floor(seconds);
    LocalTime local;
    local.fraction = seconds - whole;
    std::time_t time = static_cast<std::time_t>(whole);
    tzset(); // picks up a TZ changed since the last call
    if (!localtime_r(&time, &local.fields))
        local.fields = {};
    return local;
}

// The moment of local calendar fields; the daylight-saving flag is left for the library to find.
Date dateOf(std::tm fields, double fraction)
{
    fields.tm_isdst = -1;
    tzset();
    std::time_t time = std::mktime(&fields);
    return Date(static_cast<double>(time) + fraction);
}

int fieldValue(const LocalTime& local, char field)
{
    switch (field) {
    case 'y':
        return local.fields.tm_year + 1900;
    case 'M':
        return local.fields.tm_mon + 1;
    case 'd':
        return local.fields.tm_mday;
    case 'H':
        return local.fields.tm_hour;
    case 'm':
        return local.fields.tm_min;
    default:
        return local.fields.tm_sec;
    }
}

std::string formatField(const LocalTime& local, const PatternToken& token)
{
    if (token.field == 'S') {
        // Rounded to the microsecond first, so that 0.123 stored as 0.12299999… still reads 123.
        long long microseconds = std::llround(local.fraction * 1e6);
        std::string digits = padded(std::min(999LL, microseconds / 1000), 3);
        digits.resize(static_cast<std::size_t>(token.width), '0');
        return digits;
    }
    int value = fieldValue(local, token.field);
    if (token.field == 'y' && token.width == 2)
        return padded(value % 100, 2);
    return padded(value, token.width);
}

// Reads the digits of one field: exactly `width` of them, or 1 to 2 for a single-letter field
// (any number for a single y).
std::optional<int> readNumber(std::string_view& text, const PatternToken& token)
{
    std::size_t most = token.width > 1 ? static_cast<std::size_t>(token.width) : (token.field == 'y' ? 9 : 2);
    std::size_t least = token.width > 1 ? most : 1;
    std::size_t count = 0;
    int value = 0;
    while (count < most && count < text.size() && text[count] >= '0' && text[count] <= '9') {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < least)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

} // namespace

Date Date::now()
{
    return Date(Clock::current().wallTime());
}

std::string Date::format(std::string_view pattern) const
{
    LocalTime local = localTime(seconds_);
    std::string text;
    for (const PatternToken& token : tokenize(pattern))
        text += token.field ? formatField(local, token) : token.literal;
    return text;
}

std::optional<Date> Date::parse(std::string_view text, std::string_view pattern)
{
    std::tm fields {};
    fields.tm_mday = 1;
    fields.tm_year = 70;
    double fraction = 0;
    for (const PatternToken& token : tokenize(pattern)) {
        if (!token.field) {
            if (!text.starts_with(token.literal))
                return std::nullopt;
            text.remove_prefix(token.literal.size());
            continue;
        }
        std::optional<int> value = readNumber(text, token);
        if (!value)
            return std::nullopt;
        switch (token.field) {
        case 'y':
            fields.tm_year = (token.width == 2 ? 2000 + *value : *value) - 1900;
            break;
        case 'M':
            fields.tm_mon = *value - 1;
            break;
        case 'd':
            fields.tm_mday = *value;
            break;
        case 'H':
            fields.tm_hour = *value;
            break;
        case 'm':
            fields.tm_min = *value;
            break;
        case 's':
            fields.tm_sec = *value;
            break;
        default:
            fraction = *value / std::pow(10.0, token.width);
            break;
        }
    }
    int year = fields.tm_year + 1900;
    bool valid = text.empty() && fields.tm_mon >= 0 && fields.tm_mon < 12 && fields.tm_mday >= 1
        && fields.tm_mday <= daysInMonth(year, fields.tm_mon + 1) && fields.tm_hour < 24 && fields.tm_min < 60 && fields.tm_sec < 60;
    if (!valid)
        return std::nullopt;
    return dateOf(fields, fraction);
}

Date Date::addingMonths(int months) const
{
    LocalTime local = localTime(seconds_);
    long long monthIndex = static_cast<long long>(local.fields.tm_year + 1900) * 12 + local.fields.tm_mon + months;
    int year = static_cast<int>(monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12);
    int month = static_cast<int>(monthIndex - static_cast<long long>(year) * 12);
    local.fields.tm_year = year - 1900;
    local.fields.tm_mon = month;
    local.fields.tm_mday = std::min(local.fields.tm_mday, daysInMonth(year, month + 1));
    return dateOf(local.fields, local.fraction);
}

Date Date::startOfDay() const
{
    LocalTime local = localTime(seconds_);
    local.fields.tm_hour = 0;
    local.fields.tm_min = 0;
    local.fields.tm_sec = 0;
    return dateOf(local.fields, 0);
}
