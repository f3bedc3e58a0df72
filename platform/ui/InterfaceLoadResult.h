#pragma once

#include "platform/foundation/Error.h"
#include "platform/ui/UIResponder.h"

#include <memory>
#include <optional>
#include <vector>

// The top-level objects of a loaded interface file, in the file's order, or why loading failed.
// The app takes the first or the last object and checks its class; first<T>() and last<T>() do
// exactly that, so an object of another class (or a failed load) gives nullptr, never a crash.
class InterfaceLoadResult {
public:
    using Objects = std::vector<std::shared_ptr<UIResponder>>;

    static InterfaceLoadResult success(Objects objects);
    static InterfaceLoadResult failure(Error error);

    bool succeeded() const { return !error_; }
    // Empty when loading failed.
    const Objects& objects() const { return objects_; }
    const std::optional<Error>& error() const { return error_; }

    template <class T> std::shared_ptr<T> first() const
    {
        return objects_.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects_.front());
    }
    template <class T> std::shared_ptr<T> last() const
    {
        return objects_.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects_.back());
    }

private:
    InterfaceLoadResult(Objects objects, std::optional<Error> error);
    Objects objects_;
    std::optional<Error> error_;
};
