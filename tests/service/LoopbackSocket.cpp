#include "tests/service/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

LoopbackSocket::LoopbackSocket(std::uint16_t port, int timeoutSeconds)
    : fd_(socket(AF_INET, SOCK_STREAM, 0))
{
    if (fd_ < 0)
        return;
    // The send timeout bounds connect() too.
    const timeval timeout { timeoutSeconds, 0 };
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , connected_(std::exchange(other.connected_, false))
{
}

LoopbackSocket::~LoopbackSocket()
{
    if (fd_ >= 0)
        close(fd_);
}

bool LoopbackSocket::send(const std::string& bytes)
{
    return connected_ && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool LoopbackSocket::closedByPeer()
{
    char byte = 0;
    const ssize_t received = recv(fd_, &byte, 1, 0);
    return connected_ && (received == 0 || (received < 0 && (errno == ECONNRESET || errno == EPIPE)));
}

bool LoopbackSocket::stillOpen() const
{
    char byte = 0;
    const ssize_t received = recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return connected_ && (received > 0 || (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)));
}

std::string LoopbackSocket::receiveAll()
{
    std::string received;
    char buffer[4096];
    for (ssize_t read = 0; connected_ && (read = recv(fd_, buffer, sizeof buffer, 0)) > 0;)
        received.append(buffer, static_cast<std::size_t>(read));
    return received;
}
