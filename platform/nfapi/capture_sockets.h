#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/nfapi/socket_address.h"

// The kit's own sockets on Linux: transparent listeners the ruleset hands
// captured flows to, sockets that speak as a flow's remote end, and the mark
// that keeps every one of them out of the capture.

namespace nfapi::capture {

constexpr int Tcp = 6;
constexpr int Udp = 17;
// Datagrams read from one socket before others get their turn.
constexpr std::size_t DatagramsPerWake = 64;

// The loopback address of the family (127.0.0.1 or ::1) with the port.
detail::SocketAddress loopback(bool v4, std::uint16_t port);
bool is_loopback(const detail::SocketAddress& address);
// The address with another port.
detail::SocketAddress with_port(detail::SocketAddress address, std::uint16_t network_port);

// A non-blocking transparent socket (TCP listening, or UDP reporting each datagram's original
// destination) on the family's loopback address and the port (0: any); -1 with the reason.
int open_listener(bool tcp, bool v4, std::uint16_t port, std::uint32_t mark, std::string* error);
// The bound port of a socket, in host order; 0 when unknown.
std::uint16_t bound_port(int fd);
// A non-blocking UDP socket of the family with the mark, bound to address (transparently when
// it is not this machine's); -1 with the reason.
int open_udp(const detail::SocketAddress& address, bool transparent, std::uint32_t mark, std::string* error);
bool set_mark(int fd, std::uint32_t mark);
// Binds a TCP socket, before its connect, to the process's address with the connect to take the
// process's own port: a connect may share a port another connect took while their pairs of ends
// differ. False when the system cannot (the connect then fails if the port cannot be shared).
bool bind_to_process_port(int fd, const detail::SocketAddress& process);

// One datagram read from a socket that reports original destinations.
struct ReceivedDatagram {
    detail::SocketAddress source;
    std::optional<detail::SocketAddress> original_destination;
    std::size_t length = 0;
};
// Reads one datagram into buffer; empty when none is waiting (or on an error).
std::optional<ReceivedDatagram> receive_datagram(int fd, char* buffer, std::size_t size);

}  // namespace nfapi::capture
