// What the socket-filter kit reads from its queue of new flows' first packets: one read of the
// queue's netlink socket, split into messages, each packet's attributes and then the IPv4 or
// IPv6 header and ports of what the kernel copied of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/nfapi/new_flow_queue.h"

namespace {

std::size_t touched = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A read lands in a buffer of the kit's own, aligned as netlink messages are.
    std::vector<std::uint32_t> aligned((size + 3) / 4);
    auto* buffer = reinterpret_cast<unsigned char*>(aligned.data());
    std::copy(data, data + size, buffer);
    nfapi::capture::for_each_queued_packet(buffer, size, [](const nfapi::capture::QueuedPacket& packet) {
        touched += packet.id;
        if (packet.payload == nullptr) {
            return;
        }
        if (const auto flow = nfapi::capture::parse_first_packet(packet.payload, packet.length)) {
            touched += static_cast<std::size_t>(flow->protocol) + flow->local.port() + flow->remote.port();
            for (const auto byte : flow->local.address_bytes()) {
                touched += byte;
            }
        }
    });
    return 0;
}
