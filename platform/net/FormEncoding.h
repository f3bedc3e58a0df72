#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameters of a form, in the order they go on the wire. The caller decides the order and may
// repeat a name.
using FormParameters = std::vector<std::pair<std::string, std::string>>;

// The application/x-www-form-urlencoded form of parameters, used for GET queries and POST bodies.
//
// Names and values are UTF-8, percent-encoded with the program's one query encoder
// (PercentEncoding::queryString): ASCII letters, digits, "-._~" and "/?" stay as they are, every
// other byte becomes %XX with upper-case hex. A space is always %20, never '+', so a value reads
// the same in a query and in a body, and a '+' in a value is always %2B.
class FormEncoding {
public:
    // "name=value&name=value", in the given order ("" for no parameters).
    static std::string encode(const FormParameters& parameters);
    // Appends an already encoded query to a URL as given: after '?' when the URL has no query yet,
    // after '&' when it has one (nothing extra when it already ends in '?' or '&'), and before any
    // fragment. An empty query leaves the URL unchanged.
    static std::string appendQuery(std::string_view url, std::string_view query);
};
