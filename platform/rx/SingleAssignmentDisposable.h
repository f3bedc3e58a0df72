#pragma once

#include <memory>

#include "platform/rx/Disposable.h"

namespace rx {

// A disposable whose subscription is known only later.
//
// Operators need it when a source may deliver (and the operator may want to end the
// subscription) while subscribe() is still running, before its Disposable has been returned:
// a dispose() that comes first is remembered and carried out when the subscription is set.
class SingleAssignmentDisposable {
public:
    SingleAssignmentDisposable();

    // Takes the subscription; disposes it at once if this was disposed already.
    void setDisposable(Disposable subscription) const;
    void dispose() const;
    bool isDisposed() const;
    Disposable asDisposable() const;

private:
    class Slot;
    std::shared_ptr<Slot> slot_;
};

} // namespace rx
