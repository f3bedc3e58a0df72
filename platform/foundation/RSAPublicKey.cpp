#include "platform/foundation/RSAPublicKey.h"

#include "platform/foundation/CryptoLibrary.h"
#include "platform/foundation/DERInput.h"

using DERInput::bytesOf;
using DERInput::fitsParserLength;

namespace {

// The padding of PKCS #1 v1.5 takes at least 11 bytes of every block.
constexpr std::size_t paddingOverhead = 11;

} // namespace

RSAPublicKey::RSAPublicKey(std::shared_ptr<EVP_PKEY> key)
    : key_(std::move(key))
{
}

std::optional<RSAPublicKey> RSAPublicKey::fromParsedKey(EVP_PKEY* key, const unsigned char* end, const unsigned char* parsedUpTo)
{
    std::shared_ptr<EVP_PKEY> owned(key, crypto().freeKey);
    // Trailing bytes mean the data was not one key structure.
    if (!owned || parsedUpTo != end || crypto().keyBaseId(owned.get()) != EVP_PKEY_RSA)
        return std::nullopt;
    return RSAPublicKey(std::move(owned));
}

std::optional<RSAPublicKey> RSAPublicKey::fromSubjectPublicKeyInfo(std::string_view der)
{
    if (!fitsParserLength(der) || !CryptoLibrary::get())
        return std::nullopt;
    const unsigned char* cursor = bytesOf(der);
    EVP_PKEY* key = crypto().parsePublicKeyInfo(nullptr, &cursor, static_cast<long>(der.size()));
    return fromParsedKey(key, bytesOf(der) + der.size(), cursor);
}

std::optional<RSAPublicKey> RSAPublicKey::fromPKCS1(std::string_view der)
{
    if (!fitsParserLength(der) || !CryptoLibrary::get())
        return std::nullopt;
    const unsigned char* cursor = bytesOf(der);
    EVP_PKEY* key = crypto().parsePublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size()));
    return fromParsedKey(key, bytesOf(der) + der.size(), cursor);
}

std::optional<RSAPublicKey> RSAPublicKey::fromCertificate(std::string_view der)
{
    if (!fitsParserLength(der) || !CryptoLibrary::get())
        return std::nullopt;
    const unsigned char* cursor = bytesOf(der);
    std::unique_ptr<X509, decltype(crypto().freeCertificate)> certificate(
        crypto().parseCertificate(nullptr, &cursor, static_cast<long>(der.size())), crypto().freeCertificate);
    if (!certificate)
        return std::nullopt;
    return fromParsedKey(crypto().certificatePublicKey(certificate.get()), bytesOf(der) + der.size(), cursor);
}

std::size_t RSAPublicKey::blockSize() const
{
    int size = crypto().keySize(key_.get());
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

std::size_t RSAPublicKey::maximumPlaintextBlockSize() const
{
    std::size_t size = blockSize();
    return size > paddingOverhead ? size - paddingOverhead : 0;
}

std::optional<std::string> RSAPublicKey::encryptBlock(std::string_view plaintext) const
{
    if (plaintext.size() > maximumPlaintextBlockSize())
        return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, decltype(crypto().freeKeyContext)> context(
        crypto().newKeyContext(key_.get(), nullptr), crypto().freeKeyContext);
    if (!context || crypto().encryptInit(context.get()) != 1
        || crypto().setRSAPadding(context.get(), RSA_PKCS1_PADDING) != 1)
        return std::nullopt;
    std::string ciphertext(blockSize(), '\0');
    std::size_t length = ciphertext.size();
    if (crypto().encrypt(context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()), &length, bytesOf(plaintext),
            plaintext.size())
        != 1)
        return std::nullopt;
    ciphertext.resize(length);
    return ciphertext;
}
