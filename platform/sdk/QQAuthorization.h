#pragma once

#include <string>
#include <vector>

// One app's login session with QQ, made by QQSDK::makeAuthorization. After a successful login it
// holds the user's open id and access token.
class QQAuthorization {
public:
    virtual ~QQAuthorization() = default;

    // Asks the user to let the app use their QQ account with `permissions` ("get_user_info"...);
    // `inBrowser` allows the flow to go through a web page when the QQ app is missing. False when
    // the request could not be started (its failure is still reported to the delegate).
    virtual bool authorize(const std::vector<std::string>& permissions, bool inBrowser) = 0;
    // Asks for the logged-in user's nickname and picture; false when nobody is logged in (the
    // delegate is still answered).
    virtual bool getUserInfo() = 0;

    virtual std::string openId() const = 0;
    virtual std::string accessToken() const = 0;
};
