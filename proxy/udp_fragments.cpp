#include "proxy/udp_fragments.h"

#include <boost/container_hash/hash.hpp>
#include <cstring>

#include "proxy/packet_headers.h"

FragmentKey FragmentKey::of(const Ipv4Header& ip) {
    FragmentKey key;
    std::memcpy(key.source.data(), ip.source(), 4);
    std::memcpy(key.destination.data(), ip.destination(), 4);
    key.protocol = ip.protocol();
    key.identification = ip.identification();
    return key;
}

std::size_t std::hash<FragmentKey>::operator()(const FragmentKey& key) const noexcept {
    std::size_t seed = 0;
    boost::hash_combine(seed, boost::hash_range(key.source.begin(), key.source.end()));
    boost::hash_combine(seed, boost::hash_range(key.destination.begin(), key.destination.end()));
    boost::hash_combine(seed, key.protocol);
    boost::hash_combine(seed, key.identification);
    return seed;
}

void UdpFragmentGroup::reset(const UdpHeader& udp, std::optional<ConnectionInfo> first_connection) {
    source_port = udp.source_port_network();
    destination_port = udp.destination_port_network();
    has_first = true;
    frames.clear();
    datagram.clear();
    datagram.reserve(udp.length());
    connection = std::move(first_connection);
}

bool UdpFragmentGroup::add(const INTERMEDIATE_BUFFER& buffer, const Ipv4Header& ip, std::size_t ip_present) {
    const std::size_t header = ip.header_length();
    const std::size_t payload = ip.payload_length(ip_present);
    const std::size_t offset = ip.fragment_offset_bytes();
    if (offset + payload > MaxDatagram) {
        return false;
    }
    if (datagram.size() < offset + payload) {
        datagram.resize(offset + payload);
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(&ip) + header;
    std::memcpy(datagram.data() + offset, from, payload);
    frames.push_back(std::make_unique<INTERMEDIATE_BUFFER>(buffer));
    return true;
}

std::size_t UdpFragmentGroup::udp_length() const {
    if (!has_first || datagram.size() < UdpHeader::Size) {
        return 0;
    }
    const std::size_t stated = (static_cast<std::size_t>(datagram[4]) << 8) | datagram[5];
    return stated >= UdpHeader::Size && stated <= datagram.size() ? stated : datagram.size();
}

const ConnectionInfo* FragmentOwnerTable::find(const FragmentKey& key) const {
    const auto it = owners_.find(key);
    return it == owners_.end() ? nullptr : &it->second;
}
