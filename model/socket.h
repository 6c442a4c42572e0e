#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/types.h"

namespace libmorvane {
class BridgePool;
}
struct BridgeServer;
class RTT_SamplesGenerator;

// The application's record of one relay socket of a connection's bridge pool.
// Made on the GUI thread from the library's start-up information and shared with
// the models and the reports; the statistics are written on the GUI thread only.
struct Socket {
    // Copies the start-up values; the statistics start empty and the socket open.
    static std::shared_ptr<Socket> fromStartupInfo(const libmorvane::BridgePoolSocketStartupInfo& info);

    std::weak_ptr<libmorvane::BridgePoolSocket> librarySocket;  // also the key of the application's table
    std::shared_ptr<libmorvane::BridgePool> bridgePool;         // its id is the owning connection's id

    std::uint32_t protocol = 0;  // 1 ICMP, 2 TCP, 4 UDP
    std::uint8_t ipVersion = 4;
    std::array<std::uint8_t, 16> route{};  // first bridge id, second bridge id (0: one bridge), interface id
    std::uint64_t createdAt = 0;           // the library's steady-clock milliseconds

    bool closed = false;
    std::shared_ptr<const BridgeServer>
        bridgeServer;                              // filled from the network map by the connection details
    RTT_SamplesGenerator* rttGenerator = nullptr;  // owned by the application object

    std::int32_t rttMin = INT_MAX;
    std::int32_t rttMax = INT_MIN;
    std::int64_t rttCount = 0;
    std::int64_t rttSum = 0;  // 64-bit: a long-lived route's samples would overflow 32 bits
    std::optional<std::int32_t> lastRtt;

    // The pool's number, which is the owning connection's id; 0 without a pool.
    std::uint32_t connectionId() const;
    libmorvane::BridgeServerID firstBridge() const;
    libmorvane::BridgeServerID secondBridge() const;

    // Folds one measured round trip into the statistics.
    void addRtt(libmorvane::Ping rtt);
    // Mean of the samples; none without samples.
    std::optional<double> meanRtt() const;
    // |last - mean| with the mean truncated toward zero; 0 without a last sample or samples.
    std::int32_t jitter() const;
};
