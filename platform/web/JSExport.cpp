#include "platform/web/JSExport.h"

std::vector<std::string> JSExport::exportedMethodNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : methods_)
        names.push_back(entry.first);
    return names;
}

bool JSExport::invokeExportedMethod(const std::string& name)
{
    const auto found = methods_.find(name);
    if (found == methods_.end())
        return false;
    // A copy, so a method that re-exports itself does not pull the function from under its call.
    const auto body = found->second;
    body();
    return true;
}

void JSExport::exportMethod(const std::string& name, std::function<void()> body)
{
    methods_[name] = std::move(body);
}
