#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One HTTP/1.1 exchange over TLS with a server on 127.0.0.1, as a browser makes it once its user has
// accepted a self-signed certificate (the certificate is not checked). The whole raw reply (status
// line, headers and body), or none when no TLS connection could be made; each step gives up after
// `timeoutSeconds`.
//
// OpenSSL's client rather than the GIO TLS module: that module is loaded at run time and keeps
// thread-local data the leak checker cannot scan.
std::optional<std::string> exchangeOverTLS(std::uint16_t port, const std::string& request, int timeoutSeconds = 30);
