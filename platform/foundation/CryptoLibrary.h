#pragma once

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

// The crypto library's functions the keys call, each named once: the field and the library's
// symbol.
#define KSMM_CRYPTO_FUNCTIONS(F) \
    F(parsePublicKeyInfo, d2i_PUBKEY) \
    F(parsePublicKey, d2i_PublicKey) \
    F(parsePrivateKey, d2i_PrivateKey) \
    F(parseCertificate, d2i_X509) \
    F(parsePKCS12, d2i_PKCS12) \
    F(openPKCS12, PKCS12_parse) \
    F(freePKCS12, PKCS12_free) \
    F(certificatePublicKey, X509_get_pubkey) \
    F(freeCertificate, X509_free) \
    F(freeStack, OPENSSL_sk_pop_free) \
    F(keyBaseId, EVP_PKEY_get_base_id) \
    F(keySize, EVP_PKEY_get_size) \
    F(freeKey, EVP_PKEY_free) \
    F(newKeyContext, EVP_PKEY_CTX_new) \
    F(freeKeyContext, EVP_PKEY_CTX_free) \
    F(setRSAPadding, EVP_PKEY_CTX_set_rsa_padding) \
    F(encryptInit, EVP_PKEY_encrypt_init) \
    F(encrypt, EVP_PKEY_encrypt) \
    F(decryptInit, EVP_PKEY_decrypt_init) \
    F(decrypt, EVP_PKEY_decrypt)

// The crypto library, loaded when the first key is read instead of being linked: linked, it was
// mapped and bound at every start (a few thousand symbols) for the login screen's encryption,
// which most runs never reach. Only the keys' sources include this header and call the library
// through it alone (it is not linked, so a direct call would not link either).
struct CryptoLibrary {
    // The loaded functions; nullptr (with a warning, once) when the library cannot be loaded.
    static const CryptoLibrary* get();

#define KSMM_CRYPTO_FIELD(field, symbol) decltype(&symbol) field;
    KSMM_CRYPTO_FUNCTIONS(KSMM_CRYPTO_FIELD)
#undef KSMM_CRYPTO_FIELD
};

// The loaded functions, for code that holds a key (which could only be read once they loaded).
inline const CryptoLibrary& crypto()
{
    return *CryptoLibrary::get();
}
