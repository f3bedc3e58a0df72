#pragma once

#include <libsecret/secret.h>

// The Secret Service library's functions the keychain calls, each named once: the field and the
// library's symbol.
#define KSMM_SECRET_FUNCTIONS(F) \
    F(searchPasswords, secret_password_searchv_sync) \
    F(storePassword, secret_password_storev_binary_sync) \
    F(clearPasswords, secret_password_clearv_sync) \
    F(newValue, secret_value_new) \
    F(valueBytes, secret_value_get) \
    F(releaseValue, secret_value_unref) \
    F(itemType, secret_item_get_type) \
    F(isItemLocked, secret_item_get_locked) \
    F(retrieveSecret, secret_retrievable_retrieve_secret_sync) \
    F(retrievableAttributes, secret_retrievable_get_attributes)

// The Secret Service library, loaded when the keychain first uses the service instead of being
// linked: linked, it and its own crypto library were mapped and bound at every start, though a
// run without a session bus never calls it. Only the Secret Service backend includes this header
// and calls the library through it alone (it is not linked, so a direct call would not link
// either; its type-check macros call a function of it too).
struct SecretLibrary {
    // The loaded functions; nullptr (with a warning, once) when the library cannot be loaded.
    static const SecretLibrary* get();

#define KSMM_SECRET_FIELD(field, symbol) decltype(&symbol) field;
    KSMM_SECRET_FUNCTIONS(KSMM_SECRET_FIELD)
#undef KSMM_SECRET_FIELD
};
