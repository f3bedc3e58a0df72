#pragma once

#include <memory>

// A closure for a reply, a timer or a tap that holds `owner` weakly: it calls
// handler(owner, arguments...) while the owner lives and does nothing once it is gone.
template <class Owner, class Handler>
auto weakly(const std::shared_ptr<Owner>& owner, Handler handler)
{
    return [weak = std::weak_ptr<Owner>(owner), handler](auto&&... arguments) {
        if (auto strong = weak.lock())
            handler(*strong, arguments...);
    };
}
