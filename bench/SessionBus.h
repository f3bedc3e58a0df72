#pragma once

#include <csignal>
#include <sstream>
#include <string>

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
        if (pid_ > 0)
            kill(pid_, SIGTERM);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The bus's address for DBUS_SESSION_BUS_ADDRESS; empty when it did not start (error() says why).
    const std::string& address() const { return address_; }
    const std::string& error() const { return error_; }

private:
    std::string address_;
    std::string error_;
    pid_t pid_ = 0;
};
