#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"

// What the sign-in and registration flows hold against guessing and code flooding, for the run:
// - wrong passwords per user name: at the limit, every device that tries the name must type the
//   image code it is shown, until a login of the name succeeds;
// - registration codes asked for from one device: at the limit, each further request needs the
//   device's image code;
// - codes sent to one destination (a number being registered, a user recovering a password): at
//   the limit, no more for the run;
// - numbers the marketplace refuses to register (its customer service has to look at them).
class SignInLimits {
public:
    // From signin.json: "wrongPasswordsBeforeImageCode", "codeRequestsBeforeImageCode",
    // "codesPerDestination" (whole numbers; a missing or smaller-than-1 value keeps the default),
    // "destinationsOutOfCodes" (they start at the limit) and "refusedNumbers".
    static SignInLimits fromJSON(const JSON& rules);

    // Password login.
    bool loginNeedsImageCode(std::string_view deviceId) const;
    // A name that had too many wrong passwords: the device trying it must show the image code.
    bool nameNeedsImageCode(std::string_view userName) const;
    void requireImageCode(std::string_view deviceId);
    void countWrongPassword(std::string_view userName);
    void clearAfterLogin(std::string_view userName, std::string_view deviceId);

    // Registration codes asked for from a device.
    bool registrationNeedsImageCode(std::string_view deviceId) const;
    void countRegistrationCode(std::string_view deviceId);

    // Codes sent to a destination.
    bool outOfCodes(std::string_view destination) const;
    void countCode(std::string_view destination);

    bool isRefused(std::string_view number) const;

private:
    int wrongPasswordsBeforeImageCode_ = 3;
    int codeRequestsBeforeImageCode_ = 3;
    int codesPerDestination_ = 5;
    std::set<std::string, std::less<>> refusedNumbers_;
    std::map<std::string, int, std::less<>> wrongPasswords_;
    std::set<std::string, std::less<>> devicesShowingLoginCode_;
    std::map<std::string, int, std::less<>> registrationCodes_;
    std::map<std::string, int, std::less<>> codesSent_;
};
