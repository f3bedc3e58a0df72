#pragma once

#include <concepts>

#include "platform/rx/EventSubject.h"
#include "platform/rx/Unit.h"

namespace rx {

// A source of events: onNext() sends a value to the current subscribers; nothing is replayed.
// Reference semantics and re-entrant sending: see EventSubject.
template<typename T>
class PublishSubject : public EventSubject<T> {
public:
    PublishSubject() = default;

    void onNext(const T& value) const { this->send(value); }

    // For signals that carry nothing.
    void onNext() const
        requires std::same_as<T, Unit>
    {
        this->send(Unit {});
    }
};

} // namespace rx
