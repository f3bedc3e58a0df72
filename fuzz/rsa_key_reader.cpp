// The RSA public key reader on any bytes, in each of the forms it reads: never reads past the
// data, and a key it accepts encrypts a short block.
#include "fuzz/FuzzInput.h"
#include "platform/foundation/RSAPublicKey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view der = fuzzText(data, size);
    for (const auto& key : { RSAPublicKey::fromSubjectPublicKeyInfo(der), RSAPublicKey::fromPKCS1(der), RSAPublicKey::fromCertificate(der) }) {
        if (key)
            (void)key->encryptBlock("123456");
    }
    return 0;
}
