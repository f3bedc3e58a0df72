#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The six-digit codes the service sends by SMS or WeChat, each for one purpose: a user, a code type
// (54 paying from the balance or points, 55 fingerprint payment, 6 payout accounts, 8 listings), a
// channel (1 SMS, 2 WeChat) and an order or item number. A new code for the same purpose replaces
// the older one; a code is used up by the check it passes, and dies at its `mostWrongTries`th wrong
// try (a six-digit code that can be tried without end is guessed). Codes live for the run of the
// service.
class VerificationCodes {
public:
    static constexpr int mostWrongTries = 5;

    struct Purpose {
        std::string userId;
        int codeType = 0;
        int channel = 0;
        std::string orderNo;
        auto operator<=>(const Purpose&) const = default;
    };

    // A fresh random code for the purpose ("" when no random bytes could be had).
    std::string issue(const Purpose& purpose);
    // Whether `code` is the one sent for the purpose; a match uses the code up, and so does the
    // last wrong try it may have.
    bool redeem(const Purpose& purpose, std::string_view code);

private:
    struct Sent {
        std::string code;
        int wrongTries = 0;
    };
    std::map<Purpose, Sent> codes_;
};
