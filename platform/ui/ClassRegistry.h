#pragma once

#include "platform/ui/UIResponder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Makes objects by class name, for code that names the classes it builds in text (the tab bar's
// screens, the application delegate). A name may carry the module prefix "<module>.", as the
// platform's run-time names do ("ksmm.MMHomeViewController"); a prefix naming another module
// finds nothing. Unknown names give nullptr. Registration is explicit, as for interface files.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<UIResponder>()>;

    static ClassRegistry& shared();

    // The module prefix accepted in names; the program's executable name by default.
    const std::string& moduleName() const { return moduleName_; }
    void setModuleName(const std::string& name) { moduleName_ = name; }
    static constexpr const char* defaultModuleName = "ksmm";

    void registerClass(const std::string& name, Factory factory);
    // Registers T's plain construction (std::make_shared<T>()).
    template <class T> void registerClass(const std::string& name)
    {
        registerClass(name, [] { return std::static_pointer_cast<UIResponder>(std::make_shared<T>()); });
    }
    void unregisterClass(const std::string& name);
    bool contains(const std::string& name) const;

    // A new object of the named class, or nullptr for an unknown name.
    std::shared_ptr<UIResponder> create(const std::string& name) const;
    // The same, as a T: nullptr also when the class is not a T.
    template <class T> std::shared_ptr<T> create(const std::string& name) const
    {
        return std::dynamic_pointer_cast<T>(create(name));
    }

private:
    ClassRegistry() = default;
    // The registered name a (possibly prefixed) name stands for; empty when the prefix is foreign.
    std::string unprefixed(const std::string& name) const;

    std::string moduleName_ = defaultModuleName;
    std::map<std::string, Factory> factories_;
};
