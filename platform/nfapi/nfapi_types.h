#pragma once

#include <cstddef>
#include <cstdint>

// The records of the connection-level packet-filter kit. Socket addresses are
// the system's sockaddr_in / sockaddr_in6 in a 28-byte field, read by the
// record's ip_family (2: IPv4, 23: IPv6); ports and addresses in network order.

namespace nfapi {

using ENDPOINT_ID = std::uint64_t;

enum NF_STATUS : int {
    NF_STATUS_SUCCESS = 0,
    NF_STATUS_FAIL = -1,
    NF_STATUS_INVALID_ENDPOINT_ID = -2,
    NF_STATUS_NOT_INITIALIZED = -3,
    NF_STATUS_IO_ERROR = -4,
    NF_STATUS_REBOOT_REQUIRED = -5,
};

constexpr std::uint16_t IpFamilyV4 = 2;
constexpr std::uint16_t IpFamilyV6 = 23;

constexpr std::size_t NF_MAX_ADDRESS_LENGTH = 28;
constexpr std::size_t NF_MAX_IP_ADDRESS_LENGTH = 16;
constexpr std::size_t MaxProcessNameLength = 260;

// Directions of rules and connections.
constexpr std::int32_t DirectionAny = 0;
constexpr std::int32_t DirectionIn = 1;
constexpr std::int32_t DirectionOut = 2;
constexpr std::int32_t DirectionBoth = 3;

// Filtering flags of rules and connection records.
constexpr std::uint32_t NF_ALLOW = 0;
constexpr std::uint32_t NF_BLOCK = 1;                       // the connection or datagram is refused
constexpr std::uint32_t NF_FILTER = 2;                      // datagrams go through the handler
constexpr std::uint32_t NF_INDICATE_CONNECT_REQUESTS = 16;  // connects are offered to the handler first
constexpr std::uint32_t NF_FILTER_AS_IP_PACKETS = 128;      // packets are shown to the IP handler
constexpr std::uint32_t NF_READONLY = 256;                  // shown only, never held
constexpr std::uint32_t NF_CONTROL_FLOW = 0x200;            // the endpoint may be put under flow control

struct NF_TCP_CONN_INFO {
    std::uint32_t filteringFlag;
    std::uint32_t processId;
    std::int32_t direction;
    std::uint16_t ip_family;
    alignas(8) unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
    alignas(8) unsigned char remoteAddress[NF_MAX_ADDRESS_LENGTH];
};

struct NF_UDP_CONN_INFO {
    std::uint32_t processId;
    std::uint16_t ip_family;
    alignas(8) unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
};

struct NF_UDP_CONN_REQUEST {
    std::uint32_t filteringFlag;
    std::uint32_t processId;
    std::uint16_t ip_family;
    alignas(8) unsigned char localAddress[NF_MAX_ADDRESS_LENGTH];
    alignas(8) unsigned char remoteAddress[NF_MAX_ADDRESS_LENGTH];
};

// Per-datagram options; the kit always allocates optionsLength bytes of options
// behind the fixed part, so a copy of sizeof(NF_UDP_OPTIONS) + optionsLength bytes is safe.
struct NF_UDP_OPTIONS {
    std::uint32_t flags;
    std::int32_t optionsLength;
    unsigned char options[1];
};

struct NF_IP_PACKET_OPTIONS {
    std::uint16_t ip_family;
    std::uint32_t ipHeaderSize;
};

// One rule; zero fields match anything. The first matching rule decides.
struct NF_RULE_EX {
    std::int32_t protocol;    // 6 TCP, 17 UDP
    std::int32_t direction;   // Direction*
    std::uint16_t localPort;  // network order
    std::uint16_t remotePort;
    std::uint16_t ip_family;
    unsigned char remoteAddress[NF_MAX_IP_ADDRESS_LENGTH];  // the exact address (IPv4: first 4 bytes)
    std::uint32_t filteringFlag;
    wchar_t processName[MaxProcessNameLength];  // the executable's file name, any letter case
};

// Datagrams of one endpoint to this remote endpoint no longer reach the handler.
struct NF_UDP_REMOTE_ADDR_RULE {
    unsigned char address[NF_MAX_IP_ADDRESS_LENGTH];  // IPv4: host order in the first 4 bytes
    std::uint16_t port;                               // network order
    std::uint8_t flag;
};

// Limits in bytes per second; 0 is no limit.
struct NF_FLOWCTL_DATA {
    std::uint64_t inLimit;
    std::uint64_t outLimit;
};

// How a flow control is queued; the kit keeps the values as given.
struct NF_FCQUEUE_PARAMS {
    std::uint32_t parentHandle;  // the flow control it is linked beneath; 0: none
    std::uint32_t flags;
    std::uint32_t priority;
    std::uint32_t queueSize;
    std::uint32_t maxDelay;
    std::uint32_t reserved[2];
};

// Bytes through a flow control since it was made.
struct NF_FLOWCTL_STAT {
    std::uint64_t inBytes;
    std::uint64_t outBytes;
};

}  // namespace nfapi
