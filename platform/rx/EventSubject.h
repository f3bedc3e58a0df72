#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/rx/Binder.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SubscriberList.h"

namespace rx {

// What PublishSubject and PublishRelay share: values go to the subscribers present when they are
// sent, and nothing is replayed to a new subscriber.
//
// A handle with reference semantics (see ValueSubject). A value sent from inside a subscriber is
// delivered to all subscribers at once; the outer value then goes on to the subscribers it had
// not reached yet, since every event counts.
template<typename T>
class EventSubject : public Observable<T> {
public:
    EventSubject(const EventSubject&) = default;
    EventSubject& operator=(const EventSubject&) = delete;

    Binder<T> binder() const
    {
        return Binder<T> {
            [list = std::weak_ptr<List>(list_)](const T& value) {
                if (auto strongList = list.lock())
                    strongList->deliver(value, List::Reentry::DeliverAll);
            },
            list_,
        };
    }

    // The number of live subscriptions (for diagnostics and tests).
    std::size_t subscriberCount() const { return list_->count(); }

protected:
    EventSubject()
        : EventSubject(std::make_shared<List>())
    {
    }

    void send(const T& value) const { list_->deliver(value, List::Reentry::DeliverAll); }

private:
    using List = SubscriberList<T>;

    explicit EventSubject(std::shared_ptr<List> list)
        : Observable<T>(Observable<T>::create(
            [list](typename Observable<T>::Observer observer) { return list->add(std::move(observer)); }))
        , list_(std::move(list))
    {
    }

    std::shared_ptr<List> list_;
};

} // namespace rx
