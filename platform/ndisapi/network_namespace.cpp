#include "platform/ndisapi/network_namespace.h"

#include <fcntl.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace ndisapi {

bool run_in_network_namespace(const std::string& path, const std::function<void()>& fn, std::string* error) {
    if (path.empty()) {
        fn();
        return true;
    }
    std::string failure;
    std::thread worker([&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            failure = "cannot open " + path + ": " + std::strerror(errno);
            return;
        }
        // setns changes only this thread's namespace, which ends with the thread.
        const int entered = ::setns(fd, CLONE_NEWNET);
        const int setns_errno = errno;
        ::close(fd);
        if (entered != 0) {
            failure = "cannot enter " + path + ": " + std::strerror(setns_errno);
            return;
        }
        fn();
    });
    worker.join();
    if (!failure.empty() && error) {
        *error = failure;
    }
    return failure.empty();
}

int open_wire_socket(const std::string& path, const std::string& interface, std::string* error) {
    int fd = -1;
    std::string failure;
    const bool entered = run_in_network_namespace(
        path,
        [&] {
            const unsigned index = ::if_nametoindex(interface.c_str());
            if (index == 0) {
                failure = "no interface " + interface + ": " + std::strerror(errno);
                return;
            }
            fd = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ALL));
            sockaddr_ll address{};
            address.sll_family = AF_PACKET;
            address.sll_protocol = htons(ETH_P_ALL);
            address.sll_ifindex = static_cast<int>(index);
            packet_mreq promiscuous{};
            promiscuous.mr_ifindex = static_cast<int>(index);
            promiscuous.mr_type = PACKET_MR_PROMISC;
            // Offload headers as on a TAP device: frames whose checksum the sending stack left to the
            // hardware, and whole TCP packets, are told apart, to be finished or split on the way in.
            const int on = 1;
            if (fd < 0 || ::setsockopt(fd, SOL_PACKET, PACKET_VNET_HDR, &on, sizeof(on)) != 0 ||
                ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
                ::setsockopt(fd, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &promiscuous, sizeof(promiscuous)) != 0) {
                failure = "packet socket on " + interface + ": " + std::strerror(errno);
                return;
            }
            // Room for bursts between two wake-ups of the reader (best effort: the system may cap it).
            const int room = 4 << 20;
            if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof(room)) != 0) {
                ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &room, sizeof(room));
            }
        },
        &failure);
    if (!entered || !failure.empty()) {
        if (fd >= 0) {
            ::close(fd);
        }
        if (error) {
            *error = failure;
        }
        return -1;
    }
    return fd;
}

}  // namespace ndisapi
