#include "service/DemoKeyPair.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"

namespace {

constexpr unsigned keyBits = 1024;

std::optional<std::string> publicKeyDER(EVP_PKEY* key)
{
    int length = i2d_PUBKEY(key, nullptr);
    if (length <= 0)
        return std::nullopt;
    std::string der(static_cast<std::size_t>(length), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    if (i2d_PUBKEY(key, &cursor) != length)
        return std::nullopt;
    return der;
}

} // namespace

DemoKeyPair::DemoKeyPair(std::shared_ptr<EVP_PKEY> key, std::string publicKeyBase64)
    : key_(std::move(key))
    , publicKeyBase64_(std::move(publicKeyBase64))
{
}

std::optional<DemoKeyPair> DemoKeyPair::generate()
{
    std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(keyBits), EVP_PKEY_free);
    if (!key)
        return std::nullopt;
    auto der = publicKeyDER(key.get());
    if (!der)
        return std::nullopt;
    return DemoKeyPair(key, Base64::encode(*der));
}

std::optional<std::string> DemoKeyPair::decryptBlock(std::string_view block) const
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_decrypt_init(context.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1)
        return std::nullopt;
    const auto* input = reinterpret_cast<const unsigned char*>(block.data());
    std::size_t length = 0;
    if (EVP_PKEY_decrypt(context.get(), nullptr, &length, input, block.size()) != 1)
        return std::nullopt;
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, input, block.size()) != 1)
        return std::nullopt;
    plain.resize(length);
    return plain;
}

std::optional<std::string> DemoKeyPair::decryptPassword(std::string_view encrypted) const
{
    // Base64 never holds "%", so a text with one still carries the app's own escaping.
    std::optional<std::string> base64 = std::string(encrypted);
    if (encrypted.find('%') != std::string_view::npos)
        base64 = PercentEncoding::decode(encrypted);
    auto cipher = base64 ? Base64::decode(*base64) : std::nullopt;
    const auto blockSize = static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()));
    if (!cipher || cipher->empty() || blockSize == 0 || cipher->size() % blockSize != 0)
        return std::nullopt;
    std::string plain;
    for (std::size_t offset = 0; offset < cipher->size(); offset += blockSize) {
        auto block = decryptBlock(std::string_view(*cipher).substr(offset, blockSize));
        if (!block)
            return std::nullopt;
        plain += *block;
    }
    return plain;
}
