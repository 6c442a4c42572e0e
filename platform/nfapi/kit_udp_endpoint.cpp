#include "platform/nfapi/kit_udp_endpoint.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace nfapi::detail {

namespace {

bool same_remote(const NF_UDP_REMOTE_ADDR_RULE& rule, const SocketAddress& remote) {
    if (rule.port != remote.port()) {
        return false;
    }
    const auto bytes = remote.address_bytes();
    if (remote.is_v4()) {
        std::uint32_t network;
        std::memcpy(&network, bytes.data(), 4);
        std::uint32_t stored;  // the rule holds the IPv4 address in host order
        std::memcpy(&stored, rule.address, 4);
        return stored == ntohl(network);
    }
    return std::memcmp(rule.address, bytes.data(), 16) == 0;
}

}  // namespace

void KitUdpEndpoint::set_filtering(bool enabled) {
    std::lock_guard lock(filter_mutex_);
    filtering_ = enabled;
    if (enabled) {
        offloads_.clear();
    }
}

bool KitUdpEndpoint::filtering() const {
    std::lock_guard lock(filter_mutex_);
    return filtering_;
}

void KitUdpEndpoint::add_offload(const NF_UDP_REMOTE_ADDR_RULE& rule) {
    std::lock_guard lock(filter_mutex_);
    offloads_.push_back(rule);
}

std::size_t KitUdpEndpoint::offload_count() const {
    std::lock_guard lock(filter_mutex_);
    return offloads_.size();
}

bool KitUdpEndpoint::filtering_for(const SocketAddress& remote) const {
    std::lock_guard lock(filter_mutex_);
    return filtering_ &&
           std::none_of(offloads_.begin(), offloads_.end(),
                        [&](const NF_UDP_REMOTE_ADDR_RULE& rule) { return same_remote(rule, remote); });
}

void show_datagram(NF_EventHandler& handler, ENDPOINT_ID id, bool outbound, const SocketAddress& remote,
                   std::vector<char>& data) {
    unsigned char record[NF_MAX_ADDRESS_LENGTH];
    remote.to_record(record);
    // The kit always allocates an options record, even one with no options.
    std::vector<unsigned char> options(sizeof(NF_UDP_OPTIONS), 0);
    auto* udp_options = reinterpret_cast<NF_UDP_OPTIONS*>(options.data());
    const int size = static_cast<int>(data.size());
    if (outbound) {
        handler.udpSend(id, record, data.data(), size, udp_options);
    } else {
        handler.udpReceive(id, record, data.data(), size, udp_options);
    }
}

}  // namespace nfapi::detail
