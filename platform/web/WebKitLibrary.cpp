#include "platform/web/WebKitLibrary.h"

#include "platform/foundation/SharedLibrary.h"

#include <optional>

const WebKitLibrary* WebKitLibrary::get()
{
    // Loaded once, on whichever thread asks first; the static makes a second caller wait.
    static const std::optional<WebKitLibrary> library = SharedLibrary::loadTable<WebKitLibrary>(
        KSMM_WEBKIT_LIBRARY, "web pages cannot be shown", [](const SharedLibrary& loaded, WebKitLibrary& functions) {
#define KSMM_WEBKIT_FIND(field, symbol) &&loaded.find(#symbol, functions.field)
            return true KSMM_WEBKIT_FUNCTIONS(KSMM_WEBKIT_FIND);
#undef KSMM_WEBKIT_FIND
        });
    return library ? &*library : nullptr;
}
