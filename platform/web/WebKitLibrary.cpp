#include "platform/web/WebKitLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Function>
bool find(void* handle, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot)
        g_warning("WebKit has no %s", name);
    return slot != nullptr;
}

std::optional<WebKitLibrary> load()
{
    // Never closed: widgets and callbacks of the library live as long as the program.
    void* handle = dlopen(KSMM_WEBKIT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        g_warning("web pages cannot be shown: %s", dlerror());
        return std::nullopt;
    }
    WebKitLibrary library {};
#define KSMM_WEBKIT_FIND(field, symbol) &&find(handle, #symbol, library.field)
    const bool complete = true KSMM_WEBKIT_FUNCTIONS(KSMM_WEBKIT_FIND);
#undef KSMM_WEBKIT_FIND
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace

const WebKitLibrary* WebKitLibrary::get()
{
    // Loaded on the main thread, where every page lives; the static makes a second caller wait.
    static const std::optional<WebKitLibrary> library = load();
    return library ? &*library : nullptr;
}
