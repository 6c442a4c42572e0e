#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <memory>
#include <random>

#include "tools/devservice/bridge_types.h"
#include "tools/devservice/greeting_check.h"

namespace devservice {

// What the TCP and UDP sides of one bridge share. Lives as long as the bridge network.
struct BridgeContext {
    BridgeContext(boost::asio::io_context& io_context, std::uint32_t id, const RelayKeyring& keyring,
                  const ServiceClock& clock, const BridgeLimits& limits, const BridgeDirectory& directory)
        : io_context(io_context),
          id(id),
          check(id, keyring, clock, limits),
          limits(limits),
          directory(directory),
          random(id) {}

    // Whether shaping drops this datagram.
    bool lose() {
        const auto permille = shaping.loss_permille.load(std::memory_order_relaxed);
        return permille > 0 && static_cast<std::int32_t>(random() % 1000) < permille;
    }
    std::chrono::milliseconds latency() const {
        return std::chrono::milliseconds(shaping.latency_ms.load(std::memory_order_relaxed));
    }

    boost::asio::io_context& io_context;
    const std::uint32_t id;
    GreetingCheck check;
    const BridgeLimits& limits;
    const BridgeDirectory& directory;
    BridgeShaping shaping;
    std::minstd_rand random;
    std::size_t tcp_sessions = 0;
};

}  // namespace devservice
