#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// How the system may present a notification while the app is in the foreground: a bitmask.
enum UserNotificationPresentationOptions : int {
    UserNotificationPresentationNone = 0,
    UserNotificationPresentationBadge = 1,
    UserNotificationPresentationSound = 2,
    UserNotificationPresentationAlert = 4,
};

// The notification family the system hands the app: small value types, kept together.

struct UserNotificationContent {
    std::string title;
    std::string body;
    // The payload the sender attached (a remote push's whole user information).
    JSON userInfo = JSON::object();
};

struct UserNotificationRequest {
    std::string identifier;
    UserNotificationContent content;
    // True for a remote push, false for a notification the app scheduled itself.
    bool triggeredByRemotePush = false;
};

struct UserNotification {
    UserNotificationRequest request;
};

// The user acted on a notification (opened it, or chose one of its actions).
struct UserNotificationResponse {
    static constexpr const char* defaultActionIdentifier = "default";

    UserNotification notification;
    std::string actionIdentifier = defaultActionIdentifier;
};
