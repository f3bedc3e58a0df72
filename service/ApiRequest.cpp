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
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
