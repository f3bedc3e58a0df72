#pragma once

#include <functional>
#include <memory>

#include "platform/sdk/UserNotificationCenterDelegate.h"

// The system's notification centre as the app sees it: the app names its delegate, and the centre
// asks that delegate about each notification that reaches the app. Whoever delivers notifications
// (a push service stand-in, a test) calls deliver... on the main thread.
class UserNotificationCenter {
public:
    // The centre of the process; tests install a fresh one with setCurrent().
    static UserNotificationCenter& current();
    // nullptr goes back to a new default centre.
    static void setCurrent(std::shared_ptr<UserNotificationCenter> center);

    // Held weakly, as the system holds it.
    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UserNotificationCenterDelegate> delegate() const { return delegate_.lock(); }

    // A notification arrives in the foreground: `presented` receives the options the delegate
    // chose (UserNotificationPresentationNone without a delegate), at most once.
    void deliverNotification(
        const UserNotification& notification, std::function<void(int presentationOptions)> presented);
    // The user opened a notification: `done` runs when the delegate has finished (at once without
    // one), at most once.
    void deliverResponse(const UserNotificationResponse& response, std::function<void()> done);

private:
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
};
