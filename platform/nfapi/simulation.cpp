#include "platform/nfapi/simulation.h"

#include <cstring>

#include "platform/nfapi/kit.h"
#include "platform/nfapi/udp_endpoint.h"

namespace nfapi::simulation {

namespace {

using UdpAddress = boost::asio::ip::udp::endpoint;
using detail::from_endpoint;

}  // namespace

std::shared_ptr<UdpSocket> UdpSocket::open(const Process& process, bool ipv6) {
    const auto loopback = ipv6 ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
                               : boost::asio::ip::address(boost::asio::ip::address_v4::loopback());
    return open(process, boost::asio::ip::udp::endpoint(loopback, 0));
}

std::shared_ptr<UdpSocket> UdpSocket::open(const Process& process,
                                           const boost::asio::ip::udp::endpoint& bind_to) {
    auto endpoint = detail::UdpEndpoint::open(process.pid, process.path, from_endpoint(bind_to), nullptr);
    return endpoint ? std::shared_ptr<UdpSocket>(new UdpSocket(std::move(endpoint))) : nullptr;
}

UdpSocket::~UdpSocket() {
    close();
}

ENDPOINT_ID UdpSocket::id() const {
    return endpoint_->id();
}

boost::asio::ip::udp::endpoint UdpSocket::local_endpoint() const {
    return detail::to_endpoint<UdpAddress>(endpoint_->local());
}

bool UdpSocket::connect(const boost::asio::ip::udp::endpoint& remote) {
    return endpoint_->connect(from_endpoint(remote));
}

void UdpSocket::send_to(const boost::asio::ip::udp::endpoint& remote, std::span<const std::uint8_t> data) {
    endpoint_->send(from_endpoint(remote), reinterpret_cast<const char*>(data.data()), data.size());
}

void UdpSocket::send(std::span<const std::uint8_t> data) {
    if (const auto remote = endpoint_->connected()) {
        endpoint_->send(*remote, reinterpret_cast<const char*>(data.data()), data.size());
    }
}

std::optional<UdpSocket::Datagram> UdpSocket::receive(Milliseconds timeout) {
    auto datagram = endpoint_->receive(timeout);
    if (!datagram) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(datagram->data.data());
    return Datagram{detail::to_endpoint<UdpAddress>(datagram->source),
                    std::vector<std::uint8_t>(bytes, bytes + datagram->data.size())};
}

void UdpSocket::close() {
    endpoint_->close();
}

bool UdpSocket::filtering() const {
    return endpoint_->filtering();
}

std::size_t UdpSocket::remote_address_rules() const {
    return endpoint_->offload_count();
}

void fail_next(KitCall call, NF_STATUS status, int times) {
    detail::Kit::instance().fail_next(call, status, times);
}

void set_extensions_version(std::uint32_t version) {
    detail::Kit::instance().set_extensions_version(version);
}

void set_handler_threads(int count) {
    detail::Kit::instance().set_handler_threads(count);
}

std::vector<NF_RULE_EX> rules() {
    return detail::Kit::instance().rules();
}

NF_IPEventHandler* ip_event_handler() {
    return detail::Kit::instance().ip_handler();
}

std::map<std::uint32_t, FlowControl> flow_controls() {
    std::map<std::uint32_t, FlowControl> result;
    for (const auto& [handle, control] : detail::Kit::instance().flow_controls().controls()) {
        result[handle] = {control.limits, control.queue, control.stat};
    }
    return result;
}

std::uint32_t flow_control_of(ENDPOINT_ID id, bool tcp) {
    return detail::Kit::instance().flow_controls().handle_of(id, tcp);
}

void reset() {
    detail::Kit::instance().reset();
}

}  // namespace nfapi::simulation
