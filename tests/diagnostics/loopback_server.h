/*
 * Gives tests connected TCP sockets without a second process or thread. The constructor listens on
 * a port chosen by the system, and each connect() call then returns both ends of a new connection.
 * The caller owns and closes those descriptors; the destructor closes only the listener.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

// A TCP listener on 127.0.0.1 and connections to it whose two ends are both this process's.
class LoopbackServer {
public:
    explicit LoopbackServer(int backlog = 16) {
        sockaddr_in address = loopback(0);
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, backlog);
        // Binding to port 0 let the system choose, so the real port has to be read back.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackServer() { ::close(listener_); }
    // A copy would close the same descriptor a second time.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return port_; }

    // The connecting end and the accepted one; -1 for an end that failed.
    std::pair<int, int> connect() const {
        sockaddr_in address = loopback(port_);
        int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            return {-1, -1};
        }
        // One thread can do both steps, because the kernel completes the handshake from the
        // backlog before accept is called.
        return {client, ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)};
    }

private:
    static sockaddr_in loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
};
