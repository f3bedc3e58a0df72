#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turning the key texts RSAEncryptor takes into bare PKCS #1 keys, and keeping the imported key in
// the keychain under its tag, as the encryptor's keys are kept.
//
// A key text is base64 of DER, with or without its PEM armour, line breaks, tabs or spaces;
// characters outside the base64 alphabet are ignored. The headers are read as the server's keys
// are laid out, never past the end of the data.
namespace RSAKeyImport {

// The tag of the imported public key and of the imported private key.
inline constexpr std::string_view publicKeyTag = "OZVEaff_OajSwr";
inline constexpr std::string_view privateKeyTag = "RSAUtil_PrivKey";

// The PKCS #1 key inside the SubjectPublicKeyInfo of a public-key text: SEQUENCE, the
// rsaEncryption identifier, then a BIT STRING with no unused bits.
std::optional<std::string> publicKeyData(std::string_view keyText);

// The PKCS #1 key inside the PKCS #8 wrapper of a private-key text: the OCTET STRING that starts
// at byte 22 of the wrapper, with its length.
std::optional<std::string> privateKeyData(std::string_view keyText);

// Replaces the keychain's key item of the tag with the key data and reads it back; none when the
// keychain does not keep it.
std::optional<std::string> keepInKeychain(std::string_view tag, std::string_view keyData);

} // namespace RSAKeyImport
