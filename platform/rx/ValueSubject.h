#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/rx/Binder.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SubscriberList.h"

namespace rx {

// What Variable and BehaviorRelay share: a current value that each new subscriber receives at
// once, and that is announced to every subscriber on every assignment, equal values included.
//
// A handle with reference semantics, like the platform's holder objects: copies (and the
// Observables made from it) share one value and one list of subscribers, so a holder can be a
// plain member of an object held by shared_ptr and still be bound to, captured and handed out.
// Handles are not reassignable, so a member always names the same holder.
//
// An assignment made while subscribers are being told of an earlier one (from inside a
// subscriber) is delivered to all subscribers at once; the earlier delivery then stops, because
// the subscribers it had not reached have just been given the newer value. So every subscriber's
// last value is the current one.
template<typename T>
class ValueSubject : public Observable<T> {
public:
    ValueSubject(const ValueSubject&) = default;
    ValueSubject& operator=(const ValueSubject&) = delete;

    // Valid until the next assignment; copy it to keep it longer.
    const T& value() const { return *core_->current; }

    Binder<T> binder() const
    {
        return Binder<T> {
            [core = std::weak_ptr<Core>(core_)](const T& value) {
                if (auto strongCore = core.lock())
                    assign(*strongCore, value);
            },
            core_,
        };
    }

    // The number of live subscriptions (for diagnostics and tests).
    std::size_t subscriberCount() const { return core_->count(); }

protected:
    explicit ValueSubject(T initial)
        : ValueSubject(std::make_shared<Core>(std::move(initial)))
    {
    }

    void set(T value) const { assign(*core_, std::move(value)); }

private:
    struct Core : SubscriberList<T> {
        explicit Core(T initial)
            : current(std::make_shared<const T>(std::move(initial)))
        {
        }
        std::shared_ptr<const T> current;
    };

    explicit ValueSubject(std::shared_ptr<Core> core)
        : Observable<T>(Observable<T>::create([core](typename Observable<T>::Observer observer) {
            return core->add(std::move(observer), [&core](auto& subscription) {
                // Held here so that an assignment made by the subscriber does not free it.
                auto current = core->current;
                subscription.send(*current);
            });
        }))
        , core_(std::move(core))
    {
    }

    static void assign(Core& core, T value)
    {
        auto next = std::make_shared<const T>(std::move(value));
        core.current = next;
        core.deliver(*next, SubscriberList<T>::Reentry::DropSuperseded);
    }

    std::shared_ptr<Core> core_;
};

} // namespace rx
