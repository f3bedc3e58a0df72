#include "platform/foundation/CryptoLibrary.h"

#include "platform/foundation/SharedLibrary.h"

#include <optional>

const CryptoLibrary* CryptoLibrary::get()
{
    static const std::optional<CryptoLibrary> library = SharedLibrary::loadTable<CryptoLibrary>(
        KSMM_CRYPTO_LIBRARY, "keys cannot be read", [](const SharedLibrary& loaded, CryptoLibrary& functions) {
#define KSMM_CRYPTO_FIND(field, symbol) &&loaded.find(#symbol, functions.field)
            return true KSMM_CRYPTO_FUNCTIONS(KSMM_CRYPTO_FIND);
#undef KSMM_CRYPTO_FIND
        });
    return library ? &*library : nullptr;
}
