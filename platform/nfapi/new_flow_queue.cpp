#include "platform/nfapi/new_flow_queue.h"

#include <arpa/inet.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/nfapi/nfnetlink_request.h"

namespace nfapi::capture {

namespace {

// Enough for an IPv6 header, a few extension headers and the ports.
constexpr std::uint32_t copy_range = 128;

// One nfnetlink_queue request: every queue command and verdict names the queue.
class Request : public detail::NfnetlinkRequest {
public:
    Request(std::uint8_t type, std::uint16_t queue_number, std::uint32_t sequence, std::uint16_t flags)
        : NfnetlinkRequest(NFNL_SUBSYS_QUEUE, type, AF_UNSPEC, queue_number, sequence, flags) {}
};

constexpr std::uint16_t message_type(std::uint8_t type) {
    return static_cast<std::uint16_t>((NFNL_SUBSYS_QUEUE << 8) | type);
}

detail::SocketAddress address_of(bool v6, const unsigned char* address, const unsigned char* port) {
    if (v6) {
        sockaddr_in6 system{};
        system.sin6_family = AF_INET6;
        std::memcpy(&system.sin6_addr, address, 16);
        std::memcpy(&system.sin6_port, port, 2);
        return detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&system), sizeof(system));
    }
    sockaddr_in system{};
    system.sin_family = AF_INET;
    std::memcpy(&system.sin_addr, address, 4);
    std::memcpy(&system.sin_port, port, 2);
    return detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&system), sizeof(system));
}

// Where the transport header starts, and its protocol; nothing when the ports are not in this packet.
std::optional<std::size_t> transport_of_v6(const unsigned char* packet, std::size_t length, int* protocol) {
    int next = packet[6];
    std::size_t offset = 40;
    for (int headers = 0; headers < 8; ++headers) {
        if (next == IPPROTO_HOPOPTS || next == IPPROTO_ROUTING || next == IPPROTO_DSTOPTS) {
            if (offset + 2 > length) {
                return std::nullopt;
            }
            next = packet[offset];
            offset += (static_cast<std::size_t>(packet[offset + 1]) + 1) * 8;
        } else if (next == IPPROTO_FRAGMENT) {
            if (offset + 8 > length || (((packet[offset + 2] << 8) | packet[offset + 3]) & 0xfff8) != 0) {
                return std::nullopt;  // a later fragment carries no ports
            }
            next = packet[offset];
            offset += 8;
        } else {
            *protocol = next;
            return offset;
        }
    }
    return std::nullopt;
}

}  // namespace

struct Verdicts {
    int socket = -1;
    std::uint16_t queue_number = 0;
    std::uint32_t capture_mark = 0;
    std::uint32_t pass_mark = 0;

    ~Verdicts() {
        if (socket >= 0) {
            ::close(socket);
        }
    }
    // Accepts the packet with the mark of the decision.
    void send(std::uint32_t packet_id, bool capture) const {
        Request verdict(NFQNL_MSG_VERDICT, queue_number, 0, 0);
        verdict.attribute(NFQA_VERDICT_HDR, nfqnl_msg_verdict_hdr{htonl(NF_ACCEPT), htonl(packet_id)});
        verdict.attribute(NFQA_MARK, htonl(capture ? capture_mark : pass_mark));
        verdict.send_on(socket);
    }
};

HeldPacket::HeldPacket(std::shared_ptr<Verdicts> verdicts, std::uint32_t packet_id)
    : verdicts_(std::move(verdicts)), packet_id_(packet_id) {}

void HeldPacket::answer(bool capture) const {
    if (verdicts_) {
        verdicts_->send(packet_id_, capture);
    }
}

std::optional<NewFlow> parse_first_packet(const unsigned char* packet, std::size_t length) {
    if (length < 1) {
        return std::nullopt;
    }
    const bool v6 = (packet[0] >> 4) == 6;
    int protocol = 0;
    std::optional<std::size_t> transport;
    if (v6 && length >= 40) {
        transport = transport_of_v6(packet, length, &protocol);
    } else if ((packet[0] >> 4) == 4 && length >= 20) {
        const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
        const bool later_fragment = (((packet[6] << 8) | packet[7]) & 0x1fff) != 0;
        if (header >= 20 && !later_fragment) {
            protocol = packet[9];
            transport = header;
        }
    }
    if (!transport || (protocol != IPPROTO_TCP && protocol != IPPROTO_UDP) || *transport + 4 > length) {
        return std::nullopt;
    }
    const unsigned char* ports = packet + *transport;
    const unsigned char* source = packet + (v6 ? 8 : 12);
    const unsigned char* destination = packet + (v6 ? 24 : 16);
    return NewFlow{protocol, address_of(v6, source, ports), address_of(v6, destination, ports + 2)};
}

namespace {

constexpr std::size_t receive_size = 65536;

// One message's packet, when it is one.
std::optional<QueuedPacket> packet_of(const nlmsghdr* header) {
    if (header->nlmsg_type != message_type(NFQNL_MSG_PACKET)) {
        return std::nullopt;
    }
    const auto* message = reinterpret_cast<const unsigned char*>(header);
    const std::size_t length = header->nlmsg_len;
    std::optional<std::uint32_t> packet_id;
    QueuedPacket packet;
    std::size_t offset = NLMSG_SPACE(sizeof(nfgenmsg));
    while (offset + NLA_HDRLEN <= length) {
        nlattr attribute;
        std::memcpy(&attribute, message + offset, sizeof(attribute));
        if (attribute.nla_len < NLA_HDRLEN || offset + attribute.nla_len > length) {
            break;
        }
        const unsigned char* value = message + offset + NLA_HDRLEN;
        const std::size_t value_length = attribute.nla_len - NLA_HDRLEN;
        const int type = attribute.nla_type & NLA_TYPE_MASK;
        if (type == NFQA_PACKET_HDR && value_length >= sizeof(nfqnl_msg_packet_hdr)) {
            nfqnl_msg_packet_hdr header_value;
            std::memcpy(&header_value, value, sizeof(header_value));
            packet_id = ntohl(header_value.packet_id);
        } else if (type == NFQA_PAYLOAD) {
            packet.payload = value;
            packet.length = value_length;
        }
        offset += NLA_ALIGN(attribute.nla_len);
    }
    if (!packet_id) {
        return std::nullopt;
    }
    packet.id = *packet_id;
    return packet;
}

}  // namespace

std::unique_ptr<NewFlowQueue> NewFlowQueue::open(std::uint16_t queue_number, std::uint32_t capture_mark,
                                                 std::uint32_t pass_mark, Decide decide, std::string* error) {
    std::unique_ptr<NewFlowQueue> queue(new NewFlowQueue);
    auto verdicts = std::make_shared<Verdicts>();
    verdicts->queue_number = queue_number;
    verdicts->capture_mark = capture_mark;
    verdicts->pass_mark = pass_mark;
    verdicts->socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_NETFILTER);
    queue->verdicts_ = verdicts;
    const int socket = verdicts->socket;
    queue->decide_ = std::move(decide);
    queue->wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    sockaddr_nl own{};
    own.nl_family = AF_NETLINK;
    if (socket < 0 || queue->wake_ < 0 ||
        ::bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof(own)) != 0) {
        *error = std::string("cannot open the netfilter queue socket: ") + std::strerror(errno);
        return nullptr;
    }
    // A full socket buffer is the kernel's to handle (fail-open), not an error on every read.
    const int on = 1;
    ::setsockopt(socket, SOL_NETLINK, NETLINK_NO_ENOBUFS, &on, sizeof(on));

    // Since Linux 3.8 a queue is bound once for every family: the per-family commands do nothing.
    Request bind(NFQNL_MSG_CONFIG, queue_number, 1, NLM_F_ACK);
    bind.attribute(NFQA_CFG_CMD, nfqnl_msg_config_cmd{NFQNL_CFG_CMD_BIND, 0, 0});
    bind.attribute(NFQA_CFG_PARAMS, nfqnl_msg_config_params{htonl(copy_range), NFQNL_COPY_PACKET});
    // GSO: a large first datagram is shown once, not once a segment.
    const std::uint32_t flags = htonl(NFQA_CFG_F_FAIL_OPEN | NFQA_CFG_F_GSO);
    bind.attribute(NFQA_CFG_FLAGS, flags);
    bind.attribute(NFQA_CFG_MASK, flags);
    if (!bind.send_on(socket)) {
        *error = std::string("cannot bind netfilter queue: ") + std::strerror(errno);
        return nullptr;
    }
    NewFlowQueue* self = queue.get();
    // Packets that come before the answer are answered on the way: the queue is bound then.
    const int failure =
        detail::await_netlink_ack(socket, 1, std::chrono::seconds(5), [self](const nlmsghdr* message) {
            if (const auto packet = packet_of(message)) {
                self->answer(*packet);
            }
        });
    if (failure != 0) {
        *error =
            "cannot bind netfilter queue " + std::to_string(queue_number) + ": " + std::strerror(failure);
        return nullptr;
    }
    queue->thread_ = std::thread([self] { self->run(); });
    return queue;
}

NewFlowQueue::~NewFlowQueue() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
        thread_.join();
    }
    if (verdicts_ && verdicts_->socket >= 0) {
        Request unbind(NFQNL_MSG_CONFIG, verdicts_->queue_number, 2, 0);
        unbind.attribute(NFQA_CFG_CMD, nfqnl_msg_config_cmd{NFQNL_CFG_CMD_UNBIND, 0, 0});
        unbind.send_on(verdicts_->socket);
    }
    if (wake_ >= 0) {
        ::close(wake_);
    }
}

void NewFlowQueue::run() {
    std::vector<unsigned char> buffer(receive_size);
    bool stopping = false;
    for (;;) {
        pollfd ready[2] = {{verdicts_->socket, POLLIN, 0}, {wake_, POLLIN, 0}};
        // Once stopping, what is still queued is answered at once (no decision) rather than
        // dropped with the binding.
        if (::poll(ready, 2, stopping ? 0 : -1) < 0 && errno != EINTR) {
            return;
        }
        if (ready[1].revents != 0) {
            stopping = true;
            decide_ = nullptr;
        }
        if (ready[0].revents == 0) {
            if (stopping) {
                return;
            }
            continue;
        }
        const ssize_t received = ::recv(verdicts_->socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received <= 0) {
            continue;
        }
        for_each_queued_packet(buffer.data(), static_cast<std::size_t>(received),
                               [this](const QueuedPacket& packet) { answer(packet); });
    }
}

void for_each_queued_packet(const unsigned char* buffer, std::size_t length,
                            const std::function<void(const QueuedPacket&)>& on_packet) {
    detail::for_each_netlink_message(buffer, length, [&](const nlmsghdr* message) {
        if (const auto packet = packet_of(message)) {
            on_packet(*packet);
        }
    });
}

void NewFlowQueue::answer(const QueuedPacket& packet) {
    std::optional<bool> capture = false;
    if (packet.payload != nullptr && decide_) {
        if (const std::optional<NewFlow> flow = parse_first_packet(packet.payload, packet.length)) {
            try {
                capture = decide_(*flow, HeldPacket(verdicts_, packet.id));
            } catch (...) {
                capture = false;  // a failing decision leaves the flow alone
            }
        }
    }
    if (capture) {
        verdicts_->send(packet.id, *capture);
    }
}

}  // namespace nfapi::capture
