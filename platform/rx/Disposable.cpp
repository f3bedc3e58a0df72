#include "platform/rx/Disposable.h"

#include <algorithm>

namespace rx {

namespace {

class ActionDisposal final : public Disposal {
public:
    explicit ActionDisposal(std::function<void()> action)
        : action_(std::move(action))
    {
    }

private:
    void onDispose() override
    {
        // Moved out first so that whatever the action captured is released even if it throws.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action)
            action();
    }

    std::function<void()> action_;
};

class CompositeDisposal final : public Disposal {
public:
    explicit CompositeDisposal(std::vector<Disposable> parts)
        : parts_(std::move(parts))
    {
    }

    bool isDisposed() const override
    {
        return Disposal::isDisposed()
            || std::all_of(parts_.begin(), parts_.end(), [](const Disposable& part) { return part.isDisposed(); });
    }

private:
    void onDispose() override
    {
        auto parts = std::move(parts_);
        parts_.clear();
        for (const auto& part : parts)
            part.dispose();
    }

    std::vector<Disposable> parts_;
};

} // namespace

Disposable::Disposable(std::shared_ptr<Disposal> disposal)
    : disposal_(std::move(disposal))
{
}

Disposable::Disposable(std::function<void()> action)
    : disposal_(std::make_shared<ActionDisposal>(std::move(action)))
{
}

Disposable Disposable::all(std::vector<Disposable> parts)
{
    return Disposable(std::make_shared<CompositeDisposal>(std::move(parts)));
}

void Disposable::dispose() const
{
    if (disposal_)
        disposal_->dispose();
}

bool Disposable::isDisposed() const
{
    return !disposal_ || disposal_->isDisposed();
}

Disposable Disposable::ownedBy(std::weak_ptr<const void> owner) const
{
    Disposable copy = *this;
    copy.owner_ = std::move(owner);
    copy.hasOwner_ = true;
    return copy;
}

} // namespace rx
