#include "platform/nfapi/nfnetlink_request.h"

#include <linux/netfilter/nfnetlink.h>
#include <linux/netlink.h>
#include <sys/socket.h>

#include <arpa/inet.h>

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

}  // namespace nfapi::detail
