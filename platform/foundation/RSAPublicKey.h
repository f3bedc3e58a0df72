#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

// An RSA public key for encrypting short secrets (a password) to the server, with PKCS #1 v1.5
// padding. Bytes travel in std::string. Malformed or truncated key data never reads past its end:
// the parser checks every length against the data it was given.
class RSAPublicKey {
public:
    // From the DER SubjectPublicKeyInfo structure (what "BEGIN PUBLIC KEY" armour holds); none when
    // the data is not exactly one such structure of an RSA key.
    static std::optional<RSAPublicKey> fromSubjectPublicKeyInfo(std::string_view der);
    // From the bare DER RSAPublicKey structure of PKCS #1 (modulus and exponent), as it remains
    // once the SubjectPublicKeyInfo header is taken off.
    static std::optional<RSAPublicKey> fromPKCS1(std::string_view der);
    // The public key of a DER X.509 certificate; none unless the data is one certificate of an
    // RSA key. The certificate's trust is not judged here.
    static std::optional<RSAPublicKey> fromCertificate(std::string_view der);

    // The size of the modulus in bytes: the length of every encrypted block (128 for 1024 bits).
    std::size_t blockSize() const;
    // The longest plain text one block can carry with PKCS #1 v1.5 padding: blockSize() - 11.
    std::size_t maximumPlaintextBlockSize() const;

    // Encrypts one block with random PKCS #1 v1.5 padding: blockSize() bytes, or none when the
    // plain text is longer than maximumPlaintextBlockSize() or the encryption fails.
    std::optional<std::string> encryptBlock(std::string_view plaintext) const;

private:
    explicit RSAPublicKey(std::shared_ptr<EVP_PKEY> key);
    static std::optional<RSAPublicKey> fromParsedKey(EVP_PKEY* key, const unsigned char* end, const unsigned char* parsedUpTo);

    std::shared_ptr<EVP_PKEY> key_;
};
