#include "platform/nfapi/sock_diag.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace nfapi::detail {

namespace {

// Closes the descriptor however the function leaves.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The netlink header's length is checked by the caller; the attributes after
// the fixed part are walked only within it.
DiagSocket parse_socket(const nlmsghdr* header) {
    DiagSocket socket;
    std::memcpy(&socket.message, NLMSG_DATA(header), sizeof(socket.message));
    const std::size_t fixed = NLMSG_LENGTH(sizeof(inet_diag_msg));
    auto remaining = static_cast<int>(header->nlmsg_len - NLMSG_ALIGN(fixed));
    if (remaining <= 0) {
        return socket;
    }
    const auto* attribute =
        reinterpret_cast<const rtattr*>(reinterpret_cast<const char*>(header) + NLMSG_ALIGN(fixed));
    for (; RTA_OK(attribute, remaining); attribute = RTA_NEXT(attribute, remaining)) {
        if (attribute->rta_type == INET_DIAG_SKV6ONLY && RTA_PAYLOAD(attribute) >= 1) {
            socket.v6only = *static_cast<const unsigned char*>(RTA_DATA(attribute)) != 0;
        }
    }
    return socket;
}

}  // namespace

inet_diag_req_v2 sock_diag_request_for(std::uint8_t family, std::uint8_t protocol) {
    inet_diag_req_v2 request{};
    request.sdiag_family = family;
    request.sdiag_protocol = protocol;
    request.idiag_states = ~0u;
    request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    return request;
}

int sock_diag_request(std::uint16_t type, std::uint16_t flags, const inet_diag_req_v2& request,
                      const std::function<void(const DiagSocket&)>& on_socket) {
    FileDescriptor socket{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
    if (socket.fd < 0) {
        return errno;
    }
    // The kernel always answers; the limit only keeps a caller from hanging on a broken one.
    const timeval timeout{2, 0};
    ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    constexpr std::uint32_t sequence = 1;
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = type;
    message.header.nlmsg_flags = flags;
    message.header.nlmsg_seq = sequence;
    message.request = request;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket.fd, &message, sizeof(message), 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof(kernel)) < 0) {
        return errno;
    }
    // Dumps come in parts of at most 32 KiB unless the reader offers more.
    std::vector<nlmsghdr> buffer(65536 / sizeof(nlmsghdr));
    const std::size_t capacity = buffer.size() * sizeof(nlmsghdr);
    for (;;) {
        const ssize_t length = ::recv(socket.fd, buffer.data(), capacity, MSG_TRUNC);
        if (length < 0) {
            return errno == EAGAIN ? ETIMEDOUT : errno;
        }
        if (static_cast<std::size_t>(length) > capacity) {
            return EMSGSIZE;
        }
        bool more = false;
        auto remaining = static_cast<unsigned>(length);
        for (const nlmsghdr* header = buffer.data(); NLMSG_OK(header, remaining);
             header = NLMSG_NEXT(header, remaining)) {
            if (header->nlmsg_seq != sequence) {
                continue;
            }
            if (header->nlmsg_type == NLMSG_DONE) {
                return 0;
            }
            if (header->nlmsg_type == NLMSG_ERROR) {
                if (header->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr))) {
                    return EPROTO;
                }
                return -static_cast<const nlmsgerr*>(NLMSG_DATA(header))->error;
            }
            if (header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
                header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg)) && on_socket) {
                on_socket(parse_socket(header));
            }
            more = more || (header->nlmsg_flags & NLM_F_MULTI) != 0;
        }
        if (!more) {
            return 0;
        }
    }
}

}  // namespace nfapi::detail
