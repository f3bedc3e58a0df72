#pragma once

#include <csignal>
#include <sstream>
#include <string>

#include <gio/gio.h>
#include <glib.h>
#include <sys/types.h>

// A session bus of the benchmark's own (bench/session-bus.conf), held for as long as it runs, as a
// desktop session holds one. Without any bus a GTK program looks for a program to launch one at
// every start, forking itself to do so: a fork whose copy-on-write costs grow with the size and the
// threads of the process that forks, which no user on a desktop pays. The bus starts the
// accessibility bus when a program asks for it, as a desktop has it running, and offers nothing
// else.
class SessionBus {
public:
    SessionBus()
    {
        const char* argv[] = { "dbus-daemon", "--config-file=" KSMM_SESSION_BUS_CONFIG, "--fork", "--print-address=1",
            "--print-pid=1", nullptr };
        gchar* output = nullptr;
        GError* spawnError = nullptr;
        gint status = 0;
        if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, nullptr,
                &status, &spawnError)
            || !g_spawn_check_wait_status(status, &spawnError)) {
            error_ = std::string("cannot start a session bus (dbus-daemon): ") + (spawnError ? spawnError->message : "unknown error");
            g_clear_error(&spawnError);
            g_free(output);
            return;
        }
        std::istringstream lines(output ? output : "");
        g_free(output);
        if (!std::getline(lines, address_) || !(lines >> pid_) || address_.empty())
            error_ = "the session bus (dbus-daemon) gave no address";
    }
    ~SessionBus()
    {
        if (pid_ <= 0)
            return;
        outliveOwnConnection();
        kill(pid_, SIGTERM);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The bus's address for DBUS_SESSION_BUS_ADDRESS; empty when it did not start (error() says why).
    const std::string& address() const { return address_; }
    const std::string& error() const { return error_; }

private:
    // GLib's shared session-bus connection ends its process (SIGTERM) when the bus goes away, and a
    // benchmark running the app in its own process has one without asking for it: the first HTTP
    // connection reads the proxy settings, whose backend watches for changes on the session bus.
    // So that the benchmark lives on to report, the connection is told to let its bus go; asking
    // for it makes one if there was none, which then ends with the bus as quietly. Only while this
    // bus is the process's session bus: asking otherwise would connect to another or launch one.
    void outliveOwnConnection() const
    {
        if (g_strcmp0(g_getenv("DBUS_SESSION_BUS_ADDRESS"), address_.c_str()) != 0)
            return;
        if (GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
            g_dbus_connection_set_exit_on_close(connection, FALSE);
            g_object_unref(connection);
        }
    }

    std::string address_;
    std::string error_;
    pid_t pid_ = 0;
};
