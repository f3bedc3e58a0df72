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
inline constexpr int statusWrongImageCode = 3005;
// A registration code asked for without the image code the device must now type.
inline constexpr int statusImageCodeNeeded = -200025;
// Refusals the user can only take up with customer service: a number or account the marketplace
// refuses, and a destination that had all the codes it may have.
inline constexpr int statusAskCustomerService = -200015;
inline constexpr int statusTooManyCodes = -200006;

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

// Counts a wrong password against the name when a user has it. Names no user has are not kept:
// anyone may post any name (the binding page unsigned), and counting them guards nothing.
void countWrongPassword(ServiceContext& context, std::string_view userId);

// The answer of the "is an image code needed" requests: when it is, a new image code for the
// request's device, drawn (and written to the log, as the other codes are).
ServiceReply imageCodeNeed(const ApiRequest& request, ServiceContext& context, bool needed);
// A new image code for the request's device as {"codeImage": base64 PNG}, or the failure.
ServiceReply newImageCode(const ApiRequest& request, ServiceContext& context);

} // namespace AccountRules
