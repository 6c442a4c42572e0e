#include "platform/nfapi/conntrack.h"

#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_conntrack.h>
#include <linux/netlink.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/nfapi/nfnetlink_request.h"

namespace nfapi::detail {

namespace {

constexpr int AnswerWaitMs = 1000;

// The kernel's answer to the request with this sequence number: 0 or an errno value.
int read_ack(int socket, std::uint32_t sequence) {
    std::vector<unsigned char> buffer(8192);
    for (;;) {
        pollfd ready{socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, AnswerWaitMs);
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return polled == 0 ? ETIMEDOUT : errno;
        }
        const ssize_t length = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (length < 0) {
            return errno;
        }
        auto remaining = static_cast<unsigned>(length);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(message, remaining);
             message = NLMSG_NEXT(message, remaining)) {
            if (message->nlmsg_type == NLMSG_ERROR && message->nlmsg_seq == sequence &&
                message->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
                nlmsgerr answer;
                std::memcpy(&answer, NLMSG_DATA(message), sizeof(answer));
                return -answer.error;
            }
        }
    }
}

constexpr std::uint32_t Sequence = 1;

int answer_of(NfnetlinkRequest& request) {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_NETFILTER);
    if (socket < 0) {
        return errno;
    }
    const int result = request.send_on(socket) ? read_ack(socket, Sequence) : errno;
    ::close(socket);
    return result;
}

}  // namespace

int forget_udp_flow(const SocketAddress& local, const SocketAddress& remote) {
    if (local.is_v4() != remote.is_v4()) {
        return EINVAL;
    }
    const bool v4 = local.is_v4();
    NfnetlinkRequest request(NFNL_SUBSYS_CTNETLINK, IPCTNL_MSG_CT_DELETE, v4 ? AF_INET : AF_INET6, 0,
                             Sequence, NLM_F_ACK);
    const std::size_t tuple = request.begin_nested(CTA_TUPLE_ORIG);
    const std::size_t ip = request.begin_nested(CTA_TUPLE_IP);
    const auto source = local.address_bytes();
    const auto destination = remote.address_bytes();
    request.raw_attribute(v4 ? CTA_IP_V4_SRC : CTA_IP_V6_SRC, source.data(), source.size());
    request.raw_attribute(v4 ? CTA_IP_V4_DST : CTA_IP_V6_DST, destination.data(), destination.size());
    request.end_nested(ip);
    const std::size_t ports = request.begin_nested(CTA_TUPLE_PROTO);
    request.attribute(CTA_PROTO_NUM, static_cast<std::uint8_t>(IPPROTO_UDP));
    request.attribute(CTA_PROTO_SRC_PORT, local.port());  // network order, as the kernel wants it
    request.attribute(CTA_PROTO_DST_PORT, remote.port());
    request.end_nested(ports);
    request.end_nested(tuple);
    return answer_of(request);
}

int forget_marked_flows(std::uint32_t mark) {
    // No tuple: a flush of both families, kept to the entries whose mark matches.
    NfnetlinkRequest request(NFNL_SUBSYS_CTNETLINK, IPCTNL_MSG_CT_DELETE, AF_UNSPEC, 0, Sequence, NLM_F_ACK);
    request.attribute(CTA_MARK, htonl(mark));
    request.attribute(CTA_MARK_MASK, htonl(0xFFFFFFFFu));
    return answer_of(request);
}

}  // namespace nfapi::detail
