/*
 * Issues one code per purpose into a map and redeems codes against it, counting the wrong tries on
 * the stored entry.
 */
#include "service/VerificationCodes.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

std::string VerificationCodes::issue(const Purpose& purpose)
{
    unsigned char bytes[6];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    std::string code;
    for (const unsigned char byte : bytes)
        code.push_back(static_cast<char>('0' + byte % 10));
    codes_[purpose] = Sent { code, 0 };
    return code;
}

bool VerificationCodes::redeem(const Purpose& purpose, std::string_view code)
{
    auto found = codes_.find(purpose);
    if (found == codes_.end())
        return false;
    Sent& sent = found->second;
    const bool matches = code.size() == sent.code.size() && CRYPTO_memcmp(code.data(), sent.code.data(), code.size()) == 0;
    // With `mostWrongTries` at 5, the fifth wrong code erases the entry, so even the right code
    // then fails until a new one is issued.
    if (matches || ++sent.wrongTries >= mostWrongTries)
        codes_.erase(found);
    return matches;
}
