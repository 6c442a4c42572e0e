#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <tuple>

namespace devservice {

// Who is at the other end of an accepted TCP connection, as far as the kernel vouches for it. From
// the network that is the source address alone. From this machine every peer has the same address,
// so a loopback peer is known by the user that owns its socket (sock_diag, one query, no look through
// /proc on the bridges' thread): no local process can pass itself off as another user's.
struct PeerIdentity {
    boost::asio::ip::address address;
    std::int64_t uid = -1;  // -1: not known, or not a local peer

    friend bool operator==(const PeerIdentity&, const PeerIdentity&) = default;
    friend bool operator<(const PeerIdentity& a, const PeerIdentity& b) {
        return std::tie(a.address, a.uid) < std::tie(b.address, b.uid);
    }
};

PeerIdentity identify_peer(const boost::asio::ip::tcp::socket& socket);

}  // namespace devservice
