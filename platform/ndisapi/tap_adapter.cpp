#include "platform/ndisapi/tap_adapter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_packet.h>
#include <linux/if_tun.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/ndisapi/frame_checksums.h"
#include "platform/ndisapi/network_namespace.h"

namespace ndisapi {

namespace {

// Room for anything an interface may hand over; larger frames than a buffer holds are dropped by the driver.
constexpr std::size_t ReadSize = 65536;

std::string system_error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void close_fd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Packet sockets see frames whose checksum the sending stack left to the
// hardware; such a frame would be refused by the stack it is handed to.
void complete_checksum(std::uint8_t* frame, std::size_t length) {
    if (length > MaxFrameSize) {
        return;
    }
    INTERMEDIATE_BUFFER buffer{};
    buffer.length = static_cast<std::uint32_t>(length);
    std::memcpy(buffer.frame, frame, length);
    if (recalculate_tcp_checksum(&buffer) || recalculate_udp_checksum(&buffer)) {
        std::memcpy(frame, buffer.frame, length);
    }
}

}  // namespace

std::shared_ptr<TapAdapter> TapAdapter::attach(const std::shared_ptr<Driver>& driver,
                                               const TapLinkOptions& options, std::string* error) {
    auto adapter = std::make_shared<TapAdapter>();
    AdapterInfo info;
    info.name = options.adapter_name.empty() ? options.tap_name : options.adapter_name;
    if (!adapter->open_stack_side(options, info, error) || !adapter->open_wire_side(options, error)) {
        return nullptr;
    }
    adapter->stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
    if (adapter->stop_fd_ < 0) {
        if (error) {
            *error = system_error("eventfd");
        }
        return nullptr;
    }
    // The reader takes what is waiting without blocking and then waits in poll.
    const int flags = ::fcntl(adapter->tap_fd_, F_GETFL);
    if (flags < 0 || ::fcntl(adapter->tap_fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
        if (error) {
            *error = system_error("O_NONBLOCK on the TAP device");
        }
        return nullptr;
    }
    adapter->read_buffers_.resize(ReadBatch * ReadSize);
    adapter->driver_ = driver;
    adapter->handle_ = driver->add_adapter(info, adapter);
    adapter->reader_ = std::thread([raw = adapter.get()] { raw->read_loop(); });
    return adapter;
}

TapAdapter::~TapAdapter() {
    detach();
}

bool TapAdapter::open_stack_side(const TapLinkOptions& options, AdapterInfo& info, std::string* error) {
    std::string failure;
    const bool entered = run_in_network_namespace(
        options.stack_netns,
        [&] {
            tap_fd_ = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
            if (tap_fd_ < 0) {
                failure = system_error("open /dev/net/tun");
                return;
            }
            ifreq request{};
            std::strncpy(request.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            request.ifr_flags = IFF_TAP | IFF_NO_PI;
            if (::ioctl(tap_fd_, TUNSETIFF, &request) != 0) {
                failure = system_error("TUNSETIFF " + options.tap_name);
                return;
            }
            const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ifreq hardware{};
            std::strncpy(hardware.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            if (probe >= 0 && ::ioctl(probe, SIOCGIFHWADDR, &hardware) == 0) {
                std::memcpy(info.hardware_address.data(), hardware.ifr_hwaddr.sa_data, 6);
            }
            ifreq mtu{};
            std::strncpy(mtu.ifr_name, options.tap_name.c_str(), IFNAMSIZ - 1);
            if (probe >= 0 && ::ioctl(probe, SIOCGIFMTU, &mtu) == 0) {
                info.mtu = static_cast<std::uint16_t>(mtu.ifr_mtu);
            }
            if (probe >= 0) {
                ::close(probe);
            }
        },
        &failure);
    if (!entered || !failure.empty()) {
        close_fd(tap_fd_);
        if (error) {
            *error = failure;
        }
        return false;
    }
    return true;
}

bool TapAdapter::open_wire_side(const TapLinkOptions& options, std::string* error) {
    std::string failure;
    const bool entered = run_in_network_namespace(
        options.wire_netns,
        [&] {
            const unsigned index = ::if_nametoindex(options.wire_interface.c_str());
            if (index == 0) {
                failure = system_error("no interface " + options.wire_interface);
                return;
            }
            packet_fd_ = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ALL));
            if (packet_fd_ < 0) {
                failure = system_error("packet socket");
                return;
            }
            sockaddr_ll address{};
            address.sll_family = AF_PACKET;
            address.sll_protocol = htons(ETH_P_ALL);
            address.sll_ifindex = static_cast<int>(index);
            packet_mreq promiscuous{};
            promiscuous.mr_ifindex = static_cast<int>(index);
            promiscuous.mr_type = PACKET_MR_PROMISC;
            const int on = 1;
            if (::bind(packet_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
                ::setsockopt(packet_fd_, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &promiscuous,
                             sizeof(promiscuous)) != 0 ||
                ::setsockopt(packet_fd_, SOL_PACKET, PACKET_AUXDATA, &on, sizeof(on)) != 0) {
                failure = system_error("packet socket on " + options.wire_interface);
                return;
            }
            // Room for bursts between two wake-ups of the reader (best effort: the system may cap it).
            const int room = 4 << 20;
            if (::setsockopt(packet_fd_, SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof(room)) != 0) {
                ::setsockopt(packet_fd_, SOL_SOCKET, SO_RCVBUF, &room, sizeof(room));
            }
        },
        &failure);
    if (!entered || !failure.empty()) {
        close_fd(tap_fd_);
        close_fd(packet_fd_);
        if (error) {
            *error = failure;
        }
        return false;
    }
    return true;
}

void TapAdapter::detach() {
    if (detached_.exchange(true)) {
        return;
    }
    if (stop_fd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_fd_, &one, sizeof(one));
    }
    if (reader_.joinable()) {
        // The last reference may be dropped by the reader itself, which cannot join itself.
        reader_.get_id() == std::this_thread::get_id() ? reader_.detach() : reader_.join();
    }
    if (const auto driver = driver_.lock(); driver && handle_ != 0) {
        driver->remove_adapter(handle_);
    }
    std::unique_lock lock(fds_mutex_);
    close_fd(tap_fd_);
    close_fd(packet_fd_);
    close_fd(stop_fd_);
}

void TapAdapter::read_loop() {
    std::array<pollfd, 3> fds{pollfd{tap_fd_, POLLIN, 0}, pollfd{packet_fd_, POLLIN, 0},
                              pollfd{stop_fd_, POLLIN, 0}};
    while (true) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[2].revents != 0) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            read_stack_frames();
        }
        if (fds[1].revents & POLLIN) {
            read_wire_frames();
        }
        if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLHUP | POLLNVAL)) {
            return;
        }
    }
}

void TapAdapter::read_stack_frames() {
    std::array<std::span<const std::uint8_t>, ReadBatch> frames;
    std::size_t count = 0;
    // A TAP device gives one frame per read; what is waiting is taken in one wake-up.
    while (count < ReadBatch) {
        std::uint8_t* buffer = read_buffers_.data() + count * ReadSize;
        const ssize_t length = ::read(tap_fd_, buffer, ReadSize);
        if (length <= 0) {
            break;  // EAGAIN: nothing more waits
        }
        frames[count++] = std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(length));
    }
    const auto driver = driver_.lock();
    if (count != 0 && driver) {
        driver->from_stack(handle_, std::span(frames.data(), count));
    }
}

void TapAdapter::read_wire_frames() {
    std::array<mmsghdr, ReadBatch> messages{};
    std::array<iovec, ReadBatch> vectors{};
    std::array<sockaddr_ll, ReadBatch> sources{};
    constexpr std::size_t ControlSize = CMSG_SPACE(sizeof(tpacket_auxdata));
    alignas(cmsghdr) std::array<char, ReadBatch * ControlSize> control{};
    for (std::size_t i = 0; i < ReadBatch; ++i) {
        vectors[i] = {read_buffers_.data() + i * ReadSize, ReadSize};
        msghdr& message = messages[i].msg_hdr;
        message.msg_name = &sources[i];
        message.msg_namelen = sizeof(sources[i]);
        message.msg_iov = &vectors[i];
        message.msg_iovlen = 1;
        message.msg_control = control.data() + i * ControlSize;
        message.msg_controllen = ControlSize;
    }
    const int received = ::recvmmsg(packet_fd_, messages.data(), ReadBatch, MSG_DONTWAIT, nullptr);
    std::array<std::span<const std::uint8_t>, ReadBatch> frames;
    std::size_t count = 0;
    for (int i = 0; i < received; ++i) {
        msghdr& message = messages[static_cast<std::size_t>(i)].msg_hdr;
        const std::size_t length = messages[static_cast<std::size_t>(i)].msg_len;
        auto* frame = static_cast<std::uint8_t*>(vectors[static_cast<std::size_t>(i)].iov_base);
        // What this socket itself sent comes back marked outgoing.
        if (length == 0 || sources[static_cast<std::size_t>(i)].sll_pkttype == PACKET_OUTGOING) {
            continue;
        }
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_PACKET && header->cmsg_type == PACKET_AUXDATA) {
                tpacket_auxdata aux;
                std::memcpy(&aux, CMSG_DATA(header), sizeof(aux));
                if (aux.tp_status & TP_STATUS_CSUMNOTREADY) {
                    complete_checksum(frame, length);
                }
            }
        }
        frames[count++] = std::span<const std::uint8_t>(frame, length);
    }
    const auto driver = driver_.lock();
    if (count != 0 && driver) {
        driver->from_wire(handle_, std::span(frames.data(), count));
    }
}

void TapAdapter::transmit(std::span<const std::uint8_t> frame) {
    std::shared_lock lock(fds_mutex_);
    if (packet_fd_ >= 0) {
        [[maybe_unused]] const auto sent = ::send(packet_fd_, frame.data(), frame.size(), 0);
    }
}

void TapAdapter::transmit_batch(std::span<const std::span<const std::uint8_t>> frames) {
    std::shared_lock lock(fds_mutex_);
    if (packet_fd_ < 0) {
        return;
    }
    std::array<mmsghdr, ReadBatch> messages{};
    std::array<iovec, ReadBatch> vectors{};
    for (std::size_t start = 0; start < frames.size(); start += ReadBatch) {
        const std::size_t count = std::min(ReadBatch, frames.size() - start);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& frame = frames[start + i];
            vectors[i] = {const_cast<std::uint8_t*>(frame.data()), frame.size()};
            messages[i].msg_hdr = msghdr{};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        // A frame the socket refuses is lost as on a wire; the rest still go.
        for (std::size_t sent = 0; sent < count;) {
            const int done =
                ::sendmmsg(packet_fd_, messages.data() + sent, static_cast<unsigned>(count - sent), 0);
            sent += done > 0 ? static_cast<std::size_t>(done) : 1;
        }
    }
}

void TapAdapter::indicate(std::span<const std::uint8_t> frame) {
    std::shared_lock lock(fds_mutex_);
    if (tap_fd_ >= 0) {
        [[maybe_unused]] const auto written = ::write(tap_fd_, frame.data(), frame.size());
    }
}

}  // namespace ndisapi
