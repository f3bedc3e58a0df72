#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "platform/foundation/RSAPublicKey.h"

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPointer generateKey(const char* type, unsigned bits)
{
    return KeyPointer(EVP_PKEY_Q_keygen(nullptr, nullptr, type, static_cast<size_t>(bits)), EVP_PKEY_free);
}

KeyPointer generateECKey()
{
    return KeyPointer(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
}

template <typename Encoder>
std::string derOf(EVP_PKEY* key, Encoder encode)
{
    unsigned char* bytes = nullptr;
    int length = encode(key, &bytes);
    std::string der(reinterpret_cast<const char*>(bytes), length > 0 ? static_cast<size_t>(length) : 0);
    OPENSSL_free(bytes);
    return der;
}

std::string subjectPublicKeyInfoOf(EVP_PKEY* key)
{
    return derOf(key, [](EVP_PKEY* k, unsigned char** out) { return i2d_PUBKEY(k, out); });
}

std::string pkcs1Of(EVP_PKEY* key)
{
    return derOf(key, [](EVP_PKEY* k, unsigned char** out) { return i2d_PublicKey(k, out); });
}

std::string decrypt(EVP_PKEY* privateKey, const std::string& ciphertext)
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(privateKey, nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
    std::string plain(ciphertext.size(), '\0');
    size_t length = plain.size();
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
            reinterpret_cast<const unsigned char*>(ciphertext.data()), ciphertext.size())
        != 1)
        return "<decryption failed>";
    plain.resize(length);
    return plain;
}

class RSATests : public ::testing::Test {
protected:
    static void SetUpTestSuite() { key_ = generateKey("RSA", 1024).release(); }
    static void TearDownTestSuite() { EVP_PKEY_free(key_); }

    static EVP_PKEY* key_;
};

EVP_PKEY* RSATests::key_ = nullptr;

// Tests that a key read from either DER form encrypts one block that the private key decrypts.
TEST_F(RSATests, EncryptedBlockDecryptsWithThePrivateKey)
{
    const std::string password = "twenty-character-pw!";
    for (const auto& publicKey : { RSAPublicKey::fromSubjectPublicKeyInfo(subjectPublicKeyInfoOf(key_)),
             RSAPublicKey::fromPKCS1(pkcs1Of(key_)) }) {
        ASSERT_TRUE(publicKey);
        EXPECT_EQ(publicKey->blockSize(), 128u);
        EXPECT_EQ(publicKey->maximumPlaintextBlockSize(), 117u);
        std::optional<std::string> ciphertext = publicKey->encryptBlock(password);
        ASSERT_TRUE(ciphertext);
        EXPECT_EQ(ciphertext->size(), 128u);
        EXPECT_EQ(decrypt(key_, *ciphertext), password);
    }
}

// Tests that the padding is random, and that a block takes at most the key size less 11 bytes.
TEST_F(RSATests, PaddingIsRandomAndBlocksAreLimited)
{
    auto publicKey = RSAPublicKey::fromSubjectPublicKeyInfo(subjectPublicKeyInfoOf(key_));
    ASSERT_TRUE(publicKey);
    EXPECT_NE(publicKey->encryptBlock("same text"), publicKey->encryptBlock("same text"));

    std::string fullBlock(117, 'x');
    std::optional<std::string> ciphertext = publicKey->encryptBlock(fullBlock);
    ASSERT_TRUE(ciphertext);
    EXPECT_EQ(decrypt(key_, *ciphertext), fullBlock);
    EXPECT_FALSE(publicKey->encryptBlock(std::string(118, 'x')));
}

// Tests that the block size follows the key: a 2048-bit key gives 256-byte blocks.
TEST_F(RSATests, BlockSizeFollowsTheKeySize)
{
    KeyPointer largeKey = generateKey("RSA", 2048);
    auto publicKey = RSAPublicKey::fromSubjectPublicKeyInfo(subjectPublicKeyInfoOf(largeKey.get()));
    ASSERT_TRUE(publicKey);
    EXPECT_EQ(publicKey->blockSize(), 256u);
    EXPECT_EQ(publicKey->maximumPlaintextBlockSize(), 245u);
}

// Tests that malformed key data of every kind is refused without reading past it: empty data,
// garbage, each truncation of a real key, a trailing byte, the other DER form, and a key that is
// not RSA.
TEST_F(RSATests, BadKeyDataIsRefused)
{
    std::string spki = subjectPublicKeyInfoOf(key_);
    std::string pkcs1 = pkcs1Of(key_);
    for (size_t length = 0; length < spki.size(); ++length)
        EXPECT_FALSE(RSAPublicKey::fromSubjectPublicKeyInfo(spki.substr(0, length))) << length;
    for (size_t length = 0; length < pkcs1.size(); ++length)
        EXPECT_FALSE(RSAPublicKey::fromPKCS1(pkcs1.substr(0, length))) << length;

    KeyPointer ecKey = generateECKey();
    EXPECT_FALSE(RSAPublicKey::fromSubjectPublicKeyInfo(subjectPublicKeyInfoOf(ecKey.get())));
    EXPECT_FALSE(RSAPublicKey::fromSubjectPublicKeyInfo("not a key at all"));
    EXPECT_FALSE(RSAPublicKey::fromSubjectPublicKeyInfo(spki + '\0'));
    EXPECT_FALSE(RSAPublicKey::fromSubjectPublicKeyInfo(pkcs1));
    EXPECT_FALSE(RSAPublicKey::fromPKCS1(spki));
    EXPECT_FALSE(RSAPublicKey::fromPKCS1(pkcs1 + '\0'));
}

} // namespace
