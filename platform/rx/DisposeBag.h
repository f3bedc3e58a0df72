#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/Disposable.h"

namespace rx {

// Holds subscriptions and disposes them all when it dies (or is replaced by assignment).
//
// A bag that lives long (a screen's, the app's) would otherwise fill up with subscriptions that
// can no longer do anything, so from time to time, as subscriptions are inserted, it drops those
// already disposed and disposes and drops those whose owner is gone. The check runs when the bag
// has doubled since the last one, so inserting stays amortised constant time. Main thread only.
class DisposeBag {
public:
    DisposeBag() = default;
    ~DisposeBag();
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;

    void insert(Disposable subscription);
    // Disposes everything now; the bag can be used again.
    void dispose();
    // Drops ended subscriptions now (insert does it by itself).
    void prune();

    std::size_t size() const { return subscriptions_.size(); }

private:
    static constexpr std::size_t minimumPruneSize = 64;

    std::vector<Disposable> subscriptions_;
    std::size_t nextPruneSize_ = minimumPruneSize;
};

} // namespace rx
