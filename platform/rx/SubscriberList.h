#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"

namespace rx {

// The observers of one subject, in subscription order, and the delivery to them.
//
// Delivery is synchronous and may re-enter: an observer may deliver again, subscribe or dispose
// while it is being called. Disposed observers are only marked while a delivery is running and
// removed when the outermost one ends, so no observer's closure is destroyed while it runs and
// the list is never reordered under a delivery. An observer added during a delivery does not get
// that delivery (it was not there when it started). Main thread only.
template<typename T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Observer = std::function<void(const T&)>;

    // What to do with the rest of a delivery that an observer interrupts by delivering again.
    enum class Reentry {
        // Every value reaches every observer: the nested value first, then the outer one to the
        // observers it has not reached yet. Right for events.
        DeliverAll,
        // The outer delivery stops: the observers it has not reached have just been given the
        // newer value, and handing them the older one afterwards would leave them holding a value
        // that is no longer current. Right for holders of a current value.
        DropSuperseded,
    };

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    ~SubscriberList()
    {
        // Subscriptions may outlive the list in bags; end them and free what their closures hold.
        for (auto& subscription : subscriptions_)
            subscription->end();
    }

    // Adds an observer. `replay`, when given, is called with the observer before this returns,
    // as part of the subscription (a holder's current value).
    template<typename Replay>
    Disposable add(Observer observer, Replay&& replay)
    {
        auto subscription = std::make_shared<Subscription>(this->weak_from_this(), std::move(observer));
        subscriptions_.push_back(subscription);
        {
            DeliveryScope scope(*this);
            replay(*subscription);
        }
        return Disposable(subscription);
    }

    Disposable add(Observer observer)
    {
        return add(std::move(observer), [](auto&) {});
    }

    void deliver(const T& value, Reentry reentry)
    {
        DeliveryScope scope(*this);
        const std::uint64_t delivery = ++deliveryCount_;
        const std::size_t end = subscriptions_.size();
        for (std::size_t index = 0; index < end; ++index) {
            if (reentry == Reentry::DropSuperseded && deliveryCount_ != delivery)
                return;
            // A raw pointer is enough: nothing is removed from the list while a delivery runs.
            Subscription* subscription = subscriptions_[index].get();
            subscription->send(value);
        }
    }

    std::size_t count() const
    {
        return static_cast<std::size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
            [](const auto& subscription) { return !subscription->isDisposed(); }));
    }

    class Subscription final : public Disposal {
    public:
        Subscription(std::weak_ptr<SubscriberList> list, Observer observer)
            : list_(std::move(list))
            , observer_(std::move(observer))
        {
        }

        void send(const T& value) const
        {
            if (!isDisposed() && observer_)
                observer_(value);
        }

        void end()
        {
            markDisposed();
            observer_ = nullptr;
        }

    private:
        void onDispose() override
        {
            if (auto list = list_.lock())
                list->remove(*this);
        }

        std::weak_ptr<SubscriberList> list_;
        Observer observer_;
    };

private:
    // Keeps the list alive and defers removals while observers are being called.
    class DeliveryScope {
    public:
        explicit DeliveryScope(SubscriberList& list)
            : list_(list.shared_from_this())
        {
            ++list_->depth_;
        }
        ~DeliveryScope()
        {
            if (--list_->depth_ == 0 && list_->hasDisposed_)
                list_->removeDisposed();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        std::shared_ptr<SubscriberList> list_;
    };

    void remove(Subscription& subscription)
    {
        if (depth_ > 0) {
            hasDisposed_ = true;
            return;
        }
        auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
            [&](const auto& candidate) { return candidate.get() == &subscription; });
        if (found == subscriptions_.end())
            return;
        // Kept alive past erase(): the caller may hold only this reference.
        auto keep = *found;
        subscriptions_.erase(found);
        keep->end();
    }

    void removeDisposed()
    {
        hasDisposed_ = false;
        std::vector<std::shared_ptr<Subscription>> removed;
        std::erase_if(subscriptions_, [&](const auto& subscription) {
            if (!subscription->isDisposed())
                return false;
            removed.push_back(subscription);
            return true;
        });
        // Closures are released after the list is consistent, since releasing one may run
        // destructors that touch this list again.
        for (auto& subscription : removed)
            subscription->end();
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    std::uint64_t deliveryCount_ = 0;
    int depth_ = 0;
    bool hasDisposed_ = false;
};

} // namespace rx
