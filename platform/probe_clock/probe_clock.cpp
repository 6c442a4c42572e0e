#include "platform/probe_clock/probe_clock.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <cstdint>
#include <cstring>
#include <ctime>

namespace probe_clock {

Instant now() {
    timespec spec{};
    ::clock_gettime(CLOCK_REALTIME, &spec);
    return std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec);
}

namespace {

// The system stamps arriving packets only while some socket asks for stamps, and turns that on a
// little after the first one asks. A probe's socket may live for one request, so without a socket
// that keeps asking, a reply could arrive unstamped and be stamped when it is read; and a keeper
// made with the first probe is itself too late for that probe's reply. This one asks from the
// moment the library is loaded for as long as the process runs.
const int stampKeeper = [] {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (socket >= 0) {
        ::setsockopt(socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on));
    }
    return socket;
}();

}  // namespace

bool enableReceiveStamps(int fd) {
    static_cast<void>(stampKeeper);
    const int on = 1;
    return ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on)) == 0;
}

std::optional<Instant> receiveStamp(const msghdr& message) {
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr;
         c = CMSG_NXTHDR(const_cast<msghdr*>(&message), c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec spec{};
            std::memcpy(&spec, CMSG_DATA(c), sizeof(spec));
            return std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec);
        }
    }
    return std::nullopt;
}

ReceivedMessage::ReceivedMessage(void* data, std::size_t size, sockaddr_storage& from)
    : from_(from), io_{data, size} {
    message_.msg_iov = &io_;
    message_.msg_iovlen = 1;
}

ssize_t ReceivedMessage::receive(int fd, int flags) {
    message_.msg_name = &from_;
    message_.msg_namelen = sizeof(from_);
    message_.msg_control = control_;
    message_.msg_controllen = sizeof(control_);
    const ssize_t received = ::recvmsg(fd, &message_, flags);
    if (received < 0) {
        message_.msg_namelen = 0;
        message_.msg_controllen = 0;
    }
    return received;
}

ssize_t receiveStamped(int fd, void* data, std::size_t size, int flags, sockaddr_storage& from,
                       std::optional<Instant>& receivedAt, socklen_t* fromLength) {
    ReceivedMessage message(data, size, from);
    const ssize_t received = message.receive(fd, flags);
    receivedAt = received < 0 ? std::nullopt : receiveStamp(message.header());
    if (fromLength != nullptr) {
        *fromLength = message.fromLength();
    }
    return received;
}

std::optional<Instant> lastReceiveStamp(int fd) {
    static_cast<void>(stampKeeper);
    timespec spec{};
    if (::ioctl(fd, SIOCGSTAMPNS, &spec) != 0) {
        return std::nullopt;
    }
    return std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec);
}

std::chrono::nanoseconds roundTrip(Instant sentAt, std::optional<Instant> receivedAt) {
    const Instant span = receivedAt.value_or(now()) - sentAt;
    return span.count() < 0 ? std::chrono::nanoseconds(0) : span;
}

int nearestMs(std::chrono::nanoseconds span) {
    constexpr std::int64_t perMs = 1'000'000;
    const std::int64_t ns = span.count();
    // Halves away from zero, so that a span and its negative round alike.
    return static_cast<int>(ns >= 0 ? (ns + perMs / 2) / perMs : -((-ns + perMs / 2) / perMs));
}

int roundTripMs(Instant sentAt, std::optional<Instant> receivedAt) {
    return nearestMs(roundTrip(sentAt, receivedAt));
}

}  // namespace probe_clock
