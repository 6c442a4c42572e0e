#include "model/udp_packet_filter.h"

std::optional<UdpPacketFilter::Verdict> UdpPacketFilter::filter_outbound_packet(const ConnectionInfo&,
                                                                                std::span<std::uint8_t>) {
    return std::nullopt;
}

std::optional<UdpPacketFilter::Verdict> UdpPacketFilter::filter_inbound_packet(const ConnectionInfo&,
                                                                               std::span<std::uint8_t>) {
    return std::nullopt;
}
