#include "platform/nfapi/conntrack.h"

#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_conntrack.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <cerrno>

#include "platform/nfapi/nfnetlink_request.h"

namespace nfapi::detail {

namespace {

constexpr auto AnswerWait = std::chrono::seconds(1);

constexpr std::uint32_t Sequence = 1;

int answer_of(NfnetlinkRequest& request) {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_NETFILTER);
    if (socket < 0) {
        return errno;
    }
    const int result = request.send_on(socket) ? await_netlink_ack(socket, Sequence, AnswerWait) : errno;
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
