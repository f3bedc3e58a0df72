#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

// An RSA private key for decrypting what was encrypted to its public half. Bytes travel in
// std::string; malformed key data never reads past its end.
class RSAPrivateKey {
public:
    // From the bare DER RSAPrivateKey structure of PKCS #1; none unless the data is exactly one.
    static std::optional<RSAPrivateKey> fromPKCS1(std::string_view der);
    // The private key of the first identity in a PKCS #12 file's data, opened with the password;
    // none when the data is not such a file, the password is wrong or the key is not RSA.
    static std::optional<RSAPrivateKey> fromPKCS12(std::string_view data, std::string_view password);

    // The size of the modulus in bytes: the length of every encrypted block.
    std::size_t blockSize() const;

    // Decrypts one block without removing any padding. The result is the number the block holds,
    // big-endian without its leading zero bytes (as a phone's raw decryption hands it back), so a
    // PKCS #1 v1.5 block comes out as 02, the padding, 00 and the data. None when the block is
    // longer than the modulus or the decryption fails.
    std::optional<std::string> decryptRawBlock(std::string_view block) const;

private:
    explicit RSAPrivateKey(std::shared_ptr<EVP_PKEY> key);

    std::shared_ptr<EVP_PKEY> key_;
};
