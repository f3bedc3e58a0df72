#include "platform/ui/InterfaceRegistry.h"

#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

InterfaceRegistry& InterfaceRegistry::shared()
{
    static InterfaceRegistry registry;
    return registry;
}

void InterfaceRegistry::registerInterface(const std::string& name, Builder builder)
{
    registerEntry(name, std::move(builder), {});
}

void InterfaceRegistry::registerEntry(const std::string& name, Builder build,
    std::function<bool(const UIResponder&)> acceptsOwner)
{
    entries_[name] = Entry{std::move(build), std::move(acceptsOwner)};
}

void InterfaceRegistry::unregisterInterface(const std::string& name) { entries_.erase(name); }

bool InterfaceRegistry::contains(const std::string& name) const { return entries_.count(name) != 0; }

InterfaceLoadResult InterfaceRegistry::load(const std::string& name, const std::shared_ptr<UIResponder>& owner)
{
    const auto found = entries_.find(name);
    if (found == entries_.end())
        return InterfaceLoadResult::failure(Error(errorDomain, NotFound,
            JSON::object({{Error::localizedDescriptionKey, "no interface file named \"" + name + "\""}})));
    // A copy: the builder may register or load other files.
    const Entry entry = found->second;
    if (owner && entry.acceptsOwner && !entry.acceptsOwner(*owner))
        return InterfaceLoadResult::failure(Error(errorDomain, WrongOwner,
            JSON::object({{Error::localizedDescriptionKey, "interface file \"" + name + "\" has an owner of another class"}})));

    ++loadDepth_;
    Objects objects = entry.build(owner);
    awaken(objects);
    if (--loadDepth_ == 0)
        awoken_.clear();
    return InterfaceLoadResult::success(std::move(objects));
}

void InterfaceRegistry::awaken(const Objects& objects)
{
    for (const auto& object : objects) {
        if (auto view = std::dynamic_pointer_cast<UIView>(object))
            awakenTree(view);
        else if (auto controller = std::dynamic_pointer_cast<UIViewController>(object))
            controller->awakeFromNib();
    }
}

void InterfaceRegistry::awakenTree(const std::shared_ptr<UIView>& view)
{
    if (!awoken_.insert(view).second)
        return;
    // awakeFromNib may change the tree; walk a copy.
    const auto children = view->subviews();
    for (const auto& child : children)
        awakenTree(child);
    view->awakeFromNib();
}
