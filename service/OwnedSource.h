#pragma once

#include <glib.h>

// The GLib sources the service's listener keeps a reference to while they are attached.
namespace OwnedSource {

// Attaches the new `source` to the thread-default main context with its callback and returns it
// (the caller keeps the reference it was made with).
inline GSource* attach(GSource* source, GSourceFunc callback, gpointer data)
{
    g_source_set_callback(source, callback, data, nullptr);
    g_source_attach(source, g_main_context_get_thread_default());
    return source;
}

// Detaches the source and drops the reference kept to it; nothing when there is none.
inline void destroy(GSource*& source)
{
    if (!source)
        return;
    g_source_destroy(source);
    g_source_unref(source);
    source = nullptr;
}

} // namespace OwnedSource
