/*
 * Read-only lookups over the request's parameter, cookie and file maps, plus a parser that fills
 * the cookie map from a Cookie header.
 */
#include "service/ApiRequest.h"

#include <charconv>

std::string ApiRequest::parameter(std::string_view name) const
{
    auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

bool ApiRequest::hasParameter(std::string_view name) const
{
    return parameters.find(name) != parameters.end();
}

std::optional<int> ApiRequest::integerParameter(std::string_view name) const
{
    const std::string text = parameter(name);
    int value = 0;
    // from_chars accepts no leading space or '+' and fails on values outside int. So "12a", " 7"
    // and "99999999999" give none, while "-3" gives -3.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ApiRequest::cookie(std::string_view name) const
{
    auto found = cookies.find(name);
    return found == cookies.end() ? std::string() : found->second;
}

void ApiRequest::addCookies(std::string_view header)
{
    const auto trimmed = [](std::string_view text) {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::string_view();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    while (!header.empty()) {
        const auto end = header.find(';');
        const std::string_view pair = header.substr(0, end);
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(pair.substr(0, equals));
        if (!name.empty())
            cookies.emplace(std::string(name), std::string(trimmed(pair.substr(equals + 1))));
    }
}

const UploadedFile* ApiRequest::file(std::string_view name) const
{
    auto found = files.find(name);
    // The pointer points into `files` and stays valid only while that entry stays in the map.
    return found == files.end() ? nullptr : &found->second;
}
