#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/libmorvane/network_types.h"
#include "platform/libmorvane/world.h"

namespace libmorvane {
class NetworkMap;
}

namespace libmorvane::detail {

class BridgePinger;

// One run of network-map pings: every planned bridge over each IP version it
// has and through each interface, first and second passes, at most `streams` pings in flight. The lowest
// answer of each bridge and version goes into the map when the bridge is done.
class PingRun : public std::enable_shared_from_this<PingRun> {
public:
    struct Target {
        const BridgeEntry* bridge = nullptr;
        boost::asio::ip::udp::endpoint endpoint;
        bool ipv6 = false;
        NetworkInterfaceID interface = kDefaultInterface;
        std::shared_ptr<BridgePinger> pinger;  // sends through that interface
    };

    PingRun(boost::asio::io_context& io_context, std::weak_ptr<NetworkMap> map,
            std::chrono::milliseconds timeout, const PingRoutesOptions& options, std::vector<Target> targets);

    // Reports the run's size, then keeps the pings flowing until all have answered or timed out.
    void start();

private:
    struct Progress {
        std::size_t pings_left = 0;
        std::optional<Ping> best;
    };

    void launch();
    void answered(std::size_t target, std::optional<std::chrono::microseconds> round_trip);
    void check_rate_limit();
    void finish_bridge(BridgeServerID bridge);
    void finish();

    boost::asio::io_context& io_context_;
    std::weak_ptr<NetworkMap> map_;
    std::chrono::milliseconds timeout_;
    PingRoutesOptions options_;
    std::vector<Target> targets_;
    std::vector<Progress> progress_;
    std::map<BridgeServerID, std::size_t> targets_left_;  // per bridge, targets with pings to come
    std::deque<std::size_t> queue_;                       // target of each ping still to send
    std::size_t in_flight_ = 0;
    std::size_t streams_ = 1;
    MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic_;
    bool done_ = false;
};

}  // namespace libmorvane::detail
