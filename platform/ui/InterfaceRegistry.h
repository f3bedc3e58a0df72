#pragma once

#include "platform/ui/InterfaceLoadResult.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>

class UIView;

// Interface files: C++ builder functions registered under the file's name. Loading a file runs
// its builder, which makes the object tree, assigns the outlets (typed fields of the owner and of
// the views it makes), connects actions, delegates and constraint outlets, and returns the
// top-level objects in order. Then every view of the returned trees gets awakeFromNib (children
// before their parents, each view once even when builders load other files), and every top-level
// controller too. The owner ("File's Owner") is not a top-level object and is not awoken.
//
// Registration is explicit: each app module has a registration function that the program and the
// tests call before loading anything (a registrar object in a static library would be dropped by
// the linker when nothing else refers to its file).
class InterfaceRegistry {
public:
    using Objects = InterfaceLoadResult::Objects;
    using Builder = std::function<Objects(const std::shared_ptr<UIResponder>& owner)>;

    static constexpr const char* errorDomain = "InterfaceRegistry";
    enum ErrorCode { NotFound = 1, WrongOwner = 2 };

    static InterfaceRegistry& shared();

    // A later registration under the same name replaces the earlier one.
    void registerInterface(const std::string& name, Builder builder);
    // A builder whose owner must be an Owner (or absent: the builder then gets nullptr). Loading
    // it with an owner of another class fails with WrongOwner.
    template <class Owner>
    void registerOwnedInterface(const std::string& name, std::function<Objects(const std::shared_ptr<Owner>& owner)> build)
    {
        registerEntry(name,
            [build = std::move(build)](const std::shared_ptr<UIResponder>& owner) {
                return build(std::dynamic_pointer_cast<Owner>(owner));
            },
            [](const UIResponder& owner) { return dynamic_cast<const Owner*>(&owner) != nullptr; });
    }
    void unregisterInterface(const std::string& name);
    bool contains(const std::string& name) const;

    // Runs the file's builder. An unknown name fails with NotFound.
    InterfaceLoadResult load(const std::string& name, const std::shared_ptr<UIResponder>& owner = nullptr);

private:
    struct Entry {
        Builder build;
        std::function<bool(const UIResponder&)> acceptsOwner;
    };
    InterfaceRegistry() = default;
    void registerEntry(const std::string& name, Builder build, std::function<bool(const UIResponder&)> acceptsOwner);
    void awaken(const Objects& objects);
    void awakenTree(const std::shared_ptr<UIView>& view);

    std::map<std::string, Entry> entries_;
    // Views awoken during the outermost load in progress, so nested loads do not awaken twice.
    int loadDepth_ = 0;
    std::set<std::weak_ptr<UIView>, std::owner_less<std::weak_ptr<UIView>>> awoken_;
};
