#include "tools/devservice/peer_identity.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>

namespace devservice {

namespace {

using boost::asio::ip::tcp;

struct SocketOwner {
    std::uint32_t uid = 0;
};

void put_address(const boost::asio::ip::address& address, __be32 (&out)[4]) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(&out[0], bytes.data(), bytes.size());
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(out, bytes.data(), bytes.size());
    }
}

// The peer's own socket: the one whose source is our remote end and whose destination is our local end.
std::optional<SocketOwner> peer_socket_owner(const tcp::endpoint& peer, const tcp::endpoint& local) {
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) {
        return std::nullopt;
    }
    struct Request {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.sdiag_family = peer.address().is_v4() ? AF_INET : AF_INET6;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0U;
    request.body.id.idiag_sport = htons(peer.port());
    request.body.id.idiag_dport = htons(local.port());
    put_address(peer.address(), request.body.id.idiag_src);
    put_address(local.address(), request.body.id.idiag_dst);
    request.body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    std::optional<SocketOwner> owner;
    if (::sendto(fd, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
        static_cast<ssize_t>(sizeof request)) {
        alignas(nlmsghdr) std::array<char, 8192> answer{};
        const ssize_t size = ::recv(fd, answer.data(), answer.size(), 0);
        const auto* message = reinterpret_cast<const nlmsghdr*>(answer.data());
        if (size > 0 && NLMSG_OK(message, static_cast<unsigned>(size)) &&
            message->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            message->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            owner = SocketOwner{found->idiag_uid};
        }
    }
    ::close(fd);
    return owner;
}

}  // namespace

PeerIdentity identify_peer(const tcp::socket& socket) {
    boost::system::error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec) {
        return {};
    }
    PeerIdentity identity{peer.address()};
    if (!peer.address().is_loopback()) {
        return identity;
    }
    const tcp::endpoint local = socket.local_endpoint(ec);
    if (ec) {
        return identity;
    }
    if (const auto owner = peer_socket_owner(peer, local)) {
        // The loopback network is a whole /8: its addresses tell nobody apart once the owner is known.
        identity.address = boost::asio::ip::address_v4::loopback();
        identity.uid = owner->uid;
    }
    return identity;
}

}  // namespace devservice
