#include "platform/rx/SingleAssignmentDisposable.h"

#include <optional>

namespace rx {

class SingleAssignmentDisposable::Slot final : public Disposal {
public:
    void set(Disposable subscription)
    {
        if (Disposal::isDisposed()) {
            subscription.dispose();
            return;
        }
        subscription_ = std::move(subscription);
    }

    bool isDisposed() const override { return Disposal::isDisposed() || (subscription_ && subscription_->isDisposed()); }

private:
    void onDispose() override
    {
        if (subscription_)
            subscription_->dispose();
    }

    std::optional<Disposable> subscription_;
};

SingleAssignmentDisposable::SingleAssignmentDisposable()
    : slot_(std::make_shared<Slot>())
{
}

void SingleAssignmentDisposable::setDisposable(Disposable subscription) const
{
    slot_->set(std::move(subscription));
}

void SingleAssignmentDisposable::dispose() const
{
    slot_->dispose();
}

bool SingleAssignmentDisposable::isDisposed() const
{
    return slot_->isDisposed();
}

Disposable SingleAssignmentDisposable::asDisposable() const
{
    return Disposable(slot_);
}

} // namespace rx
