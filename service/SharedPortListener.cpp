#include "service/SharedPortListener.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "service/OwnedSource.h"
#include "service/SelfSignedCertificate.h"

namespace {

// The first byte of a TLS record that carries a handshake.
constexpr unsigned char tlsHandshakeRecord = 0x16;

// The server side of a TLS connection over `base`, without a store of trusted certificates: the
// service asks for no client certificate, and the system's store would be read anew for every
// connection, milliseconds of the service's thread and megabytes each.
GIOStream* newServerConnection(GIOStream* base, GTlsCertificate* certificate)
{
    GTlsBackend* backend = g_tls_backend_get_default();
    if (!g_tls_backend_supports_tls(backend))
        return nullptr;
    return G_IO_STREAM(g_initable_new(g_tls_backend_get_server_connection_type(backend), nullptr, nullptr, "base-io-stream",
        base, "certificate", certificate, "database", nullptr, nullptr));
}

// The handed connections that fit under the process's limit of open descriptors.
std::size_t mostOpenUnderDescriptorLimit()
{
    constexpr rlim_t leastOpen = 16;
    // The kernel's usual ceiling of the limit: an unlimited one counts as that.
    constexpr rlim_t mostDescriptors = rlim_t { 1 } << 20;
    rlimit limit {};
    const rlim_t descriptors = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min(limit.rlim_cur, mostDescriptors) : 1024;
    const rlim_t taken = SharedPortListener::mostPending + SharedPortListener::reservedDescriptors;
    return static_cast<std::size_t>(descriptors > taken + leastOpen ? descriptors - taken : leastOpen);
}

} // namespace

// A connection accepted but not yet handed to the server: `firstBytes` waits for the first bytes
// and `deadline` for the end of its time to be sorted; once it is TLS, `tls` is the connection
// whose handshake runs. A handshake still running when the connection is dropped is cancelled and
// frees the record when it ends (`owner` is then null).
struct SharedPortListener::Pending {
    SharedPortListener* owner = nullptr;
    std::uint64_t arrival = 0;
    GSocketConnection* connection = nullptr;
    GSource* firstBytes = nullptr;
    GSource* deadline = nullptr;
    GIOStream* tls = nullptr;
    GCancellable* handshake = nullptr;
};

std::unique_ptr<SharedPortListener> SharedPortListener::listen(
    SoupServer* server, unsigned port, std::string& error, const Limits& limits)
{
    std::unique_ptr<SharedPortListener> listener(new SharedPortListener(server, limits));
    listener->acceptLoop_ = AcceptLoop::listen(
        port, [self = listener.get()](GSocketConnection* connection) { self->incoming(connection); }, error);
    if (!listener->acceptLoop_)
        return nullptr;
    return listener;
}

SharedPortListener::SharedPortListener(SoupServer* server, const Limits& limits)
    : server_(server)
    , handed_(limits.idleSeconds, limits.mostOpen.value_or(mostOpenUnderDescriptorLimit()))
{
}

SharedPortListener::~SharedPortListener()
{
    acceptLoop_.reset();
    while (!pending_.empty())
        drop(pending_.begin()->second);
    if (certificate_)
        g_object_unref(certificate_);
}

void SharedPortListener::incoming(GSocketConnection* connection)
{
    if (pending_.size() >= mostPending)
        drop(pending_.begin()->second);
    auto* pending = new Pending { this, nextArrival_++, G_SOCKET_CONNECTION(g_object_ref(connection)) };
    pending_.emplace(pending->arrival, pending);
    pending->firstBytes = OwnedSource::attach(g_socket_create_source(g_socket_connection_get_socket(connection),
                                                  static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), nullptr),
        G_SOURCE_FUNC(&SharedPortListener::firstBytesArrived), pending);
    pending->deadline = OwnedSource::attach(
        g_timeout_source_new_seconds(sortingDeadlineSeconds), &SharedPortListener::deadlinePassed, pending);
}

gboolean SharedPortListener::firstBytesArrived(GSocket* socket, GIOCondition, gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    unsigned char first = 0;
    const ssize_t peeked = recv(g_socket_get_fd(socket), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return G_SOURCE_CONTINUE;
    OwnedSource::destroy(pending->firstBytes);
    if (peeked == 1 && first == tlsHandshakeRecord)
        pending->owner->sort(pending);
    else if (peeked == 1)
        pending->owner->hand(pending, G_IO_STREAM(pending->connection));
    else
        pending->owner->drop(pending);
    return G_SOURCE_REMOVE;
}

gboolean SharedPortListener::deadlinePassed(gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    pending->owner->drop(pending);
    return G_SOURCE_REMOVE;
}

void SharedPortListener::sort(Pending* pending)
{
    if (runningHandshakes() >= mostHandshakes)
        drop(oldestHandshake());
    GTlsCertificate* tlsCertificate = certificate();
    GIOStream* tls = tlsCertificate ? newServerConnection(G_IO_STREAM(pending->connection), tlsCertificate) : nullptr;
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
    if (local && remote) {
        handed_.add(socket);
        soup_server_accept_iostream(server_, stream, local, remote, nullptr);
    }
    g_clear_object(&local);
    g_clear_object(&remote);
    drop(pending);
}

void SharedPortListener::drop(Pending* pending)
{
    pending_.erase(pending->arrival);
    pending->owner = nullptr;
    OwnedSource::destroy(pending->firstBytes);
    OwnedSource::destroy(pending->deadline);
    if (pending->handshake)
        g_cancellable_cancel(pending->handshake);
    else
        release(pending);
}

SharedPortListener::Pending* SharedPortListener::oldestHandshake() const
{
    for (const auto& [arrival, pending] : pending_)
        if (pending->handshake)
            return pending;
    return nullptr;
}

std::size_t SharedPortListener::runningHandshakes() const
{
    std::size_t running = 0;
    for (const auto& [arrival, pending] : pending_)
        running += pending->handshake ? 1 : 0;
    return running;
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
    OwnedSource::destroy(pending->firstBytes);
    OwnedSource::destroy(pending->deadline);
    g_clear_object(&pending->tls);
    g_clear_object(&pending->connection);
    delete pending;
}
