#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ndisapi/ndisapi_types.h"
#include "proxy/connection_info.h"

struct Ipv4Header;
struct UdpHeader;

// Fragments belong together when source, destination, protocol and
// identification agree; the identification alone is shared by unrelated hosts.
struct FragmentKey {
    std::array<std::uint8_t, 4> source{};
    std::array<std::uint8_t, 4> destination{};
    std::uint8_t protocol = 0;
    std::uint16_t identification = 0;  // host order

    static FragmentKey of(const Ipv4Header& ip);
    bool operator==(const FragmentKey&) const = default;
};

template <>
struct std::hash<FragmentKey> {
    std::size_t operator()(const FragmentKey& key) const noexcept;
};

// The fragments of one IPv4 UDP datagram held until its last fragment, kept
// both as the frames to send on and as the datagram they make together.
struct UdpFragmentGroup {
    // An IPv4 datagram never exceeds this; a group that would is broken.
    static constexpr std::size_t MaxDatagram = 65535;

    std::uint16_t source_port = 0;  // of the first fragment's UDP header, network order
    std::uint16_t destination_port = 0;
    bool has_first = false;
    std::vector<std::uint8_t> datagram;                        // the UDP header and payload, reassembled
    std::vector<std::unique_ptr<INTERMEDIATE_BUFFER>> frames;  // copies, in arrival order
    std::optional<ConnectionInfo> connection;                  // of an application's datagram

    // Starts the group afresh from a first fragment, forgetting anything held.
    void reset(const UdpHeader& udp, std::optional<ConnectionInfo> first_connection);
    // Keeps a copy of the frame and places its IP payload at its fragment offset;
    // false (nothing kept) when that would pass the largest datagram.
    bool add(const INTERMEDIATE_BUFFER& buffer, const Ipv4Header& ip, std::size_t ip_present);
    // The UDP length the first fragment states, bounded by what was reassembled; 0 without one.
    std::size_t udp_length() const;
};

// The fragment groups of both directions.
using UdpFragmentGroups = std::unordered_map<FragmentKey, UdpFragmentGroup>;

// The connection of each outbound UDP datagram whose first fragment was seen,
// so that its later fragments, which carry no ports, find their owner.
class FragmentOwnerTable {
public:
    // Replaces an older entry of the same key.
    void add(const FragmentKey& key, const ConnectionInfo& connection) { owners_[key] = connection; }
    const ConnectionInfo* find(const FragmentKey& key) const;
    void erase(const FragmentKey& key) { owners_.erase(key); }
    std::size_t size() const { return owners_.size(); }

private:
    std::unordered_map<FragmentKey, ConnectionInfo> owners_;
};
