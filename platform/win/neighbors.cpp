#include "platform/win/neighbors.h"

#include <arpa/inet.h>
#include <linux/neighbour.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// The time an unknown neighbour has to answer the provoking datagram.
constexpr auto neighborAnswerTime = std::chrono::milliseconds(1000);
constexpr auto neighborPollStep = std::chrono::milliseconds(20);

// The neighbour's address in the family's byte form; empty for an address of neither family.
std::vector<std::uint8_t> neighborAddressBytes(const QHostAddress& address) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const std::uint32_t value = htonl(address.toIPv4Address());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        return {bytes, bytes + 4};
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR value = address.toIPv6Address();
        return {value.c, value.c + 16};
    }
    return {};
}

// One dump of the kernel's neighbour table for the family; what it holds for the interface and
// address when that entry is usable. 0 found, ENOENT not (yet) known, else the errno.
int lookUpNeighbor(int family, std::uint32_t index, const std::vector<std::uint8_t>& wanted,
                   std::vector<std::uint8_t>& hardware) {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        return errno;
    }
    struct {
        nlmsghdr header;
        ndmsg message;
    } request{};
    request.header.nlmsg_len = sizeof(request);
    request.header.nlmsg_type = RTM_GETNEIGH;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.message.ndm_family = static_cast<std::uint8_t>(family);
    request.message.ndm_ifindex = static_cast<int>(index);
    if (::send(fd, &request, sizeof(request), 0) < 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    int result = ENOENT;
    std::vector<char> buffer(64 * 1024);
    for (bool more = true; more;) {
        const ssize_t length = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (length <= 0) {
            result = length < 0 ? errno : result;
            break;
        }
        auto remaining = static_cast<unsigned>(length);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, remaining);
             header = NLMSG_NEXT(header, remaining)) {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                more = false;
                break;
            }
            const auto* entry = static_cast<const ndmsg*>(NLMSG_DATA(header));
            const bool usable =
                entry->ndm_state != NUD_NONE && !(entry->ndm_state & (NUD_INCOMPLETE | NUD_FAILED));
            if (header->nlmsg_type != RTM_NEWNEIGH || entry->ndm_ifindex != static_cast<int>(index) ||
                !usable) {
                continue;
            }
            std::vector<std::uint8_t> destination;
            std::vector<std::uint8_t> link;
            auto attributesLength = static_cast<int>(RTM_PAYLOAD(header));
            for (auto* attribute = RTM_RTA(entry); RTA_OK(attribute, attributesLength);
                 attribute = RTA_NEXT(attribute, attributesLength)) {
                const auto* data = static_cast<const std::uint8_t*>(RTA_DATA(attribute));
                if (attribute->rta_type == NDA_DST) {
                    destination.assign(data, data + RTA_PAYLOAD(attribute));
                } else if (attribute->rta_type == NDA_LLADDR) {
                    link.assign(data, data + RTA_PAYLOAD(attribute));
                }
            }
            if (destination == wanted && !link.empty()) {
                hardware = std::move(link);
                result = 0;
            }
        }
    }
    ::close(fd);
    return result;
}

// One datagram from the source to the neighbour's discard port makes the kernel ask the link for
// it. Whether it leaves is not the point: the question does.
void provokeNeighbor(const QHostAddress& source, const QHostAddress& neighbor, std::uint32_t index) {
    const bool ipv6 = neighbor.protocol() == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    sockaddr_storage from{};
    sockaddr_storage to{};
    socklen_t size = 0;
    if (ipv6) {
        auto& local = reinterpret_cast<sockaddr_in6&>(from);
        auto& remote = reinterpret_cast<sockaddr_in6&>(to);
        local.sin6_family = remote.sin6_family = AF_INET6;
        const auto sourceBytes = source.toIPv6Address();
        const auto neighborBytes = neighbor.toIPv6Address();
        std::memcpy(&local.sin6_addr, sourceBytes.c, 16);
        std::memcpy(&remote.sin6_addr, neighborBytes.c, 16);
        local.sin6_scope_id = remote.sin6_scope_id = index;  // link-local addresses need their link
        remote.sin6_port = htons(9);
        size = sizeof(sockaddr_in6);
    } else {
        auto& local = reinterpret_cast<sockaddr_in&>(from);
        auto& remote = reinterpret_cast<sockaddr_in&>(to);
        local.sin_family = remote.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(source.toIPv4Address());
        remote.sin_addr.s_addr = htonl(neighbor.toIPv4Address());
        remote.sin_port = htons(9);
        size = sizeof(sockaddr_in);
    }
    const char nothing = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), size) == 0) {
        (void)::sendto(fd, &nothing, 1, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&to), size);
    }
    ::close(fd);
}

}  // namespace

ResolvedNeighbor resolveNeighborEntry(std::uint32_t interfaceIndex, const QHostAddress& source,
                                      const QHostAddress& neighbor) {
    ResolvedNeighbor resolved;
    const auto wanted = neighborAddressBytes(neighbor);
    if (wanted.empty() || source.protocol() != neighbor.protocol()) {
        resolved.error = EINVAL;
        return resolved;
    }
    const int family = wanted.size() == 4 ? AF_INET : AF_INET6;
    resolved.error = lookUpNeighbor(family, interfaceIndex, wanted, resolved.hardware);
    if (resolved.error != ENOENT) {
        return resolved;
    }
    provokeNeighbor(source, neighbor, interfaceIndex);
    for (auto waited = std::chrono::milliseconds(0); waited < neighborAnswerTime;
         waited += neighborPollStep) {
        QThread::msleep(static_cast<unsigned long>(neighborPollStep.count()));
        resolved.error = lookUpNeighbor(family, interfaceIndex, wanted, resolved.hardware);
        if (resolved.error != ENOENT) {
            return resolved;
        }
    }
    resolved.error = EHOSTUNREACH;
    return resolved;
}
