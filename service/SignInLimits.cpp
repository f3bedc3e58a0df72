/*
 * Reads the thresholds from the rules and counts wrong passwords per user name, registration-code
 * requests per device and codes sent per destination in separate maps. Each check compares a count
 * with its threshold; nothing is reset during the run except by clearAfterLogin().
 */
#include "service/SignInLimits.h"

#include <limits>

namespace {

// A positive whole number of the rules, or the default.
int limitOf(const JSON& value, int fallback)
{
    // Non-numbers, values below 1 and values beyond int fall back; for example -1 keeps the
    // default of 3.
    const auto number = value.isNumber() ? value.optionalInt() : std::nullopt;
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*number);
}

int countOf(const std::map<std::string, int, std::less<>>& counts, std::string_view key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// The count stops at the int maximum instead of wrapping to a negative that would drop back under
// a limit.
void increment(std::map<std::string, int, std::less<>>& counts, std::string_view key)
{
    auto found = counts.find(key);
    if (found == counts.end())
        counts.emplace(std::string(key), 1);
    else if (found->second < std::numeric_limits<int>::max())
        ++found->second;
}

} // namespace

SignInLimits SignInLimits::fromJSON(const JSON& rules)
{
    SignInLimits limits;
    // Each field's own default is the fallback, so a missing key leaves it unchanged.
    limits.wrongPasswordsBeforeImageCode_ = limitOf(rules["wrongPasswordsBeforeImageCode"], limits.wrongPasswordsBeforeImageCode_);
    limits.codeRequestsBeforeImageCode_ = limitOf(rules["codeRequestsBeforeImageCode"], limits.codeRequestsBeforeImageCode_);
    limits.codesPerDestination_ = limitOf(rules["codesPerDestination"], limits.codesPerDestination_);
    // These destinations start at the limit, so outOfCodes() is true for them at once; this uses
    // the value read just above, so that line must stay first.
    for (const JSON& destination : rules["destinationsOutOfCodes"].arrayValue())
        limits.codesSent_[destination.stringValue()] = limits.codesPerDestination_;
    for (const JSON& number : rules["refusedNumbers"].arrayValue())
        limits.refusedNumbers_.insert(number.stringValue());
    return limits;
}

bool SignInLimits::loginNeedsImageCode(std::string_view deviceId) const
{
    return devicesShowingLoginCode_.contains(deviceId);
}

bool SignInLimits::nameNeedsImageCode(std::string_view userName) const
{
    // With the default of 3, the third wrong password makes this true.
    return countOf(wrongPasswords_, userName) >= wrongPasswordsBeforeImageCode_;
}

void SignInLimits::requireImageCode(std::string_view deviceId)
{
    devicesShowingLoginCode_.emplace(deviceId);
}

void SignInLimits::countWrongPassword(std::string_view userName)
{
    increment(wrongPasswords_, userName);
}

// Clears only this name's count and this device's flag; other devices already flagged keep showing
// the image code.
void SignInLimits::clearAfterLogin(std::string_view userName, std::string_view deviceId)
{
    if (auto found = wrongPasswords_.find(userName); found != wrongPasswords_.end())
        wrongPasswords_.erase(found);
    if (auto found = devicesShowingLoginCode_.find(deviceId); found != devicesShowingLoginCode_.end())
        devicesShowingLoginCode_.erase(found);
}

bool SignInLimits::registrationNeedsImageCode(std::string_view deviceId) const
{
    // With the default of 3, the fourth request from a device needs the image code.
    return countOf(registrationCodes_, deviceId) >= codeRequestsBeforeImageCode_;
}

void SignInLimits::countRegistrationCode(std::string_view deviceId)
{
    increment(registrationCodes_, deviceId);
}

bool SignInLimits::outOfCodes(std::string_view destination) const
{
    // The count is never lowered, so a destination at its limit stays out of codes for the run.
    return countOf(codesSent_, destination) >= codesPerDestination_;
}

void SignInLimits::countCode(std::string_view destination)
{
    increment(codesSent_, destination);
}

bool SignInLimits::isRefused(std::string_view number) const
{
    return refusedNumbers_.contains(number);
}
