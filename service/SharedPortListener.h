#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gio/gio.h>
#include <libsoup/soup.h>

#include "service/AcceptLoop.h"
#include "service/HandedConnections.h"

// Accepts the connections of one port on 127.0.0.1 for a SoupServer, in plain HTTP or in TLS: the
// first byte a client sends tells which (a TLS record of a handshake starts with 22, a request line
// with a letter). The app reaches the demo over plain HTTP; only the pages the app hands to the
// system browser over HTTPS (the phone binding page) come in TLS, under a self-signed certificate
// made for 127.0.0.1 when the first such connection arrives. Everything runs on the thread-default
// main context of the thread that calls listen().
//
// A connection is sorted within `sortingDeadlineSeconds` of its arrival (its first byte, and for
// TLS its whole handshake) or closed. At most `mostPending` connections wait to be sorted and at
// most `mostHandshakes` TLS handshakes run at once (each holds a worker thread of GIO's pool until
// it ends); a new one beyond either closes the oldest, so clients that open connections and say
// nothing neither hold the port nor starve a client that talks. Once handed to the server, a
// connection is closed when it has been idle for the limits' `idleSeconds`, and at most `mostOpen`
// handed connections are open at once, a new one closing the oldest (see HandedConnections): the
// server would keep a connection that stalls after its first byte or its handshake for good.
class SharedPortListener {
public:
    static constexpr unsigned sortingDeadlineSeconds = 10;
    static constexpr std::size_t mostPending = 64;
    // Below the ten threads GIO's pool starts with, so a handshake never waits for a thread.
    static constexpr std::size_t mostHandshakes = 8;
    // Descriptors kept free of handed connections: the service's own (8 at rest), what TLS
    // handshakes open beside their connections (GLib aborts the service when it finds no
    // descriptor for that) and the connection being accepted.
    static constexpr std::size_t reservedDescriptors = 64;

    // What becomes of the connections handed to the server.
    struct Limits {
        // How long one may wait for its client, to send or to take what it is sent.
        unsigned idleSeconds = 30;
        // How many may be open at once. None: as many as the descriptor limit leaves room for
        // beside the pending connections and the reserve (896 under the usual limit of 1024), and
        // at least 16.
        std::optional<std::size_t> mostOpen;
    };

    // Listens at `port` (0: a free one); none, with `error` set, when the port cannot be had.
    static std::unique_ptr<SharedPortListener> listen(
        SoupServer* server, unsigned port, std::string& error, const Limits& limits);
    ~SharedPortListener();
    SharedPortListener(const SharedPortListener&) = delete;
    SharedPortListener& operator=(const SharedPortListener&) = delete;

    unsigned port() const { return acceptLoop_->port(); }

private:
    struct Pending;

    SharedPortListener(SoupServer* server, const Limits& limits);
    void incoming(GSocketConnection* connection);
    static gboolean firstBytesArrived(GSocket*, GIOCondition, gpointer pending);
    static gboolean deadlinePassed(gpointer pending);
    static void handshakeDone(GObject* source, GAsyncResult* result, gpointer pending);
    void sort(Pending* pending);
    void hand(Pending* pending, GIOStream* stream);
    // Takes the connection out of the pending ones; it is freed now or when its handshake ends.
    void drop(Pending* pending);
    static void release(Pending* pending);
    // The oldest pending connection whose handshake runs; null when none runs.
    Pending* oldestHandshake() const;
    std::size_t runningHandshakes() const;
    // The certificate of the TLS connections, made on first use; null when it cannot be made.
    GTlsCertificate* certificate();

    SoupServer* server_;
    std::unique_ptr<AcceptLoop> acceptLoop_;
    HandedConnections handed_;
    GTlsCertificate* certificate_ = nullptr;
    bool certificateTried_ = false;
    // Connections whose first bytes or TLS handshake are still awaited, oldest first.
    std::map<std::uint64_t, Pending*> pending_;
    std::uint64_t nextArrival_ = 0;
};
