#include "service/ApiRequest.h"

std::string ApiRequest::parameter(std::string_view name) const
{
    auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

bool ApiRequest::hasParameter(std::string_view name) const
{
    return parameters.find(name) != parameters.end();
}
