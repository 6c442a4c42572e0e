#pragma once

#include <cstddef>
#include <cstdint>

// The records the packet-filter kit shares with its callers. Frame buffers
// and requests are handed over by pointer, so their layouts are fixed byte for
// byte; the static asserts below hold them.

namespace ndisapi {

// 0 names no adapter; in a filter row it means every adapter.
using AdapterHandle = std::uint64_t;

constexpr std::size_t MaxFrameSize = 1514;  // Ethernet header and a 1500-byte IP packet
constexpr std::size_t MaxAdapters = 32;
constexpr std::size_t MaxAdapterNameSize = 256;

// Frame buffer device flags: which way the frame was going when the driver took it.
constexpr std::uint32_t DeviceFlagOutbound = 1;  // the protocol stack was sending it
constexpr std::uint32_t DeviceFlagInbound = 2;   // it was arriving from the network

// Adapter modes: frames of a tunnelled direction go through the filter table.
constexpr std::uint32_t ModeNormal = 0;
constexpr std::uint32_t ModeTunnelOutbound = 1;
constexpr std::uint32_t ModeTunnelInbound = 2;

// Filter rows.
constexpr std::uint32_t FilterDirectionOutbound = 1;
constexpr std::uint32_t FilterDirectionInbound = 2;
constexpr std::uint32_t FilterActionPass = 1;  // the frame goes on without reaching the program
constexpr std::uint32_t FilterActionDivert =
    5;  // the frame is queued for the program, which alone sends it on
constexpr std::uint32_t FilterNetworkLayerValid = 2;
constexpr std::uint32_t FilterTransportLayerValid = 4;
constexpr std::uint32_t NetworkSelectorIpv4 = 4;
constexpr std::uint32_t NetworkSelectorIpv6 = 6;
constexpr std::uint32_t NetworkSourceValid = 1;
constexpr std::uint32_t NetworkDestinationValid = 2;
constexpr std::uint32_t NetworkProtocolValid = 4;
constexpr std::uint32_t AddressTypeSubnet = 1;
constexpr std::uint32_t TransportSelectorTcpUdp = 1;
constexpr std::uint32_t TransportSourcePortValid = 1;
constexpr std::uint32_t TransportDestinationPortValid = 2;

// A subnet condition: address and mask, IPv4 in the first 4 bytes, network order.
struct AddressCondition {
    std::uint32_t type;
    std::uint8_t address[16];
    std::uint8_t mask[16];
};

struct NetworkCondition {
    std::uint32_t selector;      // NetworkSelectorIpv4 or NetworkSelectorIpv6
    std::uint32_t valid_fields;  // Network*Valid bits
    AddressCondition source;
    AddressCondition destination;
    std::uint8_t protocol;
    std::uint8_t reserved[3];
};

// Ports in host order, both ends included.
struct PortRange {
    std::uint16_t first;
    std::uint16_t last;
};

struct TransportCondition {
    std::uint32_t selector;      // TransportSelectorTcpUdp
    std::uint32_t valid_fields;  // Transport*Valid bits
    PortRange source_port;
    PortRange destination_port;
    std::uint8_t reserved[4];
};

}  // namespace ndisapi

#pragma pack(push, 1)

// One captured frame as the driver hands it over and takes it back.
struct INTERMEDIATE_BUFFER {
    std::uint8_t reserved_head[16];
    std::uint32_t device_flags;  // ndisapi::DeviceFlagOutbound or DeviceFlagInbound
    std::uint32_t length;        // bytes of frame in use
    std::uint8_t reserved[28];
    std::uint8_t frame[ndisapi::MaxFrameSize];  // destination MAC, source MAC, EtherType, payload
};

#pragma pack(pop)

// One frame to send on one adapter.
struct ETH_REQUEST {
    ndisapi::AdapterHandle adapter_handle;
    INTERMEDIATE_BUFFER* buffer;
};

// A batch of frames of one adapter. Allocate it through ndisapi::EthMRequestBuffer:
// packets holds packet_count pointers.
struct ETH_M_REQUEST {
    ndisapi::AdapterHandle adapter_handle;
    std::uint32_t packet_count;
    std::uint32_t packets_done;
    INTERMEDIATE_BUFFER* packets[];
};

// One row of the filter table; the first row that matches a frame decides.
struct STATIC_FILTER {
    ndisapi::AdapterHandle adapter_handle;  // 0: every adapter
    std::uint32_t direction_flags;          // FilterDirection* bits
    std::uint32_t action;                   // FilterAction*
    std::uint32_t valid_fields;             // Filter*LayerValid bits; 0 matches every frame
    std::uint32_t last_reset;
    std::uint64_t packets_in;
    std::uint64_t bytes_in;
    std::uint64_t packets_out;
    std::uint64_t bytes_out;
    ndisapi::NetworkCondition network;
    ndisapi::TransportCondition transport;
    std::uint8_t reserved[24];
};

// The filter table. Allocate it through ndisapi::FilterTableBuffer: rows holds row_count rows.
struct STATIC_FILTER_TABLE {
    std::uint32_t row_count;
    std::uint32_t padding;
    STATIC_FILTER rows[];
};

// The TCP/IP-bound adapters as the driver lists them.
struct TCP_AdapterList {
    std::uint32_t adapter_count;
    char names[ndisapi::MaxAdapters][ndisapi::MaxAdapterNameSize];
    ndisapi::AdapterHandle handles[ndisapi::MaxAdapters];
    std::uint32_t mediums[ndisapi::MaxAdapters];  // 0: Ethernet
    std::uint8_t hardware_addresses[ndisapi::MaxAdapters][6];
    std::uint16_t mtus[ndisapi::MaxAdapters];
};

static_assert(sizeof(INTERMEDIATE_BUFFER) == 1566);
static_assert(offsetof(INTERMEDIATE_BUFFER, device_flags) == 16);
static_assert(offsetof(INTERMEDIATE_BUFFER, length) == 20);
static_assert(offsetof(INTERMEDIATE_BUFFER, frame) == 52);
static_assert(sizeof(ETH_M_REQUEST) == 16);
static_assert(sizeof(STATIC_FILTER) == 184);
static_assert(sizeof(STATIC_FILTER_TABLE) == 8);
