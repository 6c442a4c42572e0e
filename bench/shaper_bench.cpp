// The traffic shaper's enforcement on the socket-filter kit's simulated socket layer:
// configured against measured rates for TCP and UDP at 1, 10 and 100 Mbps, the split
// between a primary and a secondary class under one global limit, and what binding and
// shaping a connection cost when the classification cache answers.
#include <fmt/format.h>

#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/simulation.h"
#include "shaper/traffic_shaper.h"
#include "tests/support/bulk_peer.h"
#include "tests/support/quiet_kit.h"

namespace {

using namespace std::chrono_literals;
using nfapi::simulation::Process;
using nfapi::simulation::TcpConnection;
using nfapi::simulation::UdpSocket;
using Clock = std::chrono::steady_clock;

const Process kApp{4242, L"C:\\Apps\\bulk.exe"};
auto Measured = 5s;

std::uint32_t add_control(std::uint64_t in_bytes, std::uint64_t out_bytes, std::uint32_t parent) {
    const nfapi::NF_FLOWCTL_DATA limits{in_bytes, out_bytes};
    std::uint32_t handle = 0;
    nfapi::nf_addFlowCtl(&limits, &handle);
    if (parent != 0) {
        const nfapi::NF_FCQUEUE_PARAMS params{parent, 0, 2, 300, 200, {0, 0}};
        nfapi::nf_setFlowCtlQueueParams(handle, &params);
    }
    return handle;
}

std::shared_ptr<TcpConnection> download_from(testing_support::BulkPeer& peer) {
    auto connection = TcpConnection::connect(kApp, {boost::asio::ip::make_address("127.0.0.9"), peer.port()});
    connection->send(
        std::vector<std::uint8_t>{static_cast<std::uint8_t>(testing_support::BulkPeer::Download)});
    return connection;
}

// Megabits a second received on the connection over the measured time.
double receive_rate(TcpConnection& connection) {
    std::uint64_t received = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < Measured) {
        received += connection.receive(256 * 1024, 100ms).data.size();
    }
    return received * 8 / 1e6 / std::chrono::duration<double>(Clock::now() - start).count();
}

void tcp_rate(testing_support::BulkPeer& peer, double mbps) {
    auto connection = download_from(peer);
    const std::uint32_t control = add_control(static_cast<std::uint64_t>(mbps * 125'000), 0, 0);
    nfapi::nf_setTCPFlowCtl(connection->id(), control);
    const double measured = receive_rate(*connection);
    fmt::print("TCP down  {:>6.1f} Mbps configured  {:>8.2f} measured  {:+.2f} %\n", mbps, measured,
               (measured / mbps - 1) * 100);
    nfapi::nf_deleteFlowCtl(control);
}

void udp_rate(testing_support::BulkPeer& peer, double mbps) {
    auto socket = UdpSocket::open(kApp);
    const std::uint32_t control = add_control(0, static_cast<std::uint64_t>(mbps * 125'000), 0);
    nfapi::nf_setUDPFlowCtl(socket->id(), control);
    const boost::asio::ip::udp::endpoint to{boost::asio::ip::make_address("127.0.0.9"), peer.port()};
    const std::vector<std::uint8_t> datagram(1200, 'd');
    // Offered at 1.5 times the limit, in 1 ms steps.
    const double per_ms = mbps * 1.5 * 125'000 / 1000 / datagram.size();
    const std::uint64_t before = peer.datagram_bytes();
    const auto start = Clock::now();
    double owed = 0;
    for (auto next = start; next - start < Measured; next += 1ms) {
        for (owed += per_ms; owed >= 1; owed -= 1) {
            socket->send_to(to, datagram);
        }
        std::this_thread::sleep_until(next + 1ms);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double measured = (peer.datagram_bytes() - before) * 8 / 1e6 / seconds;
    fmt::print("UDP up    {:>6.1f} Mbps configured  {:>8.2f} measured  {:+.2f} %\n", mbps, measured,
               (measured / mbps - 1) * 100);
    nfapi::nf_deleteFlowCtl(control);
}

void priority_split(testing_support::BulkPeer& peer, double mbps) {
    const std::uint32_t global = add_control(static_cast<std::uint64_t>(mbps * 125'000), 0, 0);
    const std::uint32_t primary = add_control(0, 0, global);
    const std::uint32_t secondary = add_control(0, 0, primary);
    auto first = download_from(peer);
    auto second = download_from(peer);
    nfapi::nf_setTCPFlowCtl(first->id(), add_control(0, 0, primary));
    nfapi::nf_setTCPFlowCtl(second->id(), add_control(0, 0, secondary));
    auto other = std::async(std::launch::async, [&] { return receive_rate(*second); });
    const double high = receive_rate(*first);
    const double low = other.get();
    fmt::print("split     {:>6.1f} Mbps global      primary {:.2f}  secondary {:.2f}  together {:+.2f} %\n",
               mbps, high, low, ((high + low) / mbps - 1) * 100);
    nfapi::nf_deleteFlowCtl(0);
}

// One socket's id serves every round, so that the kit knows the endpoint it is asked to attach;
// the classification cache answers from the anchor's binding on.
void bind_and_shape_cost(bool enabled) {
    TrafficShaper shaper;
    shaper.reinit_flow_controls();
    shaper.set_enabled(enabled);
    auto socket = UdpSocket::open(kApp);
    // Another endpoint keeps the class alive, as a program's first connection does for the next ones.
    auto anchor = UdpSocket::open(kApp);
    shaper.bind_endpoint(anchor->id(), false, kApp.pid);
    constexpr int Rounds = 200'000;
    const auto start = Clock::now();
    for (int i = 0; i < Rounds; ++i) {
        const auto shaping_class = shaper.bind_endpoint(socket->id(), false, kApp.pid);
        shaper.shape_connection(socket->id(), false, shaping_class, true, false, nullptr);
        shaper.unbind_endpoint(socket->id(), false);
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / Rounds;
    fmt::print("bind + shape + unbind on a cache hit, shaper {}: {:.0f} ns\n",
               enabled ? "on (one kit call)" : "off (no kit call)", ns);
    shaper.reset_flow_controls();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--quick") == 0) {
        Measured = 2s;
    }
    testing_support::QuietKit kit("morvane-shaper-bench");
    if (!kit.started()) {
        fmt::print("the simulated kit did not start\n");
        return 1;
    }
    // Connects are offered, so that the kit knows each connection and it can be put under a control.
    nfapi::NF_RULE_EX offer{};
    offer.protocol = 6;
    offer.filteringFlag = nfapi::NF_INDICATE_CONNECT_REQUESTS;
    nfapi::nf_setRulesEx(&offer, 1);
    testing_support::BulkPeer peer("127.0.0.9");
    for (const double mbps : {1.0, 10.0, 100.0}) {
        tcp_rate(peer, mbps);
    }
    for (const double mbps : {1.0, 10.0, 100.0}) {
        udp_rate(peer, mbps);
    }
    priority_split(peer, 10);
    bind_and_shape_cost(false);
    bind_and_shape_cost(true);
    return 0;
}
