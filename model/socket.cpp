#include "model/socket.h"

#include <cmath>
#include <cstdlib>

#include "platform/libmorvane/bridge_pool.h"

std::shared_ptr<Socket> Socket::fromStartupInfo(const libmorvane::BridgePoolSocketStartupInfo& info) {
    auto socket = std::make_shared<Socket>();
    socket->librarySocket = info.socket;
    socket->bridgePool = info.pool;
    socket->protocol = info.protocol;
    socket->ipVersion = info.ip_version;
    socket->route = info.route;
    socket->createdAt = info.created_at_ms;
    return socket;
}

std::uint32_t Socket::connectionId() const {
    return bridgePool ? bridgePool->id() : 0;
}

// The library owns the layout of the route block.
static libmorvane::BridgePoolSocketStartupInfo routeOnly(const std::array<std::uint8_t, 16>& route) {
    libmorvane::BridgePoolSocketStartupInfo info;
    info.route = route;
    return info;
}

libmorvane::BridgeServerID Socket::firstBridge() const {
    return routeOnly(route).first_bridge();
}

libmorvane::BridgeServerID Socket::secondBridge() const {
    return routeOnly(route).second_bridge();
}

void Socket::addRtt(libmorvane::Ping rtt) {
    const std::int32_t value = rtt;
    lastRtt = value;
    if (value < rttMin)
        rttMin = value;
    if (value > rttMax)
        rttMax = value;
    ++rttCount;
    rttSum += value;
}

std::optional<double> Socket::meanRtt() const {
    if (rttCount <= 0)
        return std::nullopt;
    return static_cast<double>(rttSum) / static_cast<double>(rttCount);
}

std::int32_t Socket::jitter() const {
    const auto mean = meanRtt();
    if (!lastRtt || !mean)
        return 0;
    return std::abs(*lastRtt - static_cast<std::int32_t>(std::trunc(*mean)));
}
