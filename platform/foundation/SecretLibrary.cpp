#include "platform/foundation/SecretLibrary.h"

#include "platform/foundation/SharedLibrary.h"

#include <optional>

const SecretLibrary* SecretLibrary::get()
{
    static const std::optional<SecretLibrary> library = SharedLibrary::loadTable<SecretLibrary>(
        KSMM_SECRET_LIBRARY, "the keychain cannot use the Secret Service", [](const SharedLibrary& loaded, SecretLibrary& functions) {
#define KSMM_SECRET_FIND(field, symbol) &&loaded.find(#symbol, functions.field)
            return true KSMM_SECRET_FUNCTIONS(KSMM_SECRET_FIND);
#undef KSMM_SECRET_FIND
        });
    return library ? &*library : nullptr;
}
