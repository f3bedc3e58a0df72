#include "platform/net/FormEncoding.h"

#include "platform/foundation/PercentEncoding.h"

std::string FormEncoding::encode(const FormParameters& parameters)
{
    return PercentEncoding::queryString(parameters);
}

std::string FormEncoding::appendQuery(std::string_view url, std::string_view query)
{
    if (query.empty())
        return std::string(url);
    std::string_view fragment;
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string result(url);
    const auto question = url.find('?');
    // Only the "?" that starts the query may stand right before the new items: a later "?" at
    // the end belongs to the last value ("a=1?"), which needs "&" after it.
    const bool queryIsEmpty = question == url.size() - 1;
    if (question == std::string_view::npos)
        result.push_back('?');
    else if (!queryIsEmpty && url.back() != '&')
        result.push_back('&');
    result += query;
    result += fragment;
    return result;
}
