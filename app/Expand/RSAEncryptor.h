#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/RSAPrivateKey.h"
#include "platform/foundation/RSAPublicKey.h"

// Passwords leave the app only encrypted with the server's RSA public key: PKCS #1 v1.5 padding,
// in blocks, as base64 text already percent-escaped for a URL or form.
//
// Key texts are base64 of DER, with or without PEM armour, line breaks or spaces (RSAKeyImport).
// Each import keeps the key in the keychain under its tag, replacing the one imported before, and
// works with the key read back from there. The decryption half and the key-file imports complete
// the interface; the app itself only encrypts.
class RSAEncryptor {
public:
    // The ciphertext of the text's UTF-8 bytes as percent-escaped base64 ("+", "/" and "=" come out
    // as %2B, %2F and %3D); none when the key cannot be imported or a block fails.
    static std::optional<std::string> encryptString(std::string_view text, std::string_view publicKey);
    // The raw ciphertext: one block of the key's size for every (block size - 11) bytes of data.
    static std::optional<std::string> encryptData(std::string_view data, std::string_view publicKey);

    // The UTF-8 text of base64 ciphertext (characters outside base64 are ignored); none when the
    // key cannot be imported, a block fails or the result is not UTF-8.
    static std::optional<std::string> decryptString(std::string_view base64, std::string_view privateKey);
    // The plain data of the ciphertext, block by block: from each block the bytes between the end
    // of its padding and the next zero byte.
    static std::optional<std::string> decryptData(std::string_view data, std::string_view privateKey);

    // As encryptString with the public key of a DER certificate file, but base64 escaped twice.
    static std::optional<std::string> encryptStringWithPublicKeyFile(std::string_view text, const std::string& path);
    // As decryptString with the private key of a PKCS #12 file opened with the password.
    static std::optional<std::string> decryptStringWithPrivateKeyFile(
        std::string_view base64, const std::string& path, std::string_view password);

    // The key of a public-key text, kept in the keychain under its tag; none when it does not
    // decode, its header is not that of an RSA key, its data ends early or the keychain fails.
    static std::optional<RSAPublicKey> importPublicKey(std::string_view publicKey);
    // The same for a private-key text (a PKCS #8 wrapped RSA key).
    static std::optional<RSAPrivateKey> importPrivateKey(std::string_view privateKey);

    // Percent-escapes what may not stand in a URL and also "!*'();:@&=+$,%#[]|"; "/" and "?" stay.
    static std::string URLEncodedStringWithUrl(std::string_view text);
};
