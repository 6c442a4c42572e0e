#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>

// The instants a probe's round trip is measured between. Both are read on the system's real-time
// clock, the clock the kernel stamps received datagrams with: the send instant right at the send,
// the receive instant from the datagram's kernel stamp. So the figure does not grow while the
// thread that reads the reply is busy elsewhere (a blocked event loop only delays the answer's
// handling, not its instant).
namespace probe_clock {

using Instant = std::chrono::nanoseconds;  // since the epoch of the real-time clock

// Now, on the clock the kernel stamps datagrams with.
Instant now();

// Asks the kernel to stamp every datagram this socket receives; false when it refuses.
bool enableReceiveStamps(int fd);

// The kernel's receive stamp carried by a message read with recvmsg; none when it carries none.
std::optional<Instant> receiveStamp(const msghdr& message);

// One recvmsg over a buffer: the header, the sender's address and room for the control messages the
// socket adds to a datagram (the receive stamp, the original destination). The header points into
// the object and at the buffer and the address, so it is neither copied nor moved.
class ReceivedMessage {
public:
    ReceivedMessage(void* data, std::size_t size, sockaddr_storage& from);
    ReceivedMessage(const ReceivedMessage&) = delete;
    ReceivedMessage& operator=(const ReceivedMessage&) = delete;

    // Reads one datagram (recvmsg with flags): its size, or -1 with errno set. Each read starts
    // with the whole room for the address and the control messages again.
    ssize_t receive(int fd, int flags);
    // The header as the last read left it.
    const msghdr& header() const { return message_; }
    // The size of the sender's address the last read gave.
    socklen_t fromLength() const { return message_.msg_namelen; }
    // Calls each(const cmsghdr&) for every control message the last read brought.
    template <typename Each>
    void forEachControl(Each each) const {
        auto* message = const_cast<msghdr*>(&message_);
        for (cmsghdr* c = CMSG_FIRSTHDR(message); c != nullptr; c = CMSG_NXTHDR(message, c)) {
            each(static_cast<const cmsghdr&>(*c));
        }
    }

private:
    sockaddr_storage& from_;
    iovec io_;
    msghdr message_{};
    alignas(cmsghdr) char control_[256];
};

// Reads one datagram (recvmsg with flags) into data: its size, or -1 with errno set; its sender in
// from (fromLength its size) and the kernel's receive stamp, when it carries one, in receivedAt.
ssize_t receiveStamped(int fd, void* data, std::size_t size, int flags, sockaddr_storage& from,
                       std::optional<Instant>& receivedAt, socklen_t* fromLength = nullptr);

// The kernel's receive stamp of the datagram the socket delivered last (SIOCGSTAMPNS), for a
// socket read without control messages, asked right after that read. The first call makes the
// socket keep its stamps and has none to give.
std::optional<Instant> lastReceiveStamp(int fd);

// The span from sentAt to receivedAt (now when the kernel gave no stamp); a clock stepped back in
// between gives 0, not a negative span.
std::chrono::nanoseconds roundTrip(Instant sentAt, std::optional<Instant> receivedAt);

// A span in whole milliseconds, to the nearest one (a half rounds up): a 4.6 ms round trip is 5, not
// the 4 that cutting off the fraction would show.
int nearestMs(std::chrono::nanoseconds span);

// The round trip in whole milliseconds, to the nearest one.
int roundTripMs(Instant sentAt, std::optional<Instant> receivedAt);

}  // namespace probe_clock
