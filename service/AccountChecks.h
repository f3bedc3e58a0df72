#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

// What the account flows check beside the SMS and WeChat codes (VerificationCodes): the image code
// last shown to each device, and the accounts that passed the password flow's code check and may
// now set a new password, once.
class AccountChecks {
public:
    // A new four-digit image code for the device, replacing its earlier one ("" when no random
    // bytes could be had).
    std::string issueImageCode(std::string_view deviceId);
    // Whether the code is the device's image code; every try uses the code up, as the app fetches a
    // new picture after each answer.
    bool redeemImageCode(std::string_view deviceId, std::string_view code);

    void allowNewPassword(std::string_view userId);
    // Whether the user passed the code check since the last new password; the allowance is used up.
    bool takeNewPasswordAllowance(std::string_view userId);

private:
    std::map<std::string, std::string, std::less<>> imageCodes_;
    std::set<std::string, std::less<>> newPasswordAllowed_;
};
