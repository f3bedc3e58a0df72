#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/RSAPublicKey.h"

// Passwords leave the app only encrypted with the server's RSA public key: PKCS #1 v1.5 padding,
// in blocks, as base64 text already percent-escaped for a URL or form.
//
// The key comes as base64 of its DER SubjectPublicKeyInfo, with or without PEM armour, line
// breaks or spaces. It is parsed on every call; nothing is stored.
class RSAEncryptor {
public:
    // The ciphertext of the text's UTF-8 bytes as percent-escaped base64 ("+", "/" and "=" come out
    // as %2B, %2F and %3D); none when the key cannot be read or a block fails.
    static std::optional<std::string> encryptString(std::string_view text, std::string_view publicKey);
    // The raw ciphertext: one block of the key's size for every (block size - 11) bytes of data.
    static std::optional<std::string> encryptData(std::string_view data, std::string_view publicKey);
    // The key of a public-key text, or none when it does not decode, its header is not that of an
    // RSA key, or its data ends early.
    static std::optional<RSAPublicKey> importPublicKey(std::string_view publicKey);
    // Percent-escapes what may not stand in a URL and also "!*'();:@&=+$,%#[]|"; "/" and "?" stay.
    static std::string URLEncodedStringWithUrl(std::string_view text);
};
