#pragma once

#include "platform/foundation/JSON.h"

// The answer to a user-information request: 0 and the user's JSON object on success.
struct QQUserInfoResponse {
    int retCode = 0;
    // Missing when the service sent no JSON object.
    JSON jsonResponse;
};

// Receives the outcome of a QQ login, always on the main thread. After authorize() exactly one of
// the first three is called; after getUserInfo(), didGetUserInfo().
class QQAuthorizationDelegate {
public:
    virtual ~QQAuthorizationDelegate() = default;

    virtual void qqDidLogin() = 0;
    virtual void qqDidNotLogin(bool cancelled) = 0;
    virtual void qqDidNotNetwork() = 0;
    virtual void qqDidGetUserInfo(const QQUserInfoResponse& response) = 0;
};
