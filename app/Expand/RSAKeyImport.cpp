#include "app/Expand/RSAKeyImport.h"

#include <algorithm>
#include <array>

#include "platform/foundation/Base64.h"
#include "platform/foundation/Keychain.h"

namespace {

constexpr std::string_view publicPemBegin = "-----BEGIN PUBLIC KEY-----";
constexpr std::string_view publicPemEnd = "-----END PUBLIC KEY-----";
constexpr std::string_view privatePemBegin = "-----BEGIN RSA PRIVATE KEY-----";
constexpr std::string_view privatePemEnd = "-----END RSA PRIVATE KEY-----";

// The service of the keychain's RSA key items; the account is the key's tag.
constexpr std::string_view keyItemService = "com.ks.ReveVA.rsa-key";

// The DER AlgorithmIdentifier of rsaEncryption (OID 1.2.840.113549.1.1.1) with NULL parameters.
constexpr std::array<unsigned char, 15> rsaEncryptionIdentifier
    = { 0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00 };

// Where the private key's OCTET STRING starts inside the PKCS #8 wrapper of an RSA key.
constexpr std::size_t privateKeyOctetStringOffset = 22;

// The DER of a key text: between the PEM lines when both are there, without whitespace.
std::optional<std::string> keyDER(std::string_view text, std::string_view pemBegin, std::string_view pemEnd)
{
    const auto begin = text.find(pemBegin);
    const auto end = text.find(pemEnd);
    if (begin != std::string_view::npos && end != std::string_view::npos && end > begin)
        text = text.substr(begin + pemBegin.size(), end - begin - pemBegin.size());
    std::string body(text);
    std::erase_if(body, [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; });
    return Base64::decodeIgnoringUnknownCharacters(body);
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
        if (position_ >= data_.size() || byteAt(position_) != expected)
            return false;
        ++position_;
        return true;
    }

    // Skips a length: one byte up to 0x80, else that byte and (byte - 0x80) more.
    bool skipLength()
    {
        if (position_ >= data_.size())
            return false;
        const auto first = byteAt(position_);
        const std::size_t width = first <= 0x80 ? 1 : 1 + (first - 0x80u);
        if (data_.size() - position_ < width)
            return false;
        position_ += width;
        return true;
    }

    // Reads a length: the byte itself below 0x80, else the big-endian number in the next
    // (byte & 0x7F) bytes.
    std::optional<std::size_t> readLength()
    {
        if (position_ >= data_.size())
            return std::nullopt;
        const auto first = byteAt(position_++);
        if (first < 0x80)
            return first;
        const std::size_t width = first & 0x7Fu;
        if (width > sizeof(std::size_t) || data_.size() - position_ < width)
            return std::nullopt;
        std::size_t length = 0;
        for (std::size_t index = 0; index < width; ++index)
            length = (length << 8) | byteAt(position_++);
        return length;
    }

    bool expectBytes(const std::array<unsigned char, 15>& expected)
    {
        if (data_.size() - position_ < expected.size())
            return false;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            if (byteAt(position_ + index) != expected[index])
                return false;
        }
        position_ += expected.size();
        return true;
    }

    bool seek(std::size_t position)
    {
        if (position > data_.size())
            return false;
        position_ = position;
        return true;
    }

    std::string_view rest() const { return data_.substr(position_); }

private:
    unsigned char byteAt(std::size_t position) const { return static_cast<unsigned char>(data_[position]); }

    std::string_view data_;
    std::size_t position_ = 0;
};

KeychainQuery keyItemQuery(std::string_view tag)
{
    return { std::string(keyItemService), std::string(tag), KeychainAccessibility::afterFirstUnlock };
}

} // namespace

namespace RSAKeyImport {

std::optional<std::string> publicKeyData(std::string_view keyText)
{
    const auto der = keyDER(keyText, publicPemBegin, publicPemEnd);
    if (!der)
        return std::nullopt;
    HeaderReader reader(*der);
    if (!reader.expectByte(0x30) || !reader.skipLength() || !reader.expectBytes(rsaEncryptionIdentifier)
        || !reader.expectByte(0x03) || !reader.skipLength() || !reader.expectByte(0x00))
        return std::nullopt;
    return std::string(reader.rest());
}

std::optional<std::string> privateKeyData(std::string_view keyText)
{
    const auto der = keyDER(keyText, privatePemBegin, privatePemEnd);
    if (!der)
        return std::nullopt;
    HeaderReader reader(*der);
    if (!reader.seek(privateKeyOctetStringOffset) || !reader.expectByte(0x04))
        return std::nullopt;
    const auto length = reader.readLength();
    if (!length || reader.rest().size() < *length)
        return std::nullopt;
    return std::string(reader.rest().substr(0, *length));
}

std::optional<std::string> keepInKeychain(std::string_view tag, std::string_view keyData)
{
    Keychain& keychain = Keychain::shared();
    const KeychainQuery query = keyItemQuery(tag);
    keychain.remove(query);
    const KeychainStatus added = keychain.add(query, keyData);
    if (added != KeychainStatus::success && added != KeychainStatus::duplicateItem)
        return std::nullopt;
    return keychain.copyData(query);
}

} // namespace RSAKeyImport
