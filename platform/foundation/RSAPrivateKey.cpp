#include "platform/foundation/RSAPrivateKey.h"

#include <string>

#include "platform/foundation/CryptoLibrary.h"
#include "platform/foundation/DERInput.h"

using DERInput::bytesOf;
using DERInput::fitsParserLength;

RSAPrivateKey::RSAPrivateKey(std::shared_ptr<EVP_PKEY> key)
    : key_(std::move(key))
{
}

std::optional<RSAPrivateKey> RSAPrivateKey::fromPKCS1(std::string_view der)
{
    if (!fitsParserLength(der) || !CryptoLibrary::get())
        return std::nullopt;
    const unsigned char* cursor = bytesOf(der);
    std::shared_ptr<EVP_PKEY> key(
        crypto().parsePrivateKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size())), crypto().freeKey);
    // Trailing bytes mean the data was not one key structure.
    if (!key || cursor != bytesOf(der) + der.size())
        return std::nullopt;
    return RSAPrivateKey(std::move(key));
}

std::optional<RSAPrivateKey> RSAPrivateKey::fromPKCS12(std::string_view data, std::string_view password)
{
    if (!fitsParserLength(data) || !CryptoLibrary::get())
        return std::nullopt;
    const unsigned char* cursor = bytesOf(data);
    std::unique_ptr<PKCS12, decltype(crypto().freePKCS12)> file(
        crypto().parsePKCS12(nullptr, &cursor, static_cast<long>(data.size())), crypto().freePKCS12);
    if (!file)
        return std::nullopt;
    const std::string passwordText(password);
    EVP_PKEY* parsedKey = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool opened = crypto().openPKCS12(file.get(), passwordText.c_str(), &parsedKey, &certificate, &chain) == 1;
    crypto().freeCertificate(certificate);
    crypto().freeStack(reinterpret_cast<OPENSSL_STACK*>(chain), reinterpret_cast<OPENSSL_sk_freefunc>(crypto().freeCertificate));
    std::shared_ptr<EVP_PKEY> key(parsedKey, crypto().freeKey);
    if (!opened || !key || crypto().keyBaseId(key.get()) != EVP_PKEY_RSA)
        return std::nullopt;
    return RSAPrivateKey(std::move(key));
}

std::size_t RSAPrivateKey::blockSize() const
{
    const int size = crypto().keySize(key_.get());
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
    std::unique_ptr<EVP_PKEY_CTX, decltype(crypto().freeKeyContext)> context(
        crypto().newKeyContext(key_.get(), nullptr), crypto().freeKeyContext);
    if (!context || crypto().decryptInit(context.get()) != 1
        || crypto().setRSAPadding(context.get(), RSA_NO_PADDING) != 1)
        return std::nullopt;
    std::string output(size, '\0');
    std::size_t length = output.size();
    if (crypto().decrypt(context.get(), reinterpret_cast<unsigned char*>(output.data()), &length, bytesOf(input), input.size()) != 1)
        return std::nullopt;
    output.resize(length);
    const auto firstSignificant = output.find_first_not_of('\0');
    return firstSignificant == std::string::npos ? std::string() : output.substr(firstSignificant);
}
