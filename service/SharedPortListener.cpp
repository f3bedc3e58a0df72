#include "service/SharedPortListener.h"

#include <sys/socket.h>

#include <cerrno>

#include "service/SelfSignedCertificate.h"

namespace {

// The first byte of a TLS record that carries a handshake.
constexpr unsigned char tlsHandshakeRecord = 0x16;

} // namespace

// A connection accepted but not yet handed to the server: its source waits for the first bytes;
// once it is TLS, `tls` is the connection whose handshake runs. A handshake still running when the
// connection is dropped is cancelled and frees the record when it ends (`owner` is then null).
struct SharedPortListener::Pending {
    SharedPortListener* owner = nullptr;
    GSocketConnection* connection = nullptr;
    GSource* source = nullptr;
    GIOStream* tls = nullptr;
    GCancellable* handshake = nullptr;
};

std::unique_ptr<SharedPortListener> SharedPortListener::listen(SoupServer* server, unsigned port, std::string& error)
{
    GSocketService* service = g_socket_service_new();
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(loopback, static_cast<guint16>(port));
    g_object_unref(loopback);
    GSocketAddress* bound = nullptr;
    GError* listenError = nullptr;
    const gboolean listening = g_socket_listener_add_address(G_SOCKET_LISTENER(service), address, G_SOCKET_TYPE_STREAM,
        G_SOCKET_PROTOCOL_TCP, nullptr, &bound, &listenError);
    g_object_unref(address);
    if (!listening) {
        error = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + ": " + listenError->message;
        g_error_free(listenError);
        g_object_unref(service);
        return nullptr;
    }
    const unsigned boundPort = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    g_object_unref(bound);
    std::unique_ptr<SharedPortListener> listener(new SharedPortListener(server, service, boundPort));
    g_signal_connect(service, "incoming", G_CALLBACK(&SharedPortListener::incoming), listener.get());
    g_socket_service_start(service);
    return listener;
}

SharedPortListener::SharedPortListener(SoupServer* server, GSocketService* service, unsigned port)
    : server_(server)
    , service_(service)
    , port_(port)
{
}

SharedPortListener::~SharedPortListener()
{
    g_signal_handlers_disconnect_by_data(service_, this);
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
    while (!pending_.empty())
        drop(*pending_.begin());
    if (certificate_)
        g_object_unref(certificate_);
}

gboolean SharedPortListener::incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self)
{
    auto* listener = static_cast<SharedPortListener*>(self);
    auto* pending = new Pending { listener, G_SOCKET_CONNECTION(g_object_ref(connection)) };
    listener->pending_.insert(pending);
    pending->source = g_socket_create_source(g_socket_connection_get_socket(connection),
        static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), nullptr);
    g_source_set_callback(pending->source, G_SOURCE_FUNC(&SharedPortListener::firstBytesArrived), pending, nullptr);
    g_source_attach(pending->source, g_main_context_get_thread_default());
    return TRUE;
}

gboolean SharedPortListener::firstBytesArrived(GSocket* socket, GIOCondition, gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    unsigned char first = 0;
    const ssize_t peeked = recv(g_socket_get_fd(socket), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return G_SOURCE_CONTINUE;
    g_source_destroy(pending->source);
    g_source_unref(pending->source);
    pending->source = nullptr;
    if (peeked == 1 && first == tlsHandshakeRecord)
        pending->owner->sort(pending);
    else if (peeked == 1)
        pending->owner->hand(pending, G_IO_STREAM(pending->connection));
    else
        pending->owner->drop(pending);
    return G_SOURCE_REMOVE;
}

void SharedPortListener::sort(Pending* pending)
{
    GTlsCertificate* tlsCertificate = certificate();
    GIOStream* tls = tlsCertificate
        ? g_tls_server_connection_new(G_IO_STREAM(pending->connection), tlsCertificate, nullptr)
        : nullptr;
    if (!tls)
        return drop(pending);
    pending->tls = tls;
    pending->handshake = g_cancellable_new();
    g_tls_connection_handshake_async(
        G_TLS_CONNECTION(tls), G_PRIORITY_DEFAULT, pending->handshake, &SharedPortListener::handshakeDone, pending);
}

void SharedPortListener::handshakeDone(GObject* source, GAsyncResult* result, gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    const bool done = g_tls_connection_handshake_finish(G_TLS_CONNECTION(source), result, nullptr);
    g_clear_object(&pending->handshake);
    if (!pending->owner)
        return release(pending);
    if (done)
        pending->owner->hand(pending, pending->tls);
    else
        pending->owner->drop(pending);
}

void SharedPortListener::hand(Pending* pending, GIOStream* stream)
{
    GSocket* socket = g_socket_connection_get_socket(pending->connection);
    GSocketAddress* local = g_socket_get_local_address(socket, nullptr);
    GSocketAddress* remote = g_socket_get_remote_address(socket, nullptr);
    if (local && remote)
        soup_server_accept_iostream(server_, stream, local, remote, nullptr);
    g_clear_object(&local);
    g_clear_object(&remote);
    drop(pending);
}

void SharedPortListener::drop(Pending* pending)
{
    pending_.erase(pending);
    pending->owner = nullptr;
    if (pending->handshake)
        g_cancellable_cancel(pending->handshake);
    else
        release(pending);
}

GTlsCertificate* SharedPortListener::certificate()
{
    if (certificateTried_)
        return certificate_;
    certificateTried_ = true;
    if (auto pem = SelfSignedCertificate::makePEM())
        certificate_ = g_tls_certificate_new_from_pem(pem->c_str(), static_cast<gssize>(pem->size()), nullptr);
    return certificate_;
}

void SharedPortListener::release(Pending* pending)
{
    if (pending->source) {
        g_source_destroy(pending->source);
        g_source_unref(pending->source);
    }
    g_clear_object(&pending->tls);
    g_clear_object(&pending->connection);
    delete pending;
}
