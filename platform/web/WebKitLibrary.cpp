#include "platform/web/WebKitLibrary.h"

#include "platform/foundation/SharedLibrary.h"

#include <optional>

namespace {

std::optional<WebKitLibrary> load()
{
    const auto library = SharedLibrary::open(KSMM_WEBKIT_LIBRARY, "web pages cannot be shown");
    if (!library)
        return std::nullopt;
    WebKitLibrary functions {};
#define KSMM_WEBKIT_FIND(field, symbol) &&library->find(#symbol, functions.field)
    const bool complete = true KSMM_WEBKIT_FUNCTIONS(KSMM_WEBKIT_FIND);
#undef KSMM_WEBKIT_FIND
    if (!complete)
        return std::nullopt;
    return functions;
}

} // namespace

const WebKitLibrary* WebKitLibrary::get()
{
    // Loaded on the main thread, where every page lives; the static makes a second caller wait.
    static const std::optional<WebKitLibrary> library = load();
    return library ? &*library : nullptr;
}
