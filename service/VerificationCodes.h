#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The six-digit codes the service sends by SMS or WeChat, each for one purpose: a user, a code type
// (54 paying from the balance or points, 55 fingerprint payment, 6 payout accounts, 8 listings), a
// channel (1 SMS, 2 WeChat) and an order or item number. A new code for the same purpose replaces
// the older one; a code is used up by the check it passes. Codes live for the run of the service.
class VerificationCodes {
public:
    struct Purpose {
        std::string userId;
        int codeType = 0;
        int channel = 0;
        std::string orderNo;
        auto operator<=>(const Purpose&) const = default;
    };

    // A fresh random code for the purpose ("" when no random bytes could be had).
    std::string issue(const Purpose& purpose);
    // Whether `code` is the one sent for the purpose; a match uses the code up.
    bool redeem(const Purpose& purpose, std::string_view code);

private:
    std::map<Purpose, std::string> codes_;
};
