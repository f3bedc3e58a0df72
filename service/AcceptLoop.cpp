/*
 * Listens on the IPv4 loopback address and keeps a socket source on the caller's main context that
 * accepts one connection per wakeup and passes it to the handler. A failed accept other than
 * would-block removes that source and arms a timeout that re-creates it, so at most one of watch_
 * and retry_ is set at a time. retryMilliseconds_ carries the growing wait across a run of
 * failures until an accept succeeds or finds nothing.
 */
#include "service/AcceptLoop.h"

#include <algorithm>

#include "service/OwnedSource.h"
#include "service/ServiceLog.h"

namespace {

constexpr unsigned firstRetryMilliseconds = 50;
constexpr unsigned longestRetryMilliseconds = 1000;
// As deep as the kernel's usual limit: a burst of clients waits in it rather than being refused.
constexpr int listenBacklog = 128;

} // namespace

std::unique_ptr<AcceptLoop> AcceptLoop::listen(unsigned port, Handler handler, std::string& error)
{
    GError* socketError = nullptr;
    GSocket* socket = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, &socketError);
    GSocketAddress* bound = nullptr;
    if (socket) {
        GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
        GSocketAddress* address = g_inet_socket_address_new(loopback, static_cast<guint16>(port));
        g_object_unref(loopback);
        // The backlog is set before g_socket_listen, which is the call that applies it.
        g_socket_set_listen_backlog(socket, listenBacklog);
        // Address reuse lets the port be bound again while connections of an earlier run are still
        // closing.
        if (g_socket_bind(socket, address, TRUE, &socketError) && g_socket_listen(socket, &socketError))
            bound = g_socket_get_local_address(socket, &socketError);
        g_object_unref(address);
    }
    // Any failing step leaves `bound` null and socketError set by that step; the message names the
    // requested port, so 0 shows as ":0".
    if (!bound) {
        error = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + ": " + socketError->message;
        g_error_free(socketError);
        g_clear_object(&socket);
        return nullptr;
    }
    // Reading the address back gives the port the kernel chose when `port` was 0.
    const unsigned boundPort = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    g_object_unref(bound);
    std::unique_ptr<AcceptLoop> loop(new AcceptLoop(socket, boundPort, std::move(handler)));
    loop->watch();
    return loop;
}

AcceptLoop::AcceptLoop(GSocket* socket, unsigned port, Handler handler)
    : socket_(socket)
    , port_(port)
    , handler_(std::move(handler))
{
    // An accept with nothing pending then fails with would-block instead of stalling the main
    // context.
    g_socket_set_blocking(socket_, FALSE);
}

AcceptLoop::~AcceptLoop()
{
    OwnedSource::destroy(watch_);
    OwnedSource::destroy(retry_);
    g_socket_close(socket_, nullptr);
    g_object_unref(socket_);
}

void AcceptLoop::watch()
{
    watch_ = OwnedSource::attach(g_socket_create_source(socket_, G_IO_IN, nullptr), G_SOURCE_FUNC(&AcceptLoop::readable), this);
}

gboolean AcceptLoop::readable(GSocket*, GIOCondition, gpointer self)
{
    auto* loop = static_cast<AcceptLoop*>(self);
    GError* error = nullptr;
    GSocket* accepted = g_socket_accept(loop->socket_, nullptr, &error);
    if (!accepted) {
        const bool wouldBlock = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK);
        if (wouldBlock)
            loop->endFailures();
        else
            loop->backOff(error->message);
        g_error_free(error);
        return wouldBlock ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }
    loop->endFailures();
    GSocketConnection* connection = g_socket_connection_factory_create_connection(accepted);
    g_object_unref(accepted);
    // The handler has the connection only for the call; the unref below drops the loop's
    // reference.
    loop->handler_(connection);
    g_object_unref(connection);
    return G_SOURCE_CONTINUE;
}

void AcceptLoop::backOff(const char* reason)
{
    if (retryMilliseconds_ == 0)
        ServiceLog::line(std::string("无法接受连接（") + reason + "），稍后重试");
    // A run of failures waits 50, 100, 200, 400 and 800 ms, then 1000 ms for each further failure.
    retryMilliseconds_ = retryMilliseconds_ == 0 ? firstRetryMilliseconds : std::min(retryMilliseconds_ * 2, longestRetryMilliseconds);
    // The watch ends with this callback (it returns G_SOURCE_REMOVE); a timer brings it back.
    g_source_unref(watch_);
    watch_ = nullptr;
    retry_ = OwnedSource::attach(g_timeout_source_new(retryMilliseconds_), &AcceptLoop::retry, this);
}

void AcceptLoop::endFailures()
{
    if (retryMilliseconds_ == 0)
        return;
    retryMilliseconds_ = 0;
    ServiceLog::line("已恢复接受连接");
}

gboolean AcceptLoop::retry(gpointer self)
{
    auto* loop = static_cast<AcceptLoop*>(self);
    // The timeout ends with this callback, so the loop drops its reference first; the destructor
    // then has no stale retry source to destroy.
    g_source_unref(loop->retry_);
    loop->retry_ = nullptr;
    loop->watch();
    return G_SOURCE_REMOVE;
}
