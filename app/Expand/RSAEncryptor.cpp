#include "app/Expand/RSAEncryptor.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Expand/RSAKeyImport.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Text.h"

namespace {

constexpr std::string_view ciphertextCharactersToEscape = "!*'();:@&=+$,/?%#[]";
constexpr std::string_view urlCharactersToEscape = "!*'();:@&=+$,%#[]|";

std::optional<std::string> fileContents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return contents;
}

void logFailedBlock(const char* what, std::size_t offset)
{
    // The one line the encryptor logs: a failed block means nothing is handed back.
    std::fprintf(stderr, "RSA %s of a block failed (offset %zu)\n", what, offset);
}

// Runs `transform` over the data in pieces of `chunk` bytes and joins what it gives; none when the
// chunk is 0 (a modulus too short to carry data) or a piece fails.
template <typename Transform>
std::optional<std::string> inBlocks(std::string_view data, std::size_t chunk, const char* what, Transform transform)
{
    if (chunk == 0)
        return std::nullopt;
    std::string result;
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const std::optional<std::string> block = transform(data.substr(offset, chunk));
        if (!block) {
            logFailedBlock(what, offset);
            return std::nullopt;
        }
        result += *block;
    }
    return result;
}

std::optional<std::string> encryptWith(const RSAPublicKey& key, std::string_view data)
{
    return inBlocks(data, key.maximumPlaintextBlockSize(), "encryption",
        [&key](std::string_view piece) { return key.encryptBlock(piece); });
}

// From a decrypted block (02, padding, 00, data): the bytes after the first zero byte up to the
// next one, or to the block's end.
std::string_view dataOfBlock(std::string_view block)
{
    const auto first = block.find('\0');
    if (first == std::string_view::npos)
        return {};
    const auto rest = block.substr(first + 1);
    return rest.substr(0, rest.find('\0'));
}

std::optional<std::string> decryptWith(const RSAPrivateKey& key, std::string_view data)
{
    return inBlocks(data, key.blockSize(), "decryption", [&key](std::string_view piece) -> std::optional<std::string> {
        const auto block = key.decryptRawBlock(piece);
        if (!block)
            return std::nullopt;
        return std::string(dataOfBlock(*block));
    });
}

std::optional<std::string> utf8Text(std::optional<std::string> data)
{
    if (!data || !Text::isValidUTF8(*data))
        return std::nullopt;
    return data;
}

} // namespace

std::optional<RSAPublicKey> RSAEncryptor::importPublicKey(std::string_view publicKey)
{
    const auto pkcs1 = RSAKeyImport::publicKeyData(publicKey);
    const auto kept = pkcs1 ? RSAKeyImport::keepInKeychain(RSAKeyImport::publicKeyTag, *pkcs1) : std::nullopt;
    return kept ? RSAPublicKey::fromPKCS1(*kept) : std::nullopt;
}

std::optional<RSAPrivateKey> RSAEncryptor::importPrivateKey(std::string_view privateKey)
{
    const auto pkcs1 = RSAKeyImport::privateKeyData(privateKey);
    const auto kept = pkcs1 ? RSAKeyImport::keepInKeychain(RSAKeyImport::privateKeyTag, *pkcs1) : std::nullopt;
    return kept ? RSAPrivateKey::fromPKCS1(*kept) : std::nullopt;
}

std::optional<std::string> RSAEncryptor::encryptData(std::string_view data, std::string_view publicKey)
{
    const auto key = importPublicKey(publicKey);
    return key ? encryptWith(*key, data) : std::nullopt;
}

std::optional<std::string> RSAEncryptor::encryptString(std::string_view text, std::string_view publicKey)
{
    const auto ciphertext = encryptData(text, publicKey);
    if (!ciphertext)
        return std::nullopt;
    return PercentEncoding::escape(Base64::encode(*ciphertext), ciphertextCharactersToEscape);
}

std::optional<std::string> RSAEncryptor::decryptData(std::string_view data, std::string_view privateKey)
{
    const auto key = importPrivateKey(privateKey);
    return key ? decryptWith(*key, data) : std::nullopt;
}

std::optional<std::string> RSAEncryptor::decryptString(std::string_view base64, std::string_view privateKey)
{
    const auto ciphertext = Base64::decodeIgnoringUnknownCharacters(base64);
    return ciphertext ? utf8Text(decryptData(*ciphertext, privateKey)) : std::nullopt;
}

std::optional<std::string> RSAEncryptor::encryptStringWithPublicKeyFile(std::string_view text, const std::string& path)
{
    const auto certificate = fileContents(path);
    const auto key = certificate ? RSAPublicKey::fromCertificate(*certificate) : std::nullopt;
    const auto ciphertext = key ? encryptWith(*key, text) : std::nullopt;
    if (!ciphertext)
        return std::nullopt;
    const auto once = PercentEncoding::escape(Base64::encode(*ciphertext), ciphertextCharactersToEscape);
    return PercentEncoding::escape(once, ciphertextCharactersToEscape);
}

std::optional<std::string> RSAEncryptor::decryptStringWithPrivateKeyFile(
    std::string_view base64, const std::string& path, std::string_view password)
{
    const auto file = fileContents(path);
    const auto key = file ? RSAPrivateKey::fromPKCS12(*file, password) : std::nullopt;
    const auto ciphertext = key ? Base64::decodeIgnoringUnknownCharacters(base64) : std::nullopt;
    return ciphertext ? utf8Text(decryptWith(*key, *ciphertext)) : std::nullopt;
}

std::string RSAEncryptor::URLEncodedStringWithUrl(std::string_view text)
{
    return PercentEncoding::escape(text, urlCharactersToEscape);
}
