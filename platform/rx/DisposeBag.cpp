#include "platform/rx/DisposeBag.h"

#include <algorithm>
#include <utility>

namespace rx {

DisposeBag::~DisposeBag()
{
    dispose();
}

DisposeBag::DisposeBag(DisposeBag&& other) noexcept
    : subscriptions_(std::exchange(other.subscriptions_, {}))
    , nextPruneSize_(std::exchange(other.nextPruneSize_, minimumPruneSize))
{
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept
{
    if (this != &other) {
        dispose();
        subscriptions_ = std::exchange(other.subscriptions_, {});
        nextPruneSize_ = std::exchange(other.nextPruneSize_, minimumPruneSize);
    }
    return *this;
}

void DisposeBag::insert(Disposable subscription)
{
    subscriptions_.push_back(std::move(subscription));
    if (subscriptions_.size() >= nextPruneSize_)
        prune();
}

void DisposeBag::dispose()
{
    // Taken out first: disposing may run code that inserts into this bag again.
    auto subscriptions = std::exchange(subscriptions_, {});
    nextPruneSize_ = minimumPruneSize;
    for (const auto& subscription : subscriptions)
        subscription.dispose();
}

void DisposeBag::prune()
{
    std::vector<Disposable> abandoned;
    std::erase_if(subscriptions_, [&](const Disposable& subscription) {
        if (subscription.isDisposed())
            return true;
        if (!subscription.isOwnerGone())
            return false;
        abandoned.push_back(subscription);
        return true;
    });
    nextPruneSize_ = std::max(minimumPruneSize, subscriptions_.size() * 2);
    // Disposed after the bag is consistent: a disposal may release closures that insert again.
    for (const auto& subscription : abandoned)
        subscription.dispose();
}

} // namespace rx
