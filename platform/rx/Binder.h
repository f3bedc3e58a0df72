#pragma once

#include <functional>
#include <memory>

namespace rx {

// Where bind() sends values: a receiving function and the object it writes into.
//
// Variables, relays, subjects and UI properties hand out binders that hold their target weakly,
// so a binding neither keeps its target alive nor makes a cycle; once `target` is gone the
// binding does nothing and a bag drops it.
template<typename T>
struct Binder {
    std::function<void(const T&)> receive;
    std::weak_ptr<const void> target;
};

} // namespace rx
