#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct ConnectionInfo;

// Lets an object look at the UDP datagrams that the packet path intercepts.
class UdpPacketFilter {
public:
    // What the packet path does with the datagram; no verdict means no opinion.
    enum Verdict : std::int32_t { pass = 0, drop = 1, modified = 3, replaced = 4 };

    virtual ~UdpPacketFilter() = default;
    // An outbound datagram of the connection; the base has no opinion.
    virtual std::optional<Verdict> filter_outbound_packet(const ConnectionInfo& connection,
                                                          std::span<std::uint8_t> payload);
    // An inbound datagram of the connection; the base has no opinion.
    virtual std::optional<Verdict> filter_inbound_packet(const ConnectionInfo& connection,
                                                         std::span<std::uint8_t> payload);
};
