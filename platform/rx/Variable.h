#pragma once

#include <concepts>
#include <utility>

#include "platform/rx/ValueSubject.h"

namespace rx {

// An observable value: value() reads it, setValue() assigns it and tells every subscriber, also
// when the new value equals the old one. A new subscriber receives the current value at once.
// Reference semantics and re-entrant assignment: see ValueSubject.
template<typename T>
class Variable : public ValueSubject<T> {
public:
    Variable()
        requires std::default_initializable<T>
        : ValueSubject<T>(T {})
    {
    }

    explicit Variable(T initial)
        : ValueSubject<T>(std::move(initial))
    {
    }

    void setValue(T value) const { this->set(std::move(value)); }
};

} // namespace rx
