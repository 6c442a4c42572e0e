#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

// Opaque value that the library hands back to the start-time callbacks unchanged.
using MORVANE_USER_DATA = void*;
// One continent bit (see libmorvane::continent), 0 for none.
using MORVANE_CONTINENT = std::uint8_t;
// An HTTP status code as the web service answered it.
using MORVANE_HTTP_CODE = int;

namespace libmorvane {

using FinalServerID = std::uint32_t;
using BridgeServerID = std::uint32_t;
using CommunityServerID = std::uint32_t;
using NetworkInterfaceID = std::uint32_t;
using IpGroupID = std::uint32_t;
// A round-trip time in milliseconds.
using Ping = std::uint16_t;

// An application as the library knows it: its own id, or a community server's id.
struct AppID {
    std::int32_t id = 0;
    bool is_community_server = false;
    friend bool operator==(const AppID&, const AppID&) = default;
};

namespace continent {
inline constexpr MORVANE_CONTINENT none = 0;
inline constexpr MORVANE_CONTINENT north_america = 1;
inline constexpr MORVANE_CONTINENT south_america = 2;
inline constexpr MORVANE_CONTINENT europe = 4;
inline constexpr MORVANE_CONTINENT asia = 8;
inline constexpr MORVANE_CONTINENT africa = 16;
inline constexpr MORVANE_CONTINENT oceania = 32;

// The bit of a service name such as "CONTINENT_EUROPE" (exact match), none for anything else.
MORVANE_CONTINENT from_service_name(std::string_view name);
// The bit of a two-letter code such as "EU" (exact match), none for anything else.
MORVANE_CONTINENT from_code(std::string_view code);
}  // namespace continent

// A continent filter: flag i stands for the continent bit 1 << i (North America
// first, Oceania last). All flags clear means no filter.
struct Continents {
    std::array<bool, 6> flags{};

    bool any() const;
    bool has(MORVANE_CONTINENT bit) const;
    void set(MORVANE_CONTINENT bits);
    Continents& operator|=(const Continents& other);
    friend bool operator==(const Continents&, const Continents&) = default;
};

// Protocol that pings the relay servers: the user's choice and the service's.
struct UpperPingProtocols {
    enum Code : std::uint8_t { automatic = 0, icmp = 1, tcp = 2, udp = 3, tcp_udp = 4 };
    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;
};

// IP versions of those pings: the user's choice and the service's.
struct LowerPingProtocols {
    enum Code : std::uint8_t { automatic = 0, ipv4 = 1, ipv4_and_ipv6 = 2 };
    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;
};

// The service's ping rule; every member may be absent.
struct PingRule {
    std::optional<bool> useIcmp;
    std::optional<bool> useTcp;
    std::optional<bool> useUdp;
    std::optional<bool> useIpv4;
    std::optional<bool> useIpv6;
    std::optional<bool> pingOnlyBridgesInFsContinent;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;
};

// Restricts the background route pings to the continents that enabled
// applications use: the switch first, then one use count per continent.
struct BackgroundPingSmartOptimizationFilter {
    std::atomic<bool> enabled{false};
    std::array<std::atomic<std::uint64_t>, 6> continent_counters{};
};

}  // namespace libmorvane
