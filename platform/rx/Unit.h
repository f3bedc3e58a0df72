#pragma once

namespace rx {

// The value of a stream that only says "it happened" (a tap, a signal without data).
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

} // namespace rx
