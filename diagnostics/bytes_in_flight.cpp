#include "diagnostics/bytes_in_flight.h"

#include <dirent.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>

namespace {

// The connection's peer; none for what is not a connected TCP socket.
std::optional<std::pair<QHostAddress, std::uint16_t>> tcpPeer(int fd) {
    int type = 0;
    socklen_t length = sizeof(type);
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) {
        return std::nullopt;
    }
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof(peer);
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
        return std::nullopt;
    }
    if (peer.ss_family == AF_INET) {
        return std::pair(QHostAddress(reinterpret_cast<const sockaddr*>(&peer)),
                         ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port));
    }
    if (peer.ss_family == AF_INET6) {
        return std::pair(QHostAddress(reinterpret_cast<const sockaddr*>(&peer)),
                         ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port));
    }
    return std::nullopt;
}

// Each socket of the process, with its number and its inode (which, unlike the number, no later
// socket takes over).
template <typename Each>
void forEachSocket(Each each) {
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == ::dirfd(folder)) {
            continue;
        }
        struct stat status {};
        if (::fstat(static_cast<int>(fd), &status) == 0 && S_ISSOCK(status.st_mode)) {
            each(static_cast<int>(fd), status.st_ino);
        }
    }
    ::closedir(folder);
}

}  // namespace

BytesInFlight::BytesInFlight(std::uint16_t port, QList<QHostAddress> addresses)
    : port_(port), addresses_(std::move(addresses)) {
    forEachSocket([this](int, ino_t inode) { before_.insert(inode); });
}

bool BytesInFlight::isServers(int fd) const {
    const auto peer = tcpPeer(fd);
    if (!peer || peer->second != port_) {
        return false;
    }
    return addresses_.isEmpty() ||
           std::any_of(addresses_.begin(), addresses_.end(), [&](const QHostAddress& a) {
               return a.isEqual(peer->first, QHostAddress::ConvertV4MappedToIPv4);
           });
}

template <typename Each>
void BytesInFlight::forEachConnection(Each each) const {
    forEachSocket([&](int fd, ino_t inode) {
        if (before_.count(inode) == 0 && isServers(fd)) {
            each(fd, inode);
        }
    });
}

void BytesInFlight::findNew() {
    forEachConnection([this](int fd, ino_t inode) {
        if (found_.insert(inode).second) {
            known_.push_back({fd, inode});
        }
    });
}

std::optional<std::int64_t> BytesInFlight::read(int opened) {
    if (static_cast<int>(found_.size()) < opened) {
        findNew();
    }
    std::optional<std::int64_t> total;
    std::erase_if(known_, [&](const Socket& socket) {
        // A number closed since may stand for another file now; the inode tells.
        struct stat status {};
        if (::fstat(socket.fd, &status) != 0 || status.st_ino != socket.inode || !S_ISSOCK(status.st_mode)) {
            return true;
        }
        if (!isServers(socket.fd)) {
            return false;  // not connected now, or the server's addresses have since been named
        }
        // Taken by the system and not yet acknowledged: sent and in flight, or waiting to be sent.
        int queued = 0;
        if (::ioctl(socket.fd, SIOCOUTQ, &queued) == 0) {
            total = total.value_or(0) + queued;
        }
        return false;
    });
    return total;
}

void BytesInFlight::dropOnClose() const {
    // Any new connection to the port counts while the server's name is unresolved; none of those
    // but the server's own may lose what it sends.
    if (addresses_.isEmpty()) {
        return;
    }
    forEachConnection([](int fd, ino_t) {
        const linger drop{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
    });
}
