#include "tools/devservice/bridge_network.h"

#include <boost/asio/post.hpp>
#include <boost/json.hpp>
#include <exception>
#include <stdexcept>

#include "platform/ndisapi/network_namespace.h"
#include "tools/devservice/tcp_bridge.h"
#include "tools/devservice/udp_bridge.h"

namespace devservice {

namespace asio = boost::asio;
namespace bj = boost::json;
using asio::ip::tcp;
using asio::ip::udp;

namespace {

constexpr int kPortAttempts = 20;

std::vector<asio::ip::address> addresses_of(const bj::object& bridge, std::uint32_t id) {
    std::vector<asio::ip::address> addresses;
    for (const char* key : {"ipv4", "ipv6"}) {
        const auto* text = bridge.if_contains(key);
        if (text == nullptr || !text->is_string()) {
            continue;
        }
        const auto address = asio::ip::make_address(std::string(text->get_string()));
        if (!address.is_loopback()) {
            throw std::runtime_error("Bridge #" + std::to_string(id) + " has the address " +
                                     address.to_string() +
                                     ", but the local service relays on loopback addresses only");
        }
        addresses.push_back(address);
    }
    return addresses;
}

// Binds one listener per address, all on the port the first one got.
template <class Listener, class Endpoint>
std::vector<std::shared_ptr<Listener>> bind_all(BridgeContext& context,
                                                const std::vector<asio::ip::address>& addresses) {
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        std::vector<std::shared_ptr<Listener>> listeners;
        try {
            std::uint16_t port = 0;
            for (const auto& address : addresses) {
                listeners.push_back(std::make_shared<Listener>(context, Endpoint(address, port)));
                port = listeners.back()->port();
            }
            return listeners;
        } catch (const boost::system::system_error&) {
            if (listeners.empty()) {
                throw;  // even a free port could not be had
            }
            for (auto& listener : listeners) {
                listener->close();
            }
        }
    }
    throw std::runtime_error("No port is free on every address of bridge #" + std::to_string(context.id));
}

}  // namespace

BridgeNetwork::BridgeNetwork(const bj::object& world, const RelayKeyring& keyring, const ServiceClock& clock,
                             const BridgeLimits& limits, std::optional<asio::ip::address> address,
                             const std::string& netns)
    : limits_(limits),
      descriptors_(DescriptorBudget::below_process_limit()),
      pending_(limits_.max_pending_greetings, limits_.max_pending_greetings_per_source, descriptors_) {
    // The relays' thread starts inside the namespace too, so that the sockets it opens towards
    // the destinations are that network's.
    std::exception_ptr failure;
    std::string error;
    const bool entered = ndisapi::run_in_network_namespace(
        netns,
        [&] {
            try {
                open_bridges(world, keyring, clock, address);
                thread_ = std::thread([this] { io_context_.run(); });
            } catch (...) {
                failure = std::current_exception();
            }
        },
        &error);
    if (!entered) {
        throw std::runtime_error("The bridges cannot enter their network: " + error);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void BridgeNetwork::open_bridges(const bj::object& world, const RelayKeyring& keyring,
                                 const ServiceClock& clock, std::optional<asio::ip::address> address) {
    if (const auto* bridges = world.if_contains("bridges"); bridges != nullptr && bridges->is_array()) {
        for (const auto& entry : bridges->get_array()) {
            const auto& bridge = entry.as_object();
            const auto id = bridge.at("id").to_number<std::uint32_t>();
            contexts_.push_back(std::make_unique<BridgeContext>(io_context_, id, keyring, clock, limits_,
                                                                directory_, descriptors_, pending_));
            auto addresses = addresses_of(bridge, id);
            if (address && !addresses.empty()) {
                addresses = {*address};
            }
            open_bridge(id, addresses);
            if (address && ports_.count(id)) {
                ports_[id].address = address;
            }
        }
    }
}

void BridgeNetwork::open_bridge(std::uint32_t id, const std::vector<asio::ip::address>& addresses) {
    if (addresses.empty()) {
        return;
    }
    auto& context = *contexts_.back();
    auto tcp_listeners = bind_all<TcpBridge, tcp::endpoint>(context, addresses);
    auto udp_listeners = bind_all<UdpBridge, udp::endpoint>(context, addresses);
    auto& endpoints = directory_[id];
    ports_[id].tcp = tcp_listeners.front()->port();
    ports_[id].udp = udp_listeners.front()->port();
    for (const auto& address : addresses) {
        endpoints.tcp.emplace_back(address, ports_[id].tcp);
        endpoints.udp.emplace_back(address, ports_[id].udp);
    }
    for (auto& listener : tcp_listeners) {
        listener->start();
        tcp_.push_back(std::move(listener));
    }
    for (auto& listener : udp_listeners) {
        listener->start();
        udp_.push_back(std::move(listener));
    }
}

BridgeNetwork::~BridgeNetwork() {
    asio::post(io_context_, [this] {
        for (auto& listener : tcp_) {
            listener->close();
        }
        for (auto& listener : udp_) {
            listener->close();
        }
        io_context_.stop();
    });
    thread_.join();
}

bool BridgeNetwork::shape(std::uint32_t bridge, std::chrono::milliseconds latency, double loss_percent) {
    for (auto& context : contexts_) {
        if (context->id == bridge) {
            context->shaping.latency_ms = latency.count();
            context->shaping.loss_permille = static_cast<std::int32_t>(loss_percent * 10);
            return true;
        }
    }
    return false;
}

}  // namespace devservice
