#include "app/Expand/RSAEncryptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fstream>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "app/Expand/RSAKeyImport.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/PercentEncoding.h"
#include "tests/foundation/TemporaryFolder.h"

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

template <typename Encoder>
std::string derOf(EVP_PKEY* key, Encoder encode)
{
    unsigned char* bytes = nullptr;
    const int length = encode(key, &bytes);
    std::string der(reinterpret_cast<const char*>(bytes), length > 0 ? static_cast<size_t>(length) : 0);
    OPENSSL_free(bytes);
    return der;
}

// A fresh 1024-bit key pair, as the server's, and its public half as the app receives it. Keys are
// kept in a keychain of the test's own.
class RSAEncryptorTests : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        privateKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024));
        publicKeyDER = derOf(privateKey, [](EVP_PKEY* key, unsigned char** out) { return i2d_PUBKEY(key, out); });
    }
    static void TearDownTestSuite() { EVP_PKEY_free(privateKey); }

    void SetUp() override { Keychain::setShared(keychain); }
    void TearDown() override { Keychain::setShared(Keychain::inMemory()); }

    static std::string publicKeyText() { return Base64::encode(publicKeyDER); }
    // The private key as the decryption takes it: the PKCS #8 wrapped key under the armour of an
    // RSA private key.
    static std::string privateKeyText()
    {
        std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(EVP_PKEY2PKCS8(privateKey), PKCS8_PRIV_KEY_INFO_free);
        unsigned char* bytes = nullptr;
        const int length = i2d_PKCS8_PRIV_KEY_INFO(info.get(), &bytes);
        std::string der(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        OPENSSL_free(bytes);
        return "-----BEGIN RSA PRIVATE KEY-----\n" + Base64::encode(der) + "\n-----END RSA PRIVATE KEY-----\n";
    }
    static std::optional<std::string> keptKey(std::string_view tag)
    {
        return Keychain::shared().copyData({ "com.ks.ReveVA.rsa-key", std::string(tag) });
    }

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
    std::shared_ptr<Keychain> keychain = Keychain::inMemory();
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

// Tests that each import keeps the bare PKCS #1 key in the keychain under its tag, replacing the
// key imported before, and that a keychain that cannot keep it gives no result.
TEST_F(RSAEncryptorTests, ImportedKeysAreKeptUnderTheirTags)
{
    ASSERT_TRUE(RSAEncryptor::encryptString("secret", publicKeyText()));
    EXPECT_EQ(keptKey(RSAKeyImport::publicKeyTag), derOf(privateKey, [](EVP_PKEY* key, unsigned char** out) { return i2d_PublicKey(key, out); }));
    ASSERT_TRUE(RSAEncryptor::importPrivateKey(privateKeyText()));
    EXPECT_EQ(keptKey(RSAKeyImport::privateKeyTag), derOf(privateKey, [](EVP_PKEY* key, unsigned char** out) { return i2d_PrivateKey(key, out); }));

    KeyPointer otherKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)), EVP_PKEY_free);
    const auto otherPublic = derOf(otherKey.get(), [](EVP_PKEY* key, unsigned char** out) { return i2d_PUBKEY(key, out); });
    ASSERT_TRUE(RSAEncryptor::importPublicKey(Base64::encode(otherPublic)));
    EXPECT_EQ(keptKey(RSAKeyImport::publicKeyTag), derOf(otherKey.get(), [](EVP_PKEY* key, unsigned char** out) { return i2d_PublicKey(key, out); }));

    keychain->setBeforeFirstUnlock(true);
    EXPECT_FALSE(RSAEncryptor::encryptString("secret", publicKeyText()));
    EXPECT_FALSE(RSAEncryptor::decryptString("AAAA", privateKeyText()));
}

// Tests that the decryption half reverses the encryption, block by block, for text of several
// blocks (the escaped result unescaped first) and for raw data; a wrong key gives no text.
TEST_F(RSAEncryptorTests, DecryptionReversesEncryption)
{
    std::string text;
    for (int index = 0; index < 30; ++index)
        text += "密码" + std::to_string(index) + ";";
    const auto escaped = RSAEncryptor::encryptString(text, publicKeyText());
    ASSERT_TRUE(escaped);
    EXPECT_EQ(RSAEncryptor::decryptString(PercentEncoding::decode(*escaped).value_or(""), privateKeyText()), text);
    const auto data = RSAEncryptor::encryptData("abc", publicKeyText());
    ASSERT_TRUE(data);
    EXPECT_EQ(RSAEncryptor::decryptData(*data, privateKeyText()), "abc");
    EXPECT_EQ(RSAEncryptor::decryptData("", privateKeyText()), "");

    KeyPointer otherKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)), EVP_PKEY_free);
    const auto otherPublic = Base64::encode(derOf(otherKey.get(), [](EVP_PKEY* key, unsigned char** out) { return i2d_PUBKEY(key, out); }));
    const auto foreign = RSAEncryptor::encryptData("abc", otherPublic);
    ASSERT_TRUE(foreign);
    EXPECT_NE(RSAEncryptor::decryptData(*foreign, privateKeyText()), "abc");
}

// Tests that private-key texts that are not a wrapped RSA key, or whose data ends anywhere early,
// give no key instead of reading past their data.
TEST_F(RSAEncryptorTests, BadOrTruncatedPrivateKeysGiveNothing)
{
    const auto der = Base64::decodeIgnoringUnknownCharacters(privateKeyText().substr(32)).value_or("");
    ASSERT_GT(der.size(), 600u);
    for (std::size_t size = 0; size < der.size(); size += (size < 40 ? 1 : 37))
        EXPECT_FALSE(RSAEncryptor::importPrivateKey(Base64::encode(der.substr(0, size)))) << size;
    EXPECT_FALSE(RSAEncryptor::importPrivateKey(publicKeyText()));
    EXPECT_FALSE(RSAEncryptor::decryptString("AAAA", "not a key"));
    EXPECT_TRUE(RSAEncryptor::importPrivateKey(Base64::encode(der)));
}

// Tests the key-file imports: a DER certificate's key encrypts (base64 escaped twice) what the key
// of a PKCS #12 file, opened with its password, decrypts; a wrong password or a missing file gives
// nothing.
TEST_F(RSAEncryptorTests, KeyFilesEncryptAndDecrypt)
{
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), privateKey);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("ksmm test"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    ASSERT_GT(X509_sign(certificate.get(), privateKey, EVP_sha256()), 0);
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> bundle(
        PKCS12_create("pw", "ksmm", privateKey, certificate.get(), nullptr, 0, 0, 0, 0, 0), PKCS12_free);
    ASSERT_TRUE(bundle);

    TemporaryFolder folder;
    const auto write = [&](const std::string& file, const std::string& contents) {
        std::ofstream(folder.path() / file, std::ios::binary) << contents;
        return (folder.path() / file).string();
    };
    const auto certificatePath = write("key.cer", derOf(nullptr, [&](EVP_PKEY*, unsigned char** out) { return i2d_X509(certificate.get(), out); }));
    const auto bundlePath = write("key.p12", derOf(nullptr, [&](EVP_PKEY*, unsigned char** out) { return i2d_PKCS12(bundle.get(), out); }));

    const auto escaped = RSAEncryptor::encryptStringWithPublicKeyFile("口令 secret", certificatePath);
    ASSERT_TRUE(escaped);
    EXPECT_NE(escaped->find("%25"), std::string::npos) << "escaped twice";
    const auto base64 = PercentEncoding::decode(PercentEncoding::decode(*escaped).value_or("")).value_or("");
    EXPECT_EQ(RSAEncryptor::decryptStringWithPrivateKeyFile(base64, bundlePath, "pw"), "口令 secret");
    EXPECT_FALSE(RSAEncryptor::decryptStringWithPrivateKeyFile(base64, bundlePath, "wrong"));
    EXPECT_FALSE(RSAEncryptor::decryptStringWithPrivateKeyFile(base64, (folder.path() / "none.p12").string(), "pw"));
    EXPECT_FALSE(RSAEncryptor::encryptStringWithPublicKeyFile("x", bundlePath));
    EXPECT_FALSE(RSAEncryptor::encryptStringWithPublicKeyFile("x", (folder.path() / "none.cer").string()));
}

// Tests the URL escaping the payment-app opener uses: "/" and "?" stay, "&", "=", "|", spaces and
// non-ASCII characters are escaped.
TEST_F(RSAEncryptorTests, URLEscapingKeepsSlashAndQuestionMark)
{
    EXPECT_EQ(RSAEncryptor::URLEncodedStringWithUrl("https://m.example.com/a/b?x=1&y=2|3 好"),
        "https%3A//m.example.com/a/b?x%3D1%26y%3D2%7C3%20%E5%A5%BD");
}

} // namespace
