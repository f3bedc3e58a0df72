/*
 * Opens a loopback socket, builds an OpenSSL client context and session on it, and runs the
 * handshake in the constructor. exchange depends on that handshake, writes the whole request in
 * one call, reads until the server closes, then shuts the session down.
 */
#include "tests/service/TLSClientConnection.h"

TLSClientConnection::TLSClientConnection(std::uint16_t port, int timeoutSeconds)
    : socket_(port, timeoutSeconds)
    , context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free)
    , connection_(nullptr, SSL_free)
{
    if (!socket_.connected() || !context_)
        return;
    SSL_CTX_set_verify(context_.get(), SSL_VERIFY_NONE, nullptr);
    connection_.reset(SSL_new(context_.get()));
    // ready_ stays false if any of these steps fails, so exchange then returns none.
    ready_ = connection_ && SSL_set_fd(connection_.get(), socket_.fd()) == 1 && SSL_connect(connection_.get()) == 1;
}

std::optional<std::string> TLSClientConnection::exchange(const std::string& request)
{
    if (!ready_ || SSL_write(connection_.get(), request.data(), static_cast<int>(request.size())) != static_cast<int>(request.size()))
        return std::nullopt;
    std::string reply;
    char buffer[4096];
    for (int read = 0; (read = SSL_read(connection_.get(), buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(read));
    SSL_shutdown(connection_.get());
    return reply;
}
