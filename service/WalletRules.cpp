/*
 * Checks the text a user enters for payouts, prices the two withdrawal charges and masks account
 * numbers for display; the public functions are independent and share only the digit test, the
 * charge formula and the masking helper.
 */
#include "service/WalletRules.h"

#include <algorithm>

#include "platform/foundation/Text.h"

namespace WalletRules {

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The larger of a rate of the amount, rounded to cents, and a smallest charge.
Decimal charge(const Decimal& amount, std::int64_t perMille, std::int64_t smallestCents)
{
    // The amount is multiplied by the per-mille rate, shifted three decimal places and rounded to
    // cents: 2000.00 at 1 per mille gives 2.00.
    const Decimal rated = amount.multipliedBy(perMille).value_or(Decimal()).multipliedByPowerOf10(-3).value_or(Decimal()).rounded(2);
    const Decimal smallest = Decimal::fromCents(smallestCents);
    // So 500.00 at 1 per mille rates only 0.50 and is charged the smallest charge of 1.00 instead.
    return rated < smallest ? smallest : rated;
}

std::string masked(std::string_view text, std::size_t head, std::size_t tail, std::string_view stars)
{
    // Text no longer than the head and tail together is shown unmasked, since nothing would be
    // left to hide.
    if (text.size() <= head + tail)
        return std::string(text);
    return std::string(text.substr(0, head)) + std::string(stars) + std::string(text.substr(text.size() - tail));
}

} // namespace

std::optional<int> oneOrTwo(std::string_view text)
{
    if (text == "1")
        return 1;
    if (text == "2")
        return 2;
    return std::nullopt;
}

std::optional<Decimal> money(std::string_view text)
{
    // "12.5" splits into "12" and "5"; "12." and ".5" fail because an empty side is not all
    // digits, and more than nine whole digits or two decimals is refused before parsing.
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || whole.size() > 9 || fraction.size() > 2 || (point != std::string_view::npos && !allDigits(fraction)))
        return std::nullopt;
    return Decimal::parse(text);
}

bool isWithdrawableAmount(const Decimal& amount)
{
    return amount >= Decimal::fromInteger(8) && amount <= Decimal::fromInteger(50000);
}

bool isCardNumber(std::string_view text)
{
    return allDigits(text) && text.size() >= 12 && text.size() <= 19;
}

bool isAlipayAccount(std::string_view text)
{
    if (text.size() == 11 && allDigits(text) && text.front() == '1')
        return true;
    const auto at = text.find('@');
    // Otherwise an "@" that is neither first nor last, with no space or "*" anywhere, which also
    // refuses a masked account such as "ab***@x.com".
    return at != std::string_view::npos && at > 0 && at + 1 < text.size() && text.find_first_of(" *") == std::string_view::npos;
}

bool isHolderName(std::string_view text)
{
    const auto count = Text::characterCount(text);
    return count >= 2 && count <= 20 && text.find('*') == std::string_view::npos;
}

bool isIdNumber(std::string_view text)
{
    if (text.size() != 15 && text.size() != 18)
        return false;
    const std::string_view head = text.substr(0, text.size() - 1);
    const char last = text.back();
    return allDigits(head) && ((last >= '0' && last <= '9') || last == 'x' || last == 'X');
}

Decimal withdrawalFee(const Decimal& amount)
{
    return charge(amount, 1, 100);
}

Decimal immediateCharge(const Decimal& amount)
{
    return charge(amount, 4, 100);
}

std::string maskedCard(std::string_view number)
{
    return masked(number, 4, 4, "****");
}

std::string maskedAlipay(std::string_view account)
{
    const auto at = account.find('@');
    if (at == std::string_view::npos)
        return masked(account, 3, 4, "****");
    return std::string(account.substr(0, std::min<std::size_t>(2, at))) + "***" + std::string(account.substr(at));
}

std::string maskedIdNumber(std::string_view number)
{
    // The stars fill everything between the first four and last four characters, so an
    // 18-character number gets ten of them.
    return masked(number, 4, 4, std::string(number.size() > 8 ? number.size() - 8 : 0, '*'));
}

} // namespace WalletRules
