#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include <gio/gio.h>

// The connections a listener has handed to the HTTP server, counted while they are open. The
// server closes a connection only when it has answered or its I/O fails, so each one gets an idle
// time: its socket's timeout, after which a wait for the client (for its request, or to take the
// reply) fails and the server closes the connection; any byte moving starts the time anew. At most
// `most` are open at once: one more closes the oldest, so clients that connect, say a little and go
// quiet cannot take the descriptors a new client needs (closing the newest instead would refuse
// the very client that is talking). Used on the server's thread, where its connections end.
class HandedConnections {
public:
    HandedConnections(unsigned idleSeconds, std::size_t most);
    ~HandedConnections();
    HandedConnections(const HandedConnections&) = delete;
    HandedConnections& operator=(const HandedConnections&) = delete;

    // Counts the socket of a connection about to be handed over, and sets its idle time; closes the
    // oldest first when `most` are open.
    void add(GSocket* socket);

private:
    using Order = std::list<GSocket*>;

    // The socket is finalized: its connection is closed.
    static void gone(gpointer self, GObject* socket);
    void closeOldest();

    unsigned idleSeconds_;
    std::size_t most_;
    // Oldest first, and where each socket stands in that order.
    Order order_;
    std::unordered_map<GSocket*, Order::iterator> positions_;
};
