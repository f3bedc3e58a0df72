#pragma once

#include <concepts>
#include <utility>

#include "platform/rx/ValueSubject.h"

namespace rx {

// A relay with a current value: value() reads it, accept() replaces it and tells every
// subscriber, also when the new value equals the old one. A new subscriber receives the current
// value at once. Reference semantics and re-entrant acceptance: see ValueSubject.
template<typename T>
class BehaviorRelay : public ValueSubject<T> {
public:
    BehaviorRelay()
        requires std::default_initializable<T>
        : ValueSubject<T>(T {})
    {
    }

    explicit BehaviorRelay(T initial)
        : ValueSubject<T>(std::move(initial))
    {
    }

    void accept(T value) const { this->set(std::move(value)); }
};

} // namespace rx
