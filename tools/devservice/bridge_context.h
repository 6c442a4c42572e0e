#pragma once

#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <memory>
#include <random>

#include "tools/devservice/bridge_types.h"
#include "tools/devservice/greeting_check.h"
#include "tools/devservice/pending_greetings.h"
#include "tools/devservice/session_budget.h"

namespace devservice {

// What the TCP and UDP sides of one bridge share. Lives as long as the bridge network.
struct BridgeContext {
    // The payload of one TCP segment on a common path.
    static constexpr std::size_t kTcpSegment = 1460;

    BridgeContext(boost::asio::io_context& io_context, std::uint32_t id, const RelayKeyring& keyring,
                  const ServiceClock& clock, const BridgeLimits& limits, const BridgeDirectory& directory,
                  DescriptorBudget& descriptors, PendingGreetings& pending)
        : io_context(io_context),
          id(id),
          check(id, keyring, clock, limits),
          limits(limits),
          directory(directory),
          sessions(limits.max_sessions_per_key, descriptors),
          pending(pending),
          random(id) {}

    // Whether shaping drops this datagram.
    bool lose() {
        const auto permille = shaping.loss_permille.load(std::memory_order_relaxed);
        return permille > 0 && static_cast<std::int32_t>(random() % 1000) < permille;
    }
    // Of a chunk of a relayed TCP stream, the bytes before the first segment that shaping loses (all of
    // them when none is lost). A byte stream loses nothing for good: the rest arrives late.
    std::size_t tcp_bytes_before_loss(std::size_t size) {
        if (shaping.loss_permille.load(std::memory_order_relaxed) <= 0) {
            return size;
        }
        for (std::size_t offset = 0; offset < size; offset += kTcpSegment) {
            if (lose()) {
                return offset;
            }
        }
        return size;
    }
    std::chrono::milliseconds latency() const {
        return std::chrono::milliseconds(shaping.latency_ms.load(std::memory_order_relaxed));
    }

    boost::asio::io_context& io_context;
    const std::uint32_t id;
    GreetingCheck check;
    const BridgeLimits& limits;
    const BridgeDirectory& directory;
    SessionTally sessions;
    PendingGreetings& pending;
    BridgeShaping shaping;
    std::minstd_rand random;
    std::size_t tcp_sessions = 0;
};

}  // namespace devservice
