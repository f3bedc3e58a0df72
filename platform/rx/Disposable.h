#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposal.h"

namespace rx {

// A handle that ends one subscription (or a group of them).
//
// Copies share the same subscription: disposing any copy ends it for all. Disposing is
// idempotent, and disposing an empty handle does nothing. A handle may name an owner, the object
// whose lifetime the subscription serves (usually the object its handler holds weakly); a bag
// drops and ends a subscription once that owner is gone. Main thread only, like all of rx.
class Disposable {
public:
    // An empty handle, already disposed.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Disposal> disposal);
    // Runs the action once, on the first dispose().
    explicit Disposable(std::function<void()> action);

    // One handle for several subscriptions: disposing it disposes all of them, and it counts as
    // disposed once all of them are.
    static Disposable all(std::vector<Disposable> parts);

    void dispose() const;
    bool isDisposed() const;

    // A copy of this handle that names `owner` as the object the subscription lives for.
    Disposable ownedBy(std::weak_ptr<const void> owner) const;
    bool hasOwner() const { return hasOwner_; }
    bool isOwnerGone() const { return hasOwner_ && owner_.expired(); }

private:
    std::shared_ptr<Disposal> disposal_;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
};

} // namespace rx
