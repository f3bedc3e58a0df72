#pragma once

#include <concepts>

#include "platform/rx/EventSubject.h"
#include "platform/rx/Unit.h"

namespace rx {

// A relay of events: accept() sends a value to the current subscribers; nothing is replayed.
// Reference semantics and re-entrant sending: see EventSubject.
template<typename T>
class PublishRelay : public EventSubject<T> {
public:
    PublishRelay() = default;

    void accept(const T& value) const { this->send(value); }

    // For signals that carry nothing.
    void accept() const
        requires std::same_as<T, Unit>
    {
        this->send(Unit {});
    }
};

} // namespace rx
