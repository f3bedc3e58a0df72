#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <openssl/ssl.h>

#include "tests/service/LoopbackSocket.h"

// A TLS connection to a server on 127.0.0.1 whose handshake is done when it is made, as a browser
// makes one once its user has accepted a self-signed certificate (the certificate is not checked).
// Each step gives up after `timeoutSeconds`.
class TLSClientConnection {
public:
    TLSClientConnection(std::uint16_t port, int timeoutSeconds);

    // Whether the handshake is done.
    bool ready() const { return ready_; }
    // Sends `request` and returns everything the server sends until it closes the connection; none
    // when the request cannot be sent.
    std::optional<std::string> exchange(const std::string& request);

private:
    LoopbackSocket socket_;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    std::unique_ptr<SSL, void (*)(SSL*)> connection_;
    bool ready_ = false;
};
