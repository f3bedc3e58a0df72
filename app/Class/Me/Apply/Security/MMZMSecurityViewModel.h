#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMZMSecurityViewController;

// The state of the identity certification screen: the server's certification state (`data`, whose
// "state" chooses the page) and the user's identity data (`bindInfo`, {"id", "name"}), which the
// applications screen hands over or which is loaded here when it did not.
class MMZMSecurityViewModel : public std::enable_shared_from_this<MMZMSecurityViewModel> {
public:
    // Certification states of the server.
    static constexpr int notCreated = -1;
    static constexpr int notStarted = 0;
    static constexpr int checking = 1;
    static constexpr int passed = 3;
    static constexpr int refused = 4;

    std::weak_ptr<MMZMSecurityViewController> vc;
    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::BehaviorRelay<JSON> bindInfo { JSON::null() };

    // Once, at view load: loads the identity data when none was given, then shows a page whenever
    // both values are there.
    void bindState();
    void loadBindInfo();
    // Every appearance; only the reply to the latest request counts.
    void loadCertifyState();
    void applyCertifyState();

private:
    rx::DisposeBag bag_;
    std::uint64_t stateLoad_ = 0;
};
