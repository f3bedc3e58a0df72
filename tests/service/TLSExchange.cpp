#include "tests/service/TLSExchange.h"

#include <memory>

#include <openssl/ssl.h>

#include "tests/service/LoopbackSocket.h"

std::optional<std::string> exchangeOverTLS(std::uint16_t port, const std::string& request, int timeoutSeconds)
{
    LoopbackSocket socket(port, timeoutSeconds);
    if (!socket.connected())
        return std::nullopt;
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!context)
        return std::nullopt;
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    const std::unique_ptr<SSL, void (*)(SSL*)> connection(SSL_new(context.get()), SSL_free);
    if (!connection || SSL_set_fd(connection.get(), socket.fd()) != 1 || SSL_connect(connection.get()) != 1)
        return std::nullopt;
    if (SSL_write(connection.get(), request.data(), static_cast<int>(request.size())) != static_cast<int>(request.size()))
        return std::nullopt;
    std::string reply;
    char buffer[4096];
    for (int read = 0; (read = SSL_read(connection.get(), buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(read));
    SSL_shutdown(connection.get());
    return reply;
}
