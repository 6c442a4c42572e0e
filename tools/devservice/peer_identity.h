#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <tuple>

namespace devservice {

// Who is at the other end of an accepted TCP connection, as far as the kernel vouches for it. From
// the network that is the source address alone. From this machine every peer has the same address,
// so a loopback peer is known by its socket's owner (the user, from sock_diag) and, where this
// process may look, by the process that holds the socket: no local process can pass itself off as
// another user's, nor as another process of its own user.
struct PeerIdentity {
    boost::asio::ip::address address;
    std::int64_t uid = -1;  // -1: not known, or not a local peer
    std::int64_t pid = -1;  // -1: not known (another user's process, or none found)

    friend bool operator==(const PeerIdentity&, const PeerIdentity&) = default;
    friend bool operator<(const PeerIdentity& a, const PeerIdentity& b) {
        return std::tie(a.address, a.uid, a.pid) < std::tie(b.address, b.uid, b.pid);
    }
};

PeerIdentity identify_peer(const boost::asio::ip::tcp::socket& socket);

}  // namespace devservice
