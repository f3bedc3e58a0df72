#pragma once

#include <cstdint>
#include <string>

// A blocking TCP client socket to 127.0.0.1 whose sends and receives give up after a timeout, so
// a test facing a service that never answers fails instead of hanging.
class LoopbackSocket {
public:
    LoopbackSocket(std::uint16_t port, int timeoutSeconds);
    ~LoopbackSocket();
    LoopbackSocket(LoopbackSocket&& other) noexcept;
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(LoopbackSocket&&) = delete;

    bool connected() const { return connected_; }
    int fd() const { return fd_; }
    bool send(const std::string& bytes);
    // Whether the peer closed the connection (end of stream or reset) before the timeout, with
    // nothing sent first.
    bool closedByPeer();
    // Whether the connection is open now, neither closed by the peer nor failed (looked at without
    // waiting).
    bool stillOpen() const;
    // Everything the peer sends until it closes the connection or the timeout passes.
    std::string receiveAll();

private:
    int fd_ = -1;
    bool connected_ = false;
};
