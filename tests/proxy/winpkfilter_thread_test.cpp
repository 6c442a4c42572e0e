#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/command_line.h"
#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/filter_table.h"
#include "platform/ndisapi/memory_adapter.h"
#include "proxy/firewall_detector.h"
#include "proxy/static_filter_table.h"
#include "proxy/winpkfilter.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/worker_hosts.h"

using namespace worker_testing;
using Frame = ndisapi::MemoryAdapter::Frame;
using namespace std::chrono_literals;

namespace {

// An Ethernet frame with an IPv4 or IPv6 header and a TCP or UDP header to the address and port.
Frame ip_frame(const char* destination, std::uint8_t protocol, std::uint16_t port,
               const char* source = nullptr) {
    const auto address = boost::asio::ip::make_address(destination);
    Frame frame(14, 0);
    frame[0] = 0x02;
    frame[6] = 0x02;
    frame[11] = 1;
    if (address.is_v4()) {
        frame[12] = 0x08;
        frame[13] = 0x00;
        Frame ip(20, 0);
        ip[0] = 0x45;
        const std::uint16_t total = 20 + (protocol == 6 ? 20 : 8);
        ip[2] = total >> 8;
        ip[3] = total & 0xFF;
        ip[8] = 64;
        ip[9] = protocol;
        const auto from = boost::asio::ip::make_address_v4(source ? source : "172.20.0.2").to_bytes();
        std::copy(from.begin(), from.end(), ip.begin() + 12);
        const auto to = address.to_v4().to_bytes();
        std::copy(to.begin(), to.end(), ip.begin() + 16);
        frame.insert(frame.end(), ip.begin(), ip.end());
    } else {
        frame[12] = 0x86;
        frame[13] = 0xDD;
        Frame ip(40, 0);
        ip[0] = 0x60;
        ip[5] = protocol == 6 ? 20 : 8;
        ip[6] = protocol;
        ip[7] = 64;
        const auto from = boost::asio::ip::make_address_v6(source ? source : "2a00::2").to_bytes();
        std::copy(from.begin(), from.end(), ip.begin() + 8);
        const auto to = address.to_v6().to_bytes();
        std::copy(to.begin(), to.end(), ip.begin() + 24);
        frame.insert(frame.end(), ip.begin(), ip.end());
    }
    Frame transport(protocol == 6 ? 20 : 8, 0);
    transport[0] = 0xC3;
    transport[1] = 0x50;
    transport[2] = port >> 8;
    transport[3] = port & 0xFF;
    if (protocol == 6) {
        transport[12] = 0x50;
    } else {
        transport[5] = 8;
    }
    frame.insert(frame.end(), transport.begin(), transport.end());
    return frame;
}

Frame arp_frame(std::uint8_t marker) {
    Frame frame(42, 0);
    std::fill(frame.begin(), frame.begin() + 6, 0xFF);
    frame[6] = 0x02;
    frame[12] = 0x08;
    frame[13] = 0x06;
    frame[41] = marker;
    return frame;
}

std::optional<std::uint32_t> action_for(const std::vector<STATIC_FILTER>& rows, std::uint32_t direction,
                                        const Frame& frame) {
    return ndisapi::match_filter(rows, 0x1000, direction, frame.data(), frame.size());
}

constexpr std::uint32_t Out = ndisapi::FilterDirectionOutbound;
constexpr std::uint32_t In = ndisapi::FilterDirectionInbound;
constexpr std::uint32_t Pass = ndisapi::FilterActionPass;
constexpr std::uint32_t Divert = ndisapi::FilterActionDivert;

struct TableCase {
    const char* name;
    bool dns_override;
    bool include_192_168;
    std::size_t rows;
    bool sniff_dns_queries = false;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class StaticFilterTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(StaticFilterTable, RowsAndWhatTheyDivert) {
    const TableCase& c = GetParam();
    const auto rows = build_static_filter_rows({c.dns_override, c.include_192_168, c.sniff_dns_queries});
    ASSERT_EQ(rows.size(), c.rows);
    for (const auto& row : rows) {
        EXPECT_TRUE(ndisapi::is_valid_filter_row(row));
    }
    EXPECT_EQ(rows.back().valid_fields, 0u);
    EXPECT_EQ(rows.back().action, Pass);

    EXPECT_EQ(action_for(rows, Out, ip_frame("192.168.1.1", 6, 80)), c.include_192_168 ? Pass : Divert);
    EXPECT_EQ(action_for(rows, Out, ip_frame("10.1.2.3", 17, 3000)), Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("255.255.255.255", 17, 67)), Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("fe80::1", 17, 3000)), Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("::ffff:20.1.2.3", 6, 443)), Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("20.1.2.3", 6, 443)), Divert);
    EXPECT_EQ(action_for(rows, Out, ip_frame("2a01::1", 17, 3000)), Divert);
    EXPECT_EQ(action_for(rows, Out, ip_frame("8.8.8.8", 17, 53)), Divert);
    // A query to a local resolver reaches the worker only for the override or the sniffer.
    EXPECT_EQ(action_for(rows, Out, ip_frame("10.0.0.53", 17, 53)),
              c.dns_override || c.sniff_dns_queries ? Divert : Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("fd00::53", 17, 53)), c.sniff_dns_queries ? Divert : Pass);
    EXPECT_EQ(action_for(rows, Out, ip_frame("10.0.0.53", 6, 53)), c.dns_override ? Divert : Pass);
    // Special ranges are destinations of outbound frames only: replies from them are captured.
    EXPECT_EQ(action_for(rows, In, ip_frame("172.20.0.2", 17, 3000, "10.1.2.3")), Divert);
    EXPECT_EQ(action_for(rows, Out, ip_frame("20.1.2.3", 1, 0)), Pass);
    EXPECT_EQ(action_for(rows, Out, arp_frame(1)), Pass);
}

INSTANTIATE_TEST_SUITE_P(Tables, StaticFilterTable,
                         ::testing::Values(TableCase{"Plain", false, true, 36},
                                           TableCase{"DnsOverride", true, true, 40},
                                           TableCase{"DontIgnore192168", false, false, 35},
                                           TableCase{"DnsOverrideDontIgnore", true, false, 39},
                                           TableCase{"SniffDnsQueries", false, true, 38, true},
                                           TableCase{"SniffWithDnsOverride", true, true, 42, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StaticFilterTableRows, DnsOverrideRowsComeFirst) {
    const auto rows = build_static_filter_rows({true, true});
    const std::uint8_t protocols[] = {17, 17, 6, 6};
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(row.action, Divert);
        EXPECT_EQ(row.direction_flags, i % 2 == 0 ? Out : In);
        EXPECT_EQ(row.network.protocol, protocols[i]);
        EXPECT_EQ(row.network.selector, ndisapi::NetworkSelectorIpv4);
        const auto& ports = i % 2 == 0 ? row.transport.destination_port : row.transport.source_port;
        EXPECT_EQ(ports.first, 53);
        EXPECT_EQ(ports.last, 53);
    }
    // A DNS query to a special-purpose address is still taken for the override.
    EXPECT_EQ(action_for(rows, Out, ip_frame("10.0.0.53", 17, 53)), Divert);
    const auto table = make_static_filter_table(rows);
    EXPECT_EQ((*table)->row_count, 40u);
}

// Signals of one worker, recorded on whichever thread emits them.
struct SignalLog {
    explicit SignalLog(WinpkFilterThread& worker) {
        QObject::connect(
            &worker, &WinpkFilterThread::stopped, &worker, [this] { ++stopped; }, Qt::DirectConnection);
        QObject::connect(
            &worker, &WinpkFilterThread::generic_error_occurred, &worker,
            [this](const QString& text) {
                std::lock_guard lock(mutex);
                generic.push_back(text);
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &WinpkFilterThread::specific_error_occurred, &worker,
            [this](ProxyErrorCode code) {
                std::lock_guard lock(mutex);
                specific.push_back(code);
            },
            Qt::DirectConnection);
    }
    std::vector<QString> generic_errors() {
        std::lock_guard lock(mutex);
        return generic;
    }
    std::vector<ProxyErrorCode> specific_errors() {
        std::lock_guard lock(mutex);
        return specific;
    }

    std::atomic<int> stopped{0};
    std::mutex mutex;
    std::vector<QString> generic;
    std::vector<ProxyErrorCode> specific;
};

template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class WorkerLifeCycle : public ::testing::Test {
protected:
    std::shared_ptr<WinpkFilterThread> make(DivertDriver mode = DivertDriver::WinpkFilter) {
        auto worker = std::make_shared<WinpkFilterThread>(mode, std::make_shared<ProtocolControlBlocks>());
        all_signals_.push_back(std::make_unique<SignalLog>(*worker));
        signals_ = all_signals_.back().get();
        return worker;
    }
    void TearDown() override { ndisapi::Driver::uninstall(WinpkFilter::DriverName); }

    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
    std::vector<std::unique_ptr<SignalLog>> all_signals_;  // outlive their workers' connections
    SignalLog* signals_ = nullptr;                         // of the worker made last
};

TEST_F(WorkerLifeCycle, ShaperIsRequiredAndSocketFilterNeedsNoUdpPort) {
    proxy.shaper.reset();
    auto shaperless = make();
    shaperless->set_local_tcp_server_ports(40000, 40001);
    shaperless->set_local_udp_server_port(40002);
    EXPECT_FALSE(shaperless->start());
    EXPECT_FALSE(WinpkFilterThreadTestPeer::started(*shaperless));
    EXPECT_EQ(signals_->generic_errors(), std::vector<QString>{QStringLiteral("Traffic shaper is not set")});

    proxy.shaper = std::make_shared<TrafficShaper>();
    auto netfilter = make(DivertDriver::NetFilterSdk);
    netfilter->set_local_tcp_server_ports(40000, 0);
    EXPECT_FALSE(netfilter->start());
    // It gets as far as the kit (whose driver is missing here), and stays started until its owner stops it.
    EXPECT_TRUE(signals_->generic_errors().empty());
    EXPECT_EQ(signals_->specific_errors(), std::vector<ProxyErrorCode>{ProxyErrorCode::DriverUnavailable});
    EXPECT_TRUE(WinpkFilterThreadTestPeer::started(*netfilter));
    netfilter->set_local_udp_server_port(40003);
    EXPECT_EQ(WinpkFilterThreadTestPeer::udp_port(*netfilter), htons(40003));
    netfilter->request_stop(true);
    EXPECT_EQ(signals_->stopped.load(), 1);
}

TEST_F(WorkerLifeCycle, MissingPortTexts) {
    auto worker = make();
    EXPECT_FALSE(worker->start());
    worker->set_local_tcp_server_ports(40000, 0);
    EXPECT_FALSE(worker->start());
    EXPECT_EQ(signals_->generic_errors(),
              (std::vector<QString>{QStringLiteral("Port of local TCP server is not defined"),
                                    QStringLiteral("Port of local UDP server is not defined")}));
}

TEST_F(WorkerLifeCycle, WithoutDriverTheLoopEndsAndTheStopReturnsAtOnce) {
    auto worker = make();
    worker->set_local_tcp_server_ports(40000, 40001);
    worker->set_local_udp_server_port(40002);
    EXPECT_EQ(WinpkFilterThreadTestPeer::tcp_port_v4(*worker), htons(40000));

    worker->request_stop(true);  // before any start: nothing
    EXPECT_EQ(log.count("[Proxy] Stopping thread..."), 0);

    ASSERT_TRUE(worker->start());
    EXPECT_TRUE(worker->start());
    EXPECT_EQ(log.count("[Proxy] Already started"), 1);
    ASSERT_TRUE(eventually([&] { return WinpkFilterThreadTestPeer::thread_finished(*worker); }));
    EXPECT_EQ(signals_->specific_errors(), std::vector<ProxyErrorCode>{ProxyErrorCode::DriverUnavailable});
    EXPECT_EQ(log.count("[Proxy] Enter: WinpkFilter thread"), 0);

    worker->set_local_tcp_server_ports(1, 2);
    worker->set_local_udp_server_port(3);
    EXPECT_EQ(WinpkFilterThreadTestPeer::tcp_port_v4(*worker), htons(40000));
    EXPECT_EQ(WinpkFilterThreadTestPeer::udp_port(*worker), htons(40002));
    EXPECT_EQ(log.count("[Proxy] Port of local TCP server must be set before thread start"), 1);
    EXPECT_EQ(log.count("[Proxy] Port of local UDP server must be added before thread start"), 1);

    worker->request_stop(true);
    worker->request_stop(true);
    EXPECT_EQ(signals_->stopped.load(), 1);
    EXPECT_EQ(log.count("[Proxy] Stopping thread..."), 1);
    EXPECT_EQ(log.count("WinpkFilter stopped"), 1);
    EXPECT_TRUE(WinpkFilterThreadTestPeer::stop_requested(*worker));
    EXPECT_EQ(log.count("[Proxy] Total dropped upstream datagrams: 0"), 0);
}

TEST_F(WorkerLifeCycle, StopReportsDroppedUpstreamDatagrams) {
    auto worker = make(DivertDriver::NetFilterSdk);
    worker->set_local_tcp_server_ports(40000, 40001);
    (void)worker->start();
    WinpkFilterThreadTestPeer::add_dropped_upstream(*worker, 3);
    worker->request_stop(true);
    EXPECT_TRUE(log.has(1, "[Proxy] Total dropped upstream datagrams: 3"));
    EXPECT_EQ(log.count("Nfsdk stopped"), 1);
}

TEST_F(WorkerLifeCycle, BackgroundStopOutlivesTheOwnersReference) {
    auto worker = make(DivertDriver::NetFilterSdk);
    worker->set_local_tcp_server_ports(40000, 40001);
    EXPECT_FALSE(worker->start());
    std::weak_ptr<WinpkFilterThread> watch = worker;
    worker->request_stop(false);
    worker.reset();
    EXPECT_TRUE(eventually([&] { return signals_->stopped.load() == 1; }));
    EXPECT_TRUE(eventually([&] { return watch.expired(); }));
}

TEST_F(WorkerLifeCycle, PacketNotificationsCrossThreads) {
    auto worker = make();
    QObject receiver;
    int payload = 0;
    std::shared_ptr<ProxyConnOwner> owner;
    QObject::connect(
        worker.get(), &WinpkFilterThread::inbound_packet_intercepted, &receiver,
        [&](const ProxyConn&, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size) {
            owner = std::move(conn_owner);
            payload = payload_size;
        },
        Qt::QueuedConnection);
    const auto sent = std::make_shared<ProxyConnOwner>(ProxyConnOwner{9, L"game.exe", {}});
    std::thread([&] { emit worker->inbound_packet_intercepted(ProxyConn{}, sent, 77); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(payload, 77);
    EXPECT_EQ(owner, sent);
    worker->set_packet_notifications_enabled(true);
    EXPECT_EQ(log.count("[Proxy] Notifications about intercepted packets is enabled"), 1);
}

TEST_F(WorkerLifeCycle, FinalServerIpv6Capability) {
    auto datacenters = std::make_shared<Datacenters>();
    auto app = make_app(1, QStringLiteral("proxify { file: game.exe; }"), datacenters, proxy.groups);
    auto worker = make();
    WinpkFilterThreadTestPeer::set_ipv6_final_servers(*worker, {1, 4});
    EXPECT_TRUE(worker->final_server_supports_ipv6(app.get()));
    app->switch_to_static_fs(2);
    EXPECT_FALSE(worker->final_server_supports_ipv6(app.get()));
    app->reset_fs_selection();
    EXPECT_TRUE(worker->final_server_supports_ipv6(app.get())) << "no final server at all";
}

// A running worker over the in-memory driver with one adapter.
class WorkerLoop : public WorkerLifeCycle {
protected:
    void SetUp() override {
        driver = ndisapi::Driver::install(WinpkFilter::DriverName);
        first = ndisapi::MemoryAdapter::attach(driver, adapter_info("eth0", 0x10));
        worker = make();
        worker->set_local_tcp_server_ports(40000, 40001);
        worker->set_local_udp_server_port(40002);
        ASSERT_TRUE(worker->start());
        ASSERT_TRUE(eventually([&] {
            return driver->mode(first->handle()) == WinpkFilterAdapter::TunnelMode &&
                   driver->has_packet_event(first->handle());
        }));
        ASSERT_TRUE(driver->has_filter_table());
        EXPECT_EQ(driver->filter_table().size(), 36u);
    }
    void TearDown() override {
        if (worker) {
            worker->request_stop(true);
        }
        WorkerLifeCycle::TearDown();
    }

    static ndisapi::AdapterInfo adapter_info(const char* name, std::uint8_t last_byte) {
        ndisapi::AdapterInfo info;
        info.name = name;
        info.hardware_address = {0x02, 0, 0, 0, 0, last_byte};
        return info;
    }
    // From now on the driver hands the worker every frame, whatever its kind.
    void divert_everything() {
        auto table = ndisapi::FilterTableBuffer(1);
        table->row_count = 1;
        table->rows[0] = STATIC_FILTER{};
        table->rows[0].direction_flags = Out | In;
        table->rows[0].action = Divert;
        ASSERT_TRUE(driver->set_filter_table(table.get()));
    }

    std::shared_ptr<ndisapi::Driver> driver;
    std::shared_ptr<ndisapi::MemoryAdapter> first;
    std::shared_ptr<WinpkFilterThread> worker;
};

TEST_F(WorkerLoop, OtherEtherTypesGoOnUnchangedInTheirDirection) {
    divert_everything();
    first->send_from_stack(arp_frame(1));
    first->deliver_from_wire(arp_frame(2));
    EXPECT_EQ(first->take_transmitted(2000ms), arp_frame(1));
    EXPECT_EQ(first->take_indicated(2000ms), arp_frame(2));
    EXPECT_FALSE(first->take_transmitted());
    EXPECT_FALSE(first->take_indicated());
}

TEST_F(WorkerLoop, DnsOverrideChangeReinstallsTheTableAtTheNextTurn) {
    WinpkFilterThreadTestPeer::change_dns_override(*worker, htonl(0x08080808));
    first->send_from_stack(ip_frame("20.1.2.3", 6, 443));
    ASSERT_TRUE(eventually([&] { return driver->filter_table().size() == 40u; }));
    EXPECT_EQ(log.count("[Proxy] DnsOverride changed, updating rules"), 1);
    EXPECT_TRUE(log.has(4, "[Proxy] Enable DnsOverride rules"));

    WinpkFilterThreadTestPeer::change_dns_override(*worker, 0);
    first->send_from_stack(ip_frame("20.1.2.3", 6, 443));
    ASSERT_TRUE(eventually([&] { return driver->filter_table().size() == 36u; }));
}

TEST_F(WorkerLoop, FailedReadReturnsToTheWait) {
    divert_everything();
    driver->fail_next(ndisapi::DriverCall::ReadPackets, 1, first->handle());
    first->send_from_stack(arp_frame(1));
    ASSERT_TRUE(eventually([&] { return driver->calls(ndisapi::DriverCall::ReadPackets) >= 1; }));
    first->send_from_stack(arp_frame(2));
    EXPECT_EQ(first->take_transmitted(2000ms), arp_frame(1));
    EXPECT_EQ(first->take_transmitted(2000ms), arp_frame(2));
}

TEST_F(WorkerLoop, AdapterListChangeReenumerates) {
    auto second = ndisapi::MemoryAdapter::attach(driver, adapter_info("eth1", 0x11));
    ASSERT_TRUE(eventually([&] { return driver->mode(second->handle()) == WinpkFilterAdapter::TunnelMode; }));
    EXPECT_TRUE(log.has(4, "[Proxy] Received notification about network adapters list changing"));
    divert_everything();
    second->send_from_stack(arp_frame(3));
    EXPECT_EQ(second->take_transmitted(2000ms), arp_frame(3));
}

TEST_F(WorkerLoop, FirewallCheckStartsOnceTheAdaptersAreKnown) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!WinpkFilterThreadTestPeer::firewall_detector(*worker) &&
           std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    FirewallDetector* detector = WinpkFilterThreadTestPeer::firewall_detector(*worker);
    ASSERT_TRUE(detector);
    emit detector->firewall_detected();
    EXPECT_EQ(signals_->specific_errors(), std::vector<ProxyErrorCode>{ProxyErrorCode::FirewallDetected});
}

TEST_F(WorkerLoop, FirewallTaskAfterTheLoopEndedDoesNothing) {
    worker->request_stop(true);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(WinpkFilterThreadTestPeer::firewall_detector(*worker));
}

TEST_F(WorkerLoop, StopEndsTheThread) {
    worker->request_stop(true);
    EXPECT_TRUE(WinpkFilterThreadTestPeer::thread_finished(*worker));
    EXPECT_EQ(signals_->stopped.load(), 1);
    EXPECT_EQ(log.count("[Proxy] Leave: WinpkFilter thread"), 1);
    EXPECT_EQ(driver->mode(first->handle()), ndisapi::ModeNormal);
    EXPECT_TRUE(signals_->generic_errors().empty());
    EXPECT_TRUE(signals_->specific_errors().empty());
}

TEST_F(WorkerLoop, RefusedTableEndsTheLoopWithAnError) {
    worker->request_stop(true);
    auto again = make();
    again->set_local_tcp_server_ports(40000, 40001);
    again->set_local_udp_server_port(40002);
    driver->fail_next(ndisapi::DriverCall::SetFilterTable);
    ASSERT_TRUE(again->start());
    ASSERT_TRUE(eventually([&] { return WinpkFilterThreadTestPeer::thread_finished(*again); }));
    EXPECT_EQ(signals_->generic_errors(), std::vector<QString>{QStringLiteral("Cannot update filter rules")});
    EXPECT_TRUE(log.has(0, "[Proxy] Cannot set packet filter table"));
    again->request_stop(true);
}

}  // namespace
