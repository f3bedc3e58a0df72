#include "platform/sdk/UserNotificationCenter.h"

#include <atomic>

#include "platform/foundation/ReplaceableInstance.h"

namespace {

ReplaceableInstance<UserNotificationCenter>& currentCenter()
{
    static ReplaceableInstance<UserNotificationCenter> instance(
        [] { return std::make_shared<UserNotificationCenter>(); });
    return instance;
}

// Wraps a completion so that a delegate calling it twice still runs it once.
template <typename... Args> std::function<void(Args...)> once(std::function<void(Args...)> completion)
{
    auto called = std::make_shared<std::atomic<bool>>(false);
    return [completion = std::move(completion), called](Args... args) {
        if (called->exchange(true) || !completion)
            return;
        completion(args...);
    };
}

} // namespace

UserNotificationCenter& UserNotificationCenter::current()
{
    return currentCenter().get();
}

void UserNotificationCenter::setCurrent(std::shared_ptr<UserNotificationCenter> center)
{
    currentCenter().replace(std::move(center));
}

void UserNotificationCenter::deliverNotification(
    const UserNotification& notification, std::function<void(int presentationOptions)> presented)
{
    auto delegate = delegate_.lock();
    if (!delegate) {
        if (presented)
            presented(UserNotificationPresentationNone);
        return;
    }
    delegate->willPresentNotification(notification, once<int>(std::move(presented)));
}

void UserNotificationCenter::deliverResponse(const UserNotificationResponse& response, std::function<void()> done)
{
    auto delegate = delegate_.lock();
    if (!delegate) {
        if (done)
            done();
        return;
    }
    delegate->didReceiveNotificationResponse(response, once<>(std::move(done)));
}
