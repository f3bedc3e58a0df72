#pragma once

#include "platform/ui/InterfaceRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Registered makers and recycled views of a list view (cells, section headers and footers,
// supplementary views), by reuse identifier. A view handed back is kept until it is dequeued
// again, when its prepareForReuse runs. View needs reuseIdentifier(), setReuseIdentifier() and
// prepareForReuse().
template <class View> class ReusePool {
public:
    using Factory = std::function<std::shared_ptr<View>()>;

    // Views from an interface file: its first top-level object, when that is a View (a file that
    // is missing or starts with something else gives nothing).
    static Factory interfaceFactory(const std::string& nibName)
    {
        return [nibName] { return InterfaceRegistry::shared().load(nibName).template first<View>(); };
    }

    // An empty factory removes the registration.
    void registerFactory(const std::string& identifier, Factory factory)
    {
        if (factory)
            factories_[identifier] = std::move(factory);
        else
            factories_.erase(identifier);
    }
    bool isRegistered(const std::string& identifier) const { return factories_.count(identifier) != 0; }

    // A recycled view made ready for reuse, else a new one from the registration; nullptr when
    // nothing is registered under the identifier and no view of it waits.
    std::shared_ptr<View> dequeue(const std::string& identifier)
    {
        auto& waiting = recycled_[identifier];
        if (!waiting.empty()) {
            auto view = std::move(waiting.back());
            waiting.pop_back();
            view->prepareForReuse();
            return view;
        }
        const auto factory = factories_.find(identifier);
        if (factory == factories_.end())
            return nullptr;
        auto view = factory->second();
        if (view)
            view->setReuseIdentifier(identifier);
        return view;
    }

    // Views without a reuse identifier cannot be dequeued again and are let go.
    void enqueue(std::shared_ptr<View> view)
    {
        if (view && !view->reuseIdentifier().empty())
            recycled_[view->reuseIdentifier()].push_back(std::move(view));
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<View>>> recycled_;
};
