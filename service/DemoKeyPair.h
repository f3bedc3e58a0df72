#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

// The service's RSA key pair for passwords, made fresh at every start so no private key is ever
// stored anywhere. The app gets the public half through the settings file the service writes.
class DemoKeyPair {
public:
    // A new 1024-bit key, the size the app's password encryption is made for; none when the crypto
    // library fails.
    static std::optional<DemoKeyPair> generate();

    // Base64 of the DER SubjectPublicKeyInfo: the app's "rsaPublicKey" setting.
    const std::string& publicKeyBase64() const { return publicKeyBase64_; }

    // Undoes what the app does to a password: the text may still carry its percent-escaping (the
    // app escapes the base64 before the form encoding escapes it again), is base64 of one or more
    // PKCS #1 v1.5 blocks of the key's size. None for anything malformed.
    std::optional<std::string> decryptPassword(std::string_view encrypted) const;

private:
    DemoKeyPair(std::shared_ptr<EVP_PKEY> key, std::string publicKeyBase64);
    std::optional<std::string> decryptBlock(std::string_view block) const;

    std::shared_ptr<EVP_PKEY> key_;
    std::string publicKeyBase64_;
};
