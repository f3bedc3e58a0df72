#pragma once

#include <optional>
#include <string>

// A certificate the demo signs itself for its TLS connections on 127.0.0.1 (and "localhost"): a
// new P-256 key at each run, valid for 30 days, never written to disk. Browsers warn about it
// once; the demo has nothing a real certificate authority would sign.
namespace SelfSignedCertificate {

// The certificate followed by its private key (PKCS #8), both PEM; none when it cannot be made.
std::optional<std::string> makePEM();

} // namespace SelfSignedCertificate
