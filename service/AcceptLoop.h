#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gio/gio.h>

// Accepts the TCP connections of a port on 127.0.0.1 on the thread-default main context of the
// thread that calls listen(), and hands each to a handler. When accepting fails (the process is
// out of descriptors, say), the loop waits before it tries again, twice as long at each failure in
// a row up to a second, and writes one line to the service's log for the whole run of failures:
// the connection the kernel holds for it stays ready, and trying again at once would spin.
class AcceptLoop {
public:
    // Gets the new connection; it holds a reference of its own if it keeps it.
    using Handler = std::function<void(GSocketConnection*)>;

    // Listens at `port` (0: a free one); none, with `error` set, when the port cannot be had.
    static std::unique_ptr<AcceptLoop> listen(unsigned port, Handler handler, std::string& error);
    ~AcceptLoop();
    AcceptLoop(const AcceptLoop&) = delete;
    AcceptLoop& operator=(const AcceptLoop&) = delete;

    unsigned port() const { return port_; }

private:
    AcceptLoop(GSocket* socket, unsigned port, Handler handler);
    static gboolean readable(GSocket*, GIOCondition, gpointer self);
    static gboolean retry(gpointer self);
    void watch();
    void backOff(const char* reason);
    // Accepting works again (or nobody waits): the next failure starts a new run.
    void endFailures();

    GSocket* socket_;
    unsigned port_;
    Handler handler_;
    GSource* watch_ = nullptr;
    GSource* retry_ = nullptr;
    // The wait before the next try after a failure; 0 while accepting works.
    unsigned retryMilliseconds_ = 0;
};
