#pragma once

#include <string>

// The answers the WeChat service sends back to the app when the user returns from it. Small
// value types of one family, kept together; a receiver tells them apart with dynamic_cast.

// The error codes an answer carries.
enum WeChatErrorCode : int {
    WeChatSuccess = 0,
    WeChatErrorCommon = -1,
    WeChatErrorUserCancel = -2,
    WeChatErrorSentFail = -3,
    WeChatErrorAuthDeny = -4,
    WeChatErrorUnsupported = -5,
};

// What every answer carries: 0 for success, else the service's error code and text.
struct BaseResp {
    virtual ~BaseResp() = default;

    int errCode = 0;
    std::string errStr;
};

// The answer to a login (authorisation) request: a one-time code the server exchanges for the
// user's identity.
struct SendAuthResp : BaseResp {
    std::string code;
    std::string state;
    std::string lang;
    std::string country;
};

// The answer to a payment request.
struct PayResp : BaseResp {
    std::string returnKey;
};
