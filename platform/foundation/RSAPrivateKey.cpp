#include "platform/foundation/RSAPrivateKey.h"

#include <string>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "platform/foundation/DERInput.h"

using DERInput::bytesOf;
using DERInput::fitsParserLength;

RSAPrivateKey::RSAPrivateKey(std::shared_ptr<EVP_PKEY> key)
    : key_(std::move(key))
{
}

std::optional<RSAPrivateKey> RSAPrivateKey::fromPKCS1(std::string_view der)
{
    if (!fitsParserLength(der))
        return std::nullopt;
    const unsigned char* cursor = bytesOf(der);
    std::shared_ptr<EVP_PKEY> key(
        d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free);
    // Trailing bytes mean the data was not one key structure.
    if (!key || cursor != bytesOf(der) + der.size())
        return std::nullopt;
    return RSAPrivateKey(std::move(key));
}

std::optional<RSAPrivateKey> RSAPrivateKey::fromPKCS12(std::string_view data, std::string_view password)
{
    if (!fitsParserLength(data))
        return std::nullopt;
    const unsigned char* cursor = bytesOf(data);
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> file(
        d2i_PKCS12(nullptr, &cursor, static_cast<long>(data.size())), PKCS12_free);
    if (!file)
        return std::nullopt;
    const std::string passwordText(password);
    EVP_PKEY* parsedKey = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool opened = PKCS12_parse(file.get(), passwordText.c_str(), &parsedKey, &certificate, &chain) == 1;
    X509_free(certificate);
    sk_X509_pop_free(chain, X509_free);
    std::shared_ptr<EVP_PKEY> key(parsedKey, EVP_PKEY_free);
    if (!opened || !key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return std::nullopt;
    return RSAPrivateKey(std::move(key));
}

std::size_t RSAPrivateKey::blockSize() const
{
    const int size = EVP_PKEY_get_size(key_.get());
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

std::optional<std::string> RSAPrivateKey::decryptRawBlock(std::string_view block) const
{
    const std::size_t size = blockSize();
    if (block.empty() || block.size() > size)
        return std::nullopt;
    // Without padding the input must fill the modulus: a short last block is the same number with
    // leading zero bytes.
    std::string input(size - block.size(), '\0');
    input.append(block);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_decrypt_init(context.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) != 1)
        return std::nullopt;
    std::string output(size, '\0');
    std::size_t length = output.size();
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(output.data()), &length, bytesOf(input), input.size()) != 1)
        return std::nullopt;
    output.resize(length);
    const auto firstSignificant = output.find_first_not_of('\0');
    return firstSignificant == std::string::npos ? std::string() : output.substr(firstSignificant);
}
