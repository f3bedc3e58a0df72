#include "platform/ui/ClassRegistry.h"

ClassRegistry& ClassRegistry::shared()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void ClassRegistry::unregisterClass(const std::string& name) { factories_.erase(name); }

bool ClassRegistry::contains(const std::string& name) const { return factories_.count(unprefixed(name)) != 0; }

std::string ClassRegistry::unprefixed(const std::string& name) const
{
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return name;
    if (name.compare(0, dot, moduleName_) != 0 || dot != moduleName_.size())
        return {};
    return name.substr(dot + 1);
}

std::shared_ptr<UIResponder> ClassRegistry::create(const std::string& name) const
{
    const auto found = factories_.find(unprefixed(name));
    if (found == factories_.end() || !found->second)
        return nullptr;
    return found->second();
}
