#pragma once

#include <memory>
#include <set>
#include <string>

#include <gio/gio.h>
#include <libsoup/soup.h>

// Accepts the connections of one port on 127.0.0.1 for a SoupServer, in plain HTTP or in TLS: the
// first byte a client sends tells which (a TLS record of a handshake starts with 22, a request line
// with a letter). The app reaches the demo over plain HTTP; only the pages the app hands to the
// system browser over HTTPS (the phone binding page) come in TLS, under a self-signed certificate
// made for 127.0.0.1 when the first such connection arrives. Everything runs on the thread-default
// main context of the thread that calls listen().
class SharedPortListener {
public:
    // Listens at `port` (0: a free one); none, with `error` set, when the port cannot be had.
    static std::unique_ptr<SharedPortListener> listen(SoupServer* server, unsigned port, std::string& error);
    ~SharedPortListener();
    SharedPortListener(const SharedPortListener&) = delete;
    SharedPortListener& operator=(const SharedPortListener&) = delete;

    unsigned port() const { return port_; }

private:
    struct Pending;

    SharedPortListener(SoupServer* server, GSocketService* service, unsigned port);
    static gboolean incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self);
    static gboolean firstBytesArrived(GSocket*, GIOCondition, gpointer pending);
    static void handshakeDone(GObject* source, GAsyncResult* result, gpointer pending);
    void sort(Pending* pending);
    void hand(Pending* pending, GIOStream* stream);
    // Takes the connection out of the pending ones; it is freed now or when its handshake ends.
    void drop(Pending* pending);
    static void release(Pending* pending);
    // The certificate of the TLS connections, made on first use; null when it cannot be made.
    GTlsCertificate* certificate();

    SoupServer* server_;
    GSocketService* service_;
    unsigned port_;
    GTlsCertificate* certificate_ = nullptr;
    bool certificateTried_ = false;
    // Connections whose first bytes or TLS handshake are still awaited.
    std::set<Pending*> pending_;
};
