#pragma once

#include <functional>

#include "platform/sdk/UserNotification.h"

// The app's side of the notification centre. Each call must run its completion exactly once.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;

    // A notification arrives while the app is in the foreground; the completion says how to show it
    // (UserNotificationPresentationOptions bits).
    virtual void willPresentNotification(
        const UserNotification& notification, std::function<void(int presentationOptions)> completion)
        = 0;
    // The user opened a notification.
    virtual void didReceiveNotificationResponse(
        const UserNotificationResponse& response, std::function<void()> completion)
        = 0;
};
