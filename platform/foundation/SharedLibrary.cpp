#include "platform/foundation/SharedLibrary.h"

#include <dlfcn.h>
#include <glib.h>

std::optional<SharedLibrary> SharedLibrary::open(const char* soname, const char* withoutIt)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        g_warning("%s: %s", withoutIt, dlerror());
        return std::nullopt;
    }
    return SharedLibrary(handle, soname);
}

void* SharedLibrary::symbol(const char* name) const
{
    void* found = dlsym(handle_, name);
    if (!found)
        g_warning("%s has no %s", soname_, name);
    return found;
}
