#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/ApiRequest.h"
#include "service/ServiceContext.h"
#include "service/ServiceReply.h"

// What the account handlers (codes, registration, partner sign-in, password, fingerprint switch)
// check alike.
namespace AccountRules {

// Code types.
inline constexpr int recoverPassword = 50;
inline constexpr int changePassword = 51;
inline constexpr int registration = 53;
inline constexpr int fingerprintOn = 55;

// Channels.
inline constexpr int smsChannel = 1;
inline constexpr int weChatChannel = 2;

inline constexpr int statusAlreadyRegistered = -200010;
inline constexpr int statusWrongCode = 3003;

// 11 ASCII digits beginning with "1".
bool isMobileNumber(std::string_view number);
// A parameter read as a whole decimal number of up to 9 digits; none otherwise.
std::optional<int> integerParameter(const ApiRequest& request, std::string_view name);

// The password inside a request's "password", decrypted and of 6 to 20 characters; or the refusal.
struct NewPassword {
    std::optional<std::string> password;
    std::optional<ServiceReply> refusal;
};
NewPassword readNewPassword(const ApiRequest& request, const ServiceContext& context);

} // namespace AccountRules
