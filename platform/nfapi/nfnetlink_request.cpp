#include "platform/nfapi/nfnetlink_request.h"

#include <linux/netfilter/nfnetlink.h>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/socket.h>

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>

namespace nfapi::detail {

NfnetlinkRequest::NfnetlinkRequest(std::uint8_t subsystem, std::uint8_t type, std::uint8_t family,
                                   std::uint16_t resource, std::uint32_t sequence, std::uint16_t flags) {
    nlmsghdr header{};
    header.nlmsg_type = static_cast<std::uint16_t>((subsystem << 8) | type);
    header.nlmsg_flags = static_cast<std::uint16_t>(NLM_F_REQUEST | flags);
    header.nlmsg_seq = sequence;
    append(&header, sizeof(header));
    nfgenmsg general{};
    general.nfgen_family = family;
    general.version = NFNETLINK_V0;
    general.res_id = htons(resource);
    append(&general, sizeof(general));
}

void NfnetlinkRequest::raw_attribute(std::uint16_t type, const void* value, std::size_t length) {
    nlattr header{};
    header.nla_len = static_cast<std::uint16_t>(NLA_HDRLEN + length);
    header.nla_type = type;
    append(&header, sizeof(header));
    append(value, length);
    bytes_.resize(NLA_ALIGN(bytes_.size()));
}

std::size_t NfnetlinkRequest::begin_nested(std::uint16_t type) {
    const std::size_t start = bytes_.size();
    nlattr header{};
    header.nla_type = static_cast<std::uint16_t>(type | NLA_F_NESTED);
    append(&header, sizeof(header));
    return start;
}

void NfnetlinkRequest::end_nested(std::size_t start) {
    const auto length = static_cast<std::uint16_t>(bytes_.size() - start);
    std::memcpy(bytes_.data() + start + offsetof(nlattr, nla_len), &length, sizeof(length));
}

bool NfnetlinkRequest::send_on(int socket) {
    const auto length = static_cast<std::uint32_t>(bytes_.size());
    std::memcpy(bytes_.data() + offsetof(nlmsghdr, nlmsg_len), &length, sizeof(length));
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    return ::sendto(socket, bytes_.data(), bytes_.size(), 0, reinterpret_cast<sockaddr*>(&kernel),
                    sizeof(kernel)) == static_cast<ssize_t>(bytes_.size());
}

void NfnetlinkRequest::append(const void* data, std::size_t length) {
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), begin, begin + length);
}

int await_netlink_ack(int socket, std::uint32_t sequence, std::chrono::milliseconds wait,
                      const std::function<void(const nlmsghdr*)>& on_other) {
    std::vector<unsigned char> buffer(65536);
    for (;;) {
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) {
            return ETIMEDOUT;
        }
        const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (received < 0) {
            if (errno == EINTR || errno == ENOBUFS) {
                continue;
            }
            return errno;
        }
        int acked = -1;
        for_each_netlink_message(
            buffer.data(), static_cast<std::size_t>(received), [&](const nlmsghdr* message) {
                if (message->nlmsg_type == NLMSG_ERROR && message->nlmsg_seq == sequence &&
                    message->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
                    nlmsgerr answer;
                    std::memcpy(&answer, NLMSG_DATA(message), sizeof(answer));
                    acked = -answer.error;
                } else if (on_other) {
                    on_other(message);
                }
            });
        if (acked >= 0) {
            return acked;
        }
    }
}

}  // namespace nfapi::detail
