#include "app/Expand/RSAEncryptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// A fresh 1024-bit key pair, as the server's, and its public half as the app receives it.
class RSAEncryptorTests : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        privateKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024));
        unsigned char* bytes = nullptr;
        const int length = i2d_PUBKEY(privateKey, &bytes);
        publicKeyDER = std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        OPENSSL_free(bytes);
    }
    static void TearDownTestSuite() { EVP_PKEY_free(privateKey); }

    static std::string publicKeyText() { return Base64::encode(publicKeyDER); }

    // The plain text of percent-escaped base64 ciphertext, decrypted block by block.
    static std::string decryptEscaped(const std::string& escaped)
    {
        const auto base64 = PercentEncoding::decode(escaped);
        const auto ciphertext = base64 ? Base64::decode(*base64) : std::nullopt;
        if (!ciphertext || ciphertext->size() % 128 != 0)
            return "<not whole blocks>";
        std::string plain;
        for (std::size_t offset = 0; offset < ciphertext->size(); offset += 128)
            plain += decryptBlock(ciphertext->substr(offset, 128));
        return plain;
    }

    static std::string decryptBlock(const std::string& block)
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new(privateKey, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
        std::string plain(block.size(), '\0');
        size_t length = plain.size();
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                reinterpret_cast<const unsigned char*>(block.data()), block.size())
            != 1)
            return "<decryption failed>";
        plain.resize(length);
        return plain;
    }

    static inline EVP_PKEY* privateKey = nullptr;
    static inline std::string publicKeyDER;
};

// Tests that a 20-character password is one block: 128 bytes, 172 base64 characters ending in one
// "=", carried percent-escaped, which the private key decrypts to the password.
TEST_F(RSAEncryptorTests, PasswordIsOneEscapedBlockThatDecrypts)
{
    const std::string password = "Passw0rd!Passw0rd!12";
    const auto result = RSAEncryptor::encryptString(password, publicKeyText());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->find_first_of("+/="), std::string::npos) << *result;
    EXPECT_TRUE(result->ends_with("%3D"));
    const auto base64 = PercentEncoding::decode(*result);
    ASSERT_TRUE(base64);
    EXPECT_EQ(base64->size(), 172u);
    EXPECT_EQ(decryptEscaped(*result), password);
}

// Tests that longer UTF-8 text goes in blocks of 117 bytes that decrypt back in order, that empty
// text gives empty ciphertext, and that the padding is random.
TEST_F(RSAEncryptorTests, LongTextGoesInBlocksAndPaddingIsRandom)
{
    std::string text;
    for (int index = 0; index < 30; ++index)
        text += "密码" + std::to_string(index) + ";";
    const auto data = RSAEncryptor::encryptData(text, publicKeyText());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 128 * ((text.size() + 116) / 117));
    const auto escaped = RSAEncryptor::encryptString(text, publicKeyText());
    ASSERT_TRUE(escaped);
    EXPECT_EQ(decryptEscaped(*escaped), text);

    EXPECT_EQ(RSAEncryptor::encryptString("", publicKeyText()), "");
    EXPECT_NE(RSAEncryptor::encryptString("same", publicKeyText()), RSAEncryptor::encryptString("same", publicKeyText()));
}

// Tests that the key text may carry PEM lines, line breaks, spaces and tabs: all import the same key.
TEST_F(RSAEncryptorTests, ArmouredAndWrappedKeysImportTheSameKey)
{
    const std::string body = publicKeyText();
    std::string wrapped;
    for (std::size_t offset = 0; offset < body.size(); offset += 64)
        wrapped += body.substr(offset, 64) + "\r\n";
    const std::vector<std::string> forms {
        body,
        "-----BEGIN PUBLIC KEY-----\n" + wrapped + "-----END PUBLIC KEY-----\n",
        " \t" + body.substr(0, 100) + " \n " + body.substr(100) + "\t",
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form);
        const auto result = RSAEncryptor::encryptString("secret", form);
        ASSERT_TRUE(result);
        EXPECT_EQ(decryptEscaped(*result), "secret");
    }
}

// Tests that key texts that are not an RSA public key, or whose data ends anywhere early, give no
// result instead of reading past their data.
TEST_F(RSAEncryptorTests, BadOrTruncatedKeysGiveNothing)
{
    KeyPointer ecKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    unsigned char* bytes = nullptr;
    const int length = i2d_PUBKEY(ecKey.get(), &bytes);
    const std::string ecDER(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    OPENSSL_free(bytes);

    for (const std::string& bad : { std::string(), std::string("not a key"), Base64::encode("0"),
             Base64::encode(ecDER), Base64::encode(std::string("\x30\x84\xff\xff\xff\xff", 6)) }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(RSAEncryptor::encryptString("secret", bad));
    }
    for (std::size_t size = 0; size < publicKeyDER.size(); ++size)
        EXPECT_FALSE(RSAEncryptor::importPublicKey(Base64::encode(publicKeyDER.substr(0, size)))) << size;
    EXPECT_TRUE(RSAEncryptor::importPublicKey(publicKeyText()));
}

// Tests the URL escaping the payment-app opener uses: "/" and "?" stay, "&", "=", "|", spaces and
// non-ASCII characters are escaped.
TEST_F(RSAEncryptorTests, URLEscapingKeepsSlashAndQuestionMark)
{
    EXPECT_EQ(RSAEncryptor::URLEncodedStringWithUrl("https://m.example.com/a/b?x=1&y=2|3 好"),
        "https%3A//m.example.com/a/b?x%3D1%26y%3D2%7C3%20%E5%A5%BD");
}

} // namespace
