#include "platform/dispatch/MainContextSource.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <glib.h>

#include <climits>
#include <cmath>

// GLib calls plain functions with the GSource it allocated; the owner rides behind the GSource
// header in the same allocation.
struct MainContextSource::Glue {
    GSource base;
    MainContextSource* owner;

    static MainContextSource& ownerOf(GSource* source) { return *reinterpret_cast<Glue*>(source)->owner; }

    static gboolean prepare(GSource* source, gint* timeoutMs)
    {
        const std::optional<double> wait = ownerOf(source).readyIn_();
        if (!wait) {
            *timeoutMs = -1;
            return FALSE;
        }
        if (*wait <= 0) {
            *timeoutMs = 0;
            return TRUE;
        }
        // Round up so the context never wakes a little early and spins until the deadline.
        const double milliseconds = std::ceil(*wait * 1000.0);
        *timeoutMs = milliseconds >= INT_MAX ? INT_MAX : static_cast<gint>(milliseconds);
        return FALSE;
    }

    static gboolean check(GSource* source)
    {
        const std::optional<double> wait = ownerOf(source).readyIn_();
        return wait && *wait <= 0;
    }

    // The one place where queued blocks, timers and replies are called from the loop. An exception
    // escaping one cannot unwind through GLib's C frames and would leave nested runs in an unknown
    // state: the program ends here, saying what escaped.
    static gboolean dispatch(GSource* source, GSourceFunc, gpointer)
    {
        try {
            ownerOf(source).dispatch_();
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "ksmm: an exception escaped work run by the main loop (%s): %s\n",
                g_source_get_name(source), exception.what());
            std::abort();
        } catch (...) {
            std::fprintf(stderr, "ksmm: an exception escaped work run by the main loop (%s)\n", g_source_get_name(source));
            std::abort();
        }
        return G_SOURCE_CONTINUE;
    }

    static GSourceFuncs functions;
};

GSourceFuncs MainContextSource::Glue::functions = { prepare, check, dispatch, nullptr, nullptr, nullptr };

MainContextSource::MainContextSource(const char* name, std::function<std::optional<double>()> readyIn,
    std::function<void()> dispatch)
    : readyIn_(std::move(readyIn))
    , dispatch_(std::move(dispatch))
{
    source_ = g_source_new(&Glue::functions, sizeof(Glue));
    reinterpret_cast<Glue*>(source_)->owner = this;
    g_source_set_name(source_, name);
    g_source_set_can_recurse(source_, TRUE);
    g_source_attach(source_, g_main_context_default());
}

MainContextSource::~MainContextSource()
{
    g_source_destroy(source_);
    g_source_unref(source_);
}

void MainContextSource::wakeMainContext()
{
    g_main_context_wakeup(g_main_context_default());
}
