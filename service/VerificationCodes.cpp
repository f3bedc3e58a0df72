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
    codes_[purpose] = code;
    return code;
}

bool VerificationCodes::redeem(const Purpose& purpose, std::string_view code)
{
    auto found = codes_.find(purpose);
    if (found == codes_.end() || code.size() != found->second.size()
        || CRYPTO_memcmp(code.data(), found->second.data(), code.size()) != 0)
        return false;
    codes_.erase(found);
    return true;
}
