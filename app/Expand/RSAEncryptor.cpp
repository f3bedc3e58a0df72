#include "app/Expand/RSAEncryptor.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"

namespace {

constexpr std::string_view pemBeginLine = "-----BEGIN PUBLIC KEY-----";
constexpr std::string_view pemEndLine = "-----END PUBLIC KEY-----";

// The DER AlgorithmIdentifier of rsaEncryption (OID 1.2.840.113549.1.1.1) with NULL parameters.
constexpr std::array<unsigned char, 15> rsaEncryptionIdentifier
    = { 0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00 };

constexpr std::string_view ciphertextCharactersToEscape = "!*'();:@&=+$,/?%#[]";
constexpr std::string_view urlCharactersToEscape = "!*'();:@&=+$,%#[]|";

// The base64 body of a key text: between the PEM lines when both are there, without whitespace.
std::string keyBody(std::string_view text)
{
    const auto begin = text.find(pemBeginLine);
    const auto end = text.find(pemEndLine);
    if (begin != std::string_view::npos && end != std::string_view::npos && end > begin)
        text = text.substr(begin + pemBeginLine.size(), end - begin - pemBeginLine.size());
    std::string body(text);
    std::erase_if(body, [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; });
    return body;
}

// Reads DER in order, refusing to step past the end of its data.
class HeaderReader {
public:
    explicit HeaderReader(std::string_view data)
        : data_(data)
    {
    }

    bool expectByte(unsigned char expected)
    {
        if (position_ >= data_.size() || static_cast<unsigned char>(data_[position_]) != expected)
            return false;
        ++position_;
        return true;
    }

    // Skips a length: one byte up to 0x80, else that byte and (byte - 0x80) more.
    bool skipLength()
    {
        if (position_ >= data_.size())
            return false;
        const auto first = static_cast<unsigned char>(data_[position_]);
        const std::size_t width = first <= 0x80 ? 1 : 1 + (first - 0x80u);
        if (data_.size() - position_ < width)
            return false;
        position_ += width;
        return true;
    }

    bool expectBytes(const std::array<unsigned char, 15>& expected)
    {
        if (data_.size() - position_ < expected.size())
            return false;
        if (!std::equal(expected.begin(), expected.end(), data_.begin() + static_cast<std::ptrdiff_t>(position_),
                [](unsigned char want, char have) { return want == static_cast<unsigned char>(have); }))
            return false;
        position_ += expected.size();
        return true;
    }

    std::string_view rest() const { return data_.substr(position_); }

private:
    std::string_view data_;
    std::size_t position_ = 0;
};

// The PKCS #1 key inside a SubjectPublicKeyInfo: SEQUENCE, the rsaEncryption identifier, then a
// BIT STRING with no unused bits.
std::optional<std::string_view> pkcs1KeyInside(std::string_view subjectPublicKeyInfo)
{
    HeaderReader reader(subjectPublicKeyInfo);
    if (!reader.expectByte(0x30) || !reader.skipLength() || !reader.expectBytes(rsaEncryptionIdentifier)
        || !reader.expectByte(0x03) || !reader.skipLength() || !reader.expectByte(0x00))
        return std::nullopt;
    return reader.rest();
}

} // namespace

std::optional<RSAPublicKey> RSAEncryptor::importPublicKey(std::string_view publicKey)
{
    const auto der = Base64::decodeIgnoringUnknownCharacters(keyBody(publicKey));
    if (!der)
        return std::nullopt;
    const auto pkcs1 = pkcs1KeyInside(*der);
    if (!pkcs1)
        return std::nullopt;
    return RSAPublicKey::fromPKCS1(*pkcs1);
}

std::optional<std::string> RSAEncryptor::encryptData(std::string_view data, std::string_view publicKey)
{
    const auto key = importPublicKey(publicKey);
    if (!key)
        return std::nullopt;
    const std::size_t chunk = key->maximumPlaintextBlockSize();
    // A modulus too short for the padding carries no data at all.
    if (chunk == 0)
        return std::nullopt;
    std::string ciphertext;
    for (std::size_t offset = 0; offset < data.size(); offset += chunk) {
        const auto block = key->encryptBlock(data.substr(offset, chunk));
        if (!block) {
            // The one line the app logs: a failed block means the password is not sent.
            std::fprintf(stderr, "RSA encryption of a block failed (offset %zu)\n", offset);
            return std::nullopt;
        }
        ciphertext += *block;
    }
    return ciphertext;
}

std::optional<std::string> RSAEncryptor::encryptString(std::string_view text, std::string_view publicKey)
{
    const auto ciphertext = encryptData(text, publicKey);
    if (!ciphertext)
        return std::nullopt;
    return PercentEncoding::escape(Base64::encode(*ciphertext), ciphertextCharactersToEscape);
}

std::string RSAEncryptor::URLEncodedStringWithUrl(std::string_view text)
{
    return PercentEncoding::escape(text, urlCharactersToEscape);
}
