/*
 * Keeps two kinds of single-use entries in memory: a four-digit image code per device and a
 * new-password allowance per user. Each check removes the entry it finds.
 */
#include "service/AccountChecks.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

std::string AccountChecks::issueImageCode(std::string_view deviceId)
{
    unsigned char bytes[4];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    std::string code;
    for (const unsigned char byte : bytes)
        code.push_back(static_cast<char>('0' + byte % 10));
    imageCodes_[std::string(deviceId)] = code;
    return code;
}

bool AccountChecks::redeemImageCode(std::string_view deviceId, std::string_view code)
{
    auto found = imageCodes_.find(deviceId);
    if (found == imageCodes_.end())
        return false;
    const bool matches = code.size() == found->second.size()
        && CRYPTO_memcmp(code.data(), found->second.data(), code.size()) == 0;
    imageCodes_.erase(found);
    return matches;
}

void AccountChecks::allowNewPassword(std::string_view userId)
{
    newPasswordAllowed_.emplace(userId);
}

bool AccountChecks::takeNewPasswordAllowance(std::string_view userId)
{
    auto found = newPasswordAllowed_.find(userId);
    if (found == newPasswordAllowed_.end())
        return false;
    newPasswordAllowed_.erase(found);
    return true;
}
