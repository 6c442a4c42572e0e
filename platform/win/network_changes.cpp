#include "platform/win/network_changes.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>

#include "core/log.h"

namespace {

// Closes the descriptor with its owner.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() { ::close(fd); }
};

// The route netlink groups of links, of both families' addresses and of both families' routes.
class NetlinkChanges final : public NetworkChanges {
public:
    NetlinkChanges(int fd, QObject* parent)
        : NetworkChanges(parent), socket_{fd}, notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &NetlinkChanges::readAll);
    }

private:
    void readAll() {
        std::set<Kind> seen;
        alignas(nlmsghdr) std::array<char, 16384> buffer{};
        for (;;) {
            const ssize_t length = ::recv(socket_.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (length < 0 && errno == EINTR) {
                continue;
            }
            if (length < 0 && errno == ENOBUFS) {
                // The kernel dropped notifications it had no room for: any of them may be lost.
                seen.insert({Kind::Link, Kind::Address, Kind::Route});
                continue;
            }
            if (length <= 0) {
                break;
            }
            auto remaining = static_cast<unsigned int>(length);
            for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, remaining);
                 header = NLMSG_NEXT(header, remaining)) {
                if (const auto kind = kindOf(header->nlmsg_type)) {
                    seen.insert(*kind);
                }
            }
        }
        for (const Kind kind : seen) {
            emit changed(kind);
        }
    }

    static std::optional<Kind> kindOf(unsigned int type) {
        switch (type) {
            case RTM_NEWLINK:
            case RTM_DELLINK:
                return Kind::Link;
            case RTM_NEWADDR:
            case RTM_DELADDR:
                return Kind::Address;
            case RTM_NEWROUTE:
            case RTM_DELROUTE:
                return Kind::Route;
            default:
                return std::nullopt;
        }
    }

    FileDescriptor socket_;  // outlives the notifier that watches it
    QSocketNotifier notifier_;
};

}  // namespace

NetworkChanges* watchNetworkChanges(QObject* parent) {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd >= 0) {
        sockaddr_nl local{};
        local.nl_family = AF_NETLINK;
        local.nl_groups =
            RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0) {
            return new NetlinkChanges(fd, parent);
        }
    }
    const int failure = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    logWarning("[NetworkChanges] Network change notifications are unavailable: {}", std::strerror(failure));
    return new NetworkChanges(parent);
}
