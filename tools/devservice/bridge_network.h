#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/json/fwd.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/devservice/bridge_context.h"
#include "tools/devservice/bridge_types.h"
#include "tools/devservice/dev_types.h"

namespace devservice {

class TcpBridge;
class UdpBridge;

// The service's bridges on a thread of their own: for each bridge of the
// world, a TCP and a UDP port on each of its addresses, which must all be
// loopback addresses, or all on one address of a test network when one is
// given. With a network namespace's file (/var/run/netns/NAME) they listen and
// relay inside that namespace, the rest of the service staying where it is.
// Throws from the constructor when an address is not one of these, when a port
// cannot be had, or when the namespace cannot be entered.
class BridgeNetwork {
public:
    BridgeNetwork(const boost::json::object& world, const RelayKeyring& keyring, const ServiceClock& clock,
                  const BridgeLimits& limits, std::optional<boost::asio::ip::address> address = std::nullopt,
                  const std::string& netns = {});
    ~BridgeNetwork();
    BridgeNetwork(const BridgeNetwork&) = delete;
    BridgeNetwork& operator=(const BridgeNetwork&) = delete;

    const BridgePortMap& ports() const { return ports_; }
    // Adds latency to what the bridge sends towards clients and loses a share
    // of its datagrams; false for an unknown bridge. Callable on any thread.
    bool shape(std::uint32_t bridge, std::chrono::milliseconds latency, double loss_percent);

private:
    void open_bridges(const boost::json::object& world, const RelayKeyring& keyring,
                      const ServiceClock& clock, std::optional<boost::asio::ip::address> address);
    void open_bridge(std::uint32_t id, const std::vector<boost::asio::ip::address>& addresses);

    const BridgeLimits limits_;
    BridgeDirectory directory_;
    BridgePortMap ports_;
    DescriptorBudget descriptors_;
    PendingGreetings pending_;
    std::vector<std::unique_ptr<BridgeContext>> contexts_;
    // Declared after what the relays refer to, so that it and their pending work go first.
    boost::asio::io_context io_context_;
    std::vector<std::shared_ptr<TcpBridge>> tcp_;
    std::vector<std::shared_ptr<UdpBridge>> udp_;
    std::thread thread_;
};

}  // namespace devservice
