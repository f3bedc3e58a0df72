#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/rx/Binder.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SingleAssignmentDisposable.h"

namespace rx {

template<typename T>
class Observable;

// Anything that can be observed: an Observable, a Variable, a relay, a subject.
template<typename Source>
concept ObservableSource = requires(const Source& source) { source.asObservable(); };

template<typename Source>
using ValueOf = typename std::remove_cvref_t<decltype(std::declval<const Source&>().asObservable())>::Element;

// A source of values that observers subscribe to.
//
// An Observable is a cheap value: copies share the same way of subscribing. Every subscription
// is independent (operators keep their state per subscription). Values arrive synchronously on
// the thread that produces them, which in this program is the main thread; subscribing and
// disposing are main-thread only as well.
template<typename T>
class Observable {
public:
    using Element = T;
    using Observer = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Observer)>;

    // An Observable that never sends anything.
    Observable()
        : subscribe_(never())
    {
    }

    // An Observable that subscribes by calling `subscribe` with each new observer.
    static Observable create(SubscribeFunction subscribe)
    {
        return Observable(std::make_shared<const SubscribeFunction>(std::move(subscribe)));
    }

    const Observable& asObservable() const { return *this; }

    Disposable subscribe(Observer onNext) const { return (*subscribe_)(std::move(onNext)); }

    // Calls onNext(owner, value) while `owner` lives and nothing once it is gone; the returned
    // Disposable names the owner, so a bag drops the subscription when the owner goes.
    template<typename Owner, typename OnNext>
        requires std::invocable<OnNext&, Owner&, const T&>
    Disposable subscribeWeak(std::weak_ptr<Owner> owner, OnNext onNext) const
    {
        return subscribe([owner, onNext = std::move(onNext)](const T& value) mutable {
            if (auto strongOwner = owner.lock())
                onNext(*strongOwner, value);
        }).ownedBy(owner);
    }

    template<typename Owner, typename OnNext>
        requires std::invocable<OnNext&, Owner&, const T&>
    Disposable subscribeWeak(const std::shared_ptr<Owner>& owner, OnNext onNext) const
    {
        return subscribeWeak(std::weak_ptr<Owner>(owner), std::move(onNext));
    }

    // Leaves out the first `count` values of each subscription (skip(1): the value a holder
    // replays on subscription).
    Observable skip(std::size_t count) const
    {
        return create([source = *this, count](Observer observer) {
            return source.subscribe([observer = std::move(observer), remaining = count](const T& value) mutable {
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                observer(value);
            });
        });
    }

    // Passes on the first `count` values of each subscription, then ends it.
    Observable take(std::size_t count) const
    {
        return create([source = *this, count](Observer observer) -> Disposable {
            if (count == 0)
                return Disposable();
            SingleAssignmentDisposable subscription;
            subscription.setDisposable(source.subscribe(
                [observer = std::move(observer), subscription, remaining = count](const T& value) mutable {
                    if (remaining == 0)
                        return;
                    // Ended before passing the value on, so that a value the observer causes
                    // (re-entrantly) is not passed on as well.
                    if (--remaining == 0)
                        subscription.dispose();
                    observer(value);
                }));
            return subscription.asDisposable();
        });
    }

    template<typename Transform>
        requires std::invocable<Transform&, const T&>
    auto map(Transform transform) const
    {
        using Result = std::decay_t<std::invoke_result_t<Transform&, const T&>>;
        return Observable<Result>::create(
            [source = *this, transform = std::move(transform)](typename Observable<Result>::Observer observer) {
                return source.subscribe([transform, observer = std::move(observer)](const T& value) mutable {
                    observer(transform(value));
                });
            });
    }

    template<typename Predicate>
        requires std::predicate<Predicate&, const T&>
    Observable filter(Predicate predicate) const
    {
        return create([source = *this, predicate = std::move(predicate)](Observer observer) {
            return source.subscribe([predicate, observer = std::move(observer)](const T& value) mutable {
                if (predicate(value))
                    observer(value);
            });
        });
    }

    // Leaves out a value equal to the one before it (the first value always passes).
    template<typename Equal>
        requires std::predicate<Equal&, const T&, const T&>
    Observable distinctUntilChanged(Equal equal) const
    {
        return create([source = *this, equal = std::move(equal)](Observer observer) {
            return source.subscribe(
                [equal, observer = std::move(observer), last = std::optional<T>()](const T& value) mutable {
                    if (last && equal(*last, value))
                        return;
                    last = value;
                    observer(value);
                });
        });
    }

    Observable distinctUntilChanged() const
        requires std::equality_comparable<T>
    {
        return distinctUntilChanged(std::equal_to<T>());
    }

    // Sends every value into a Variable, relay, subject or UI property. The target is held
    // weakly: the binding does nothing once the target is gone, and a bag then drops it.
    template<typename Target>
        requires requires(const Target& target) { target.binder(); }
    Disposable bind(const Target& target) const
    {
        return bind(target.binder());
    }

    template<typename Value>
        requires std::convertible_to<const T&, Value>
    Disposable bind(Binder<Value> binder) const
    {
        Disposable subscription = subscribe([receive = std::move(binder.receive)](const T& value) { receive(value); });
        // A binder without a target (one that only calls a function) has no owner to outlive.
        const std::weak_ptr<const void> none;
        const bool hasTarget = binder.target.owner_before(none) || none.owner_before(binder.target);
        return hasTarget ? subscription.ownedBy(std::move(binder.target)) : subscription;
    }

    // Sends every value into a function.
    template<typename Sink>
        requires std::invocable<Sink&, const T&>
    Disposable bind(Sink sink) const
    {
        return subscribe([sink = std::move(sink)](const T& value) mutable { sink(value); });
    }

protected:
    explicit Observable(std::shared_ptr<const SubscribeFunction> subscribe)
        : subscribe_(std::move(subscribe))
    {
    }

private:
    static std::shared_ptr<const SubscribeFunction> never()
    {
        static const auto subscribeToNothing
            = std::make_shared<const SubscribeFunction>([](Observer) { return Disposable(); });
        return subscribeToNothing;
    }

    std::shared_ptr<const SubscribeFunction> subscribe_;
};

} // namespace rx
