#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/endian/conversion.hpp>
#include <boost/json.hpp>
#include <deque>
#include <map>

#include "latency/icmp/scripted_icmp_backend.h"
#include "latency/quality_measurement.h"
#include "model/app.h"
#include "model/connection.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using latency_testing::DirectMapAccess;
using Result = QualityMeasurement::Result;

// Echo answers per destination, in order: a round trip in milliseconds, or nothing for a timeout.
// Unscripted requests time out. Answers come from the event loop, at once.
class TableIcmpBackend : public IcmpEchoBackend {
public:
    IcmpSendResult send(const IcmpEchoRequest& request, QObject* context, Completion done) override {
        destinations.push_back(request.destination.toString());
        IcmpEchoReply reply;
        auto& script = answers[request.destination.toString()];
        if (!script.empty()) {
            if (script.front()) {
                reply = {IcmpStatus::Success, request.destination, *script.front()};
            }
            script.pop_front();
        }
        QTimer::singleShot(0, context, [done = std::move(done), reply] { done(reply); });
        return {};
    }
    std::map<QString, std::deque<std::optional<std::uint32_t>>> answers;
    std::vector<QString> destinations;
};

std::uint32_t ipv4(const char* text) {
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// Bridges 1 and 2 stand in datacenter 100 (127.10.1.0/24), bridge 3 nowhere near.
const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "NA"}
  ],
  "bridge_pings": [], "datacenters": [], "final_servers": []
})";

constexpr libmorvane::FinalServerID kFinalServer = 10;
const char* const kDcPingAddress = "127.10.1.250";

class QualityMeasurements : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        host.access = access;
        access->map = std::make_shared<libmorvane::NetworkMap>(
            std::make_shared<boost::asio::io_context>(),
            libmorvane::detail::read_world(boost::json::parse(kWorld).as_object()),
            std::make_shared<libmorvane::detail::RouteSettings>(), std::chrono::milliseconds(100));
        datacenter->id = 100;
        datacenter->subnets = {{0xFFFFFF00u, ipv4("127.10.1.0")}};
        datacenter->lowest_address = ipv4("127.10.1.0");
        datacenter->highest_address = ipv4("127.10.1.255");
        datacenter->linked_ids = {1, 2};
        datacenter->final_servers = {{kFinalServer, 15}};
        datacenter->ping_address = boost::endian::native_to_big(ipv4(kDcPingAddress));
        AppInfo info;
        info.id = 1;
        info.datacenters = {datacenter};
        app = std::make_unique<App>(info, nullptr, std::nullopt, nullptr);
    }
    void TearDown() override { Log::resetForTesting(); }

    // A relayed connection of the application to the server; protocol 2 TCP, 4 UDP.
    std::shared_ptr<Connection> connection(int protocol, const char* server, std::uint16_t port,
                                           std::optional<int> relayedPing = 60) {
        BridgePoolFacts facts;
        facts.fs_id = kFinalServer;
        facts.protocol = protocol;
        auto made =
            std::make_shared<Connection>(facts, nullptr, app.get(), nullptr, false, false, std::nullopt);
        made->set_endpoints(boost::asio::ip::make_address("10.0.0.2"), 50000,
                            boost::asio::ip::make_address(server), port);
        if (relayedPing) {
            made->add_ping_sample(*relayedPing);
        }
        return made;
    }

    // Runs the measurement to its end; its one result.
    std::optional<Result> measure(const Connection& connection,
                                  QualityMeasurement::Interfaces interfaces = {0}) {
        QualityMeasurement measurement(connection, nullptr);
        std::vector<Result> results;
        QObject::connect(&measurement, &QualityMeasurement::finished, [&](const Result& result) {
            EXPECT_FALSE(measurement.running());
            results.push_back(result);
        });
        measurement.start(interfaces);
        EXPECT_TRUE(measurement.running() || !results.empty());
        for (int i = 0; i < 300 && results.empty(); ++i) {
            PingRecorder::settle(20ms);
        }
        PingRecorder::settle(50ms);
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? std::nullopt : std::optional(results.front());
    }

    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;
    latency_testing::TestMeasurementHost host;
    std::shared_ptr<DirectMapAccess> access = std::make_shared<DirectMapAccess>();
    std::shared_ptr<TableIcmpBackend> icmp = std::make_shared<TableIcmpBackend>();
    ScopedIcmpEchoBackend installed{icmp};
    std::shared_ptr<Datacenter> datacenter = std::make_shared<Datacenter>();
    std::unique_ptr<App> app;
};

struct BridgeCase {
    const char* name;
    std::vector<std::tuple<libmorvane::BridgeServerID, bool, libmorvane::Ping>> pings;  // bridge, IPv6, ms
    int expected;
    libmorvane::BridgeServerID bridge;
};

class BridgeMethod : public QualityMeasurements, public ::testing::WithParamInterface<BridgeCase> {};

TEST_P(BridgeMethod, BestBridgePingInTheDatacenterIsTheDirectRtt) {
    for (const auto& [bridge, ipv6, ms] : GetParam().pings) {
        access->map->record_client_ping(0, bridge, ipv6, ms);
    }
    const auto result = measure(*connection(4, "127.10.1.5", 3000));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, QualityMeasurement::via_bs);
    EXPECT_EQ(result->avg_rtt, GetParam().expected);
    EXPECT_EQ(result->min_rtt, GetParam().expected);
    EXPECT_EQ(result->max_rtt, GetParam().expected);
    EXPECT_TRUE(icmp->destinations.empty()) << "no probe of its own";
    EXPECT_TRUE(logged("[QualityMeasurement] Use BS #" + std::to_string(GetParam().bridge) +
                       " as the direct ping (" + std::to_string(GetParam().expected) + " ms)"));
    EXPECT_EQ(result->fs_to_datacenter_latency, 15);
    EXPECT_EQ(result->improvement_rtt, 60 + 15 - GetParam().expected);
    EXPECT_TRUE(result->error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeMethod,
    ::testing::Values(BridgeCase{"LowerVersionCounts", {{1, false, 30}, {1, true, 25}}, 25, 1},
                      BridgeCase{"EqualVersions", {{1, false, 30}, {1, true, 30}}, 30, 1},
                      BridgeCase{"BestBridgeWins", {{1, false, 40}, {2, true, 35}, {3, false, 5}}, 35, 2},
                      BridgeCase{"EarlierBridgeKeepsATie", {{1, false, 35}, {2, false, 35}}, 35, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QualityMeasurements, EveryInterfaceOfTheRoutesIsSearched) {
    libmorvane::NetworkInterface adapter;
    adapter.index = 11;
    adapter.ipv4 = {127, 0, 0, 2};
    access->map->set_multi_internet_interfaces({adapter});
    access->map->record_client_ping(0, 1, false, 30);
    access->map->record_client_ping(11, 2, false, 22);
    // Interface 12 is unknown to the library: its error is skipped.
    const auto result = measure(*connection(4, "127.10.1.5", 3000), {0, 11, 12});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, QualityMeasurement::via_bs);
    EXPECT_EQ(result->avg_rtt, 22);
    EXPECT_TRUE(logged("[QualityMeasurement] Use BS #2 as the direct ping (22 ms)"));
}

TEST_F(QualityMeasurements, NoInterfaceSkipsTheBridgeMethod) {
    access->map->record_client_ping(0, 1, false, 30);
    icmp->answers["127.10.1.5"] = {50, 50, 50};
    const auto result = measure(*connection(4, "127.10.1.5", 3000), {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, QualityMeasurement::via_ds_ping);
    EXPECT_EQ(access->queries, 0);
}

struct DsPingCase {
    const char* name;
    std::deque<std::optional<std::uint32_t>> answers;
    int min;
    int max;
    int avg;
};

class DsPingMethod : public QualityMeasurements, public ::testing::WithParamInterface<DsPingCase> {};

TEST_P(DsPingMethod, UdpServerIsPingedByIcmp) {
    icmp->answers["127.10.1.5"] = GetParam().answers;
    const auto result = measure(*connection(4, "127.10.1.5", 3000));
    ASSERT_TRUE(result);
    EXPECT_EQ(icmp->destinations, std::vector<QString>(3, QStringLiteral("127.10.1.5")));
    EXPECT_EQ(result->method, QualityMeasurement::via_ds_ping);
    EXPECT_EQ(result->min_rtt, GetParam().min);
    EXPECT_EQ(result->max_rtt, GetParam().max);
    EXPECT_EQ(result->avg_rtt, GetParam().avg);
    EXPECT_EQ(result->improvement_rtt, 60 + 15 - GetParam().min);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DsPingMethod,
    ::testing::Values(DsPingCase{"OneAnswerOfThree", {std::nullopt, 42, std::nullopt}, 42, 42, 42},
                      DsPingCase{"AverageIsTruncated", {40, 41, 44}, 40, 44, 41},
                      DsPingCase{"DirectPathFaster", {90, 95, 100}, 90, 100, 95}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QualityMeasurements, TcpServerOutsideEveryDatacenterIsConnectedTo) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int accepted = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (auto* socket = server.nextPendingConnection()) {
            ++accepted;
            socket->deleteLater();
        }
    });
    const auto result = measure(*connection(2, "127.0.0.1", server.serverPort()));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, QualityMeasurement::via_ds_ping);
    ASSERT_TRUE(result->avg_rtt);
    EXPECT_LT(*result->avg_rtt, 500) << "a generous bound for a loopback handshake";
    EXPECT_EQ(accepted, 3);
    EXPECT_FALSE(result->fs_to_datacenter_latency);
    EXPECT_FALSE(result->improvement_rtt);
    EXPECT_TRUE(logged("[QualityMeasurement] Pinging the DS directly"));
    EXPECT_TRUE(logged("[QualityMeasurement] DS is not within a DC, skipping latency calculation"));
    EXPECT_TRUE(icmp->destinations.empty());
}

TEST_F(QualityMeasurements, RefusedServerOutsideDatacentersLeavesNoDirectRtt) {
    testing_support::RefusingTcpPort refusing;
    const auto result = measure(*connection(2, "127.0.0.1", refusing.port()));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->avg_rtt);
    EXPECT_TRUE(result->error.isEmpty());
    EXPECT_TRUE(logged("[QualityMeasurement] Direct DS ping failed"));
    EXPECT_TRUE(logged("[QualityMeasurement] IP latency cannot be measured because DC is undefined"));
    EXPECT_TRUE(logged("[QualityMeasurement] Could not measure direct ping"));
}

TEST_F(QualityMeasurements, DatacenterPingAddressIsTheLastResort) {
    datacenter->linked_ids = {3};  // a bridge elsewhere, never measured
    icmp->answers[kDcPingAddress] = {17, std::nullopt, 19};
    const auto result = measure(*connection(4, "127.10.1.5", 3000));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->method, QualityMeasurement::via_ip_latency);
    EXPECT_EQ(result->min_rtt, 17);
    EXPECT_EQ(result->avg_rtt, 18);
    EXPECT_EQ(result->improvement_rtt, 60 + 15 - 17);
    EXPECT_EQ(icmp->destinations.size(), 6u) << "three pings of the server, then three of the datacenter";
}

TEST_F(QualityMeasurements, NothingAnswersYetTheFinalServerLatencyIsKept) {
    datacenter->ping_address = 0;
    const auto result = measure(*connection(4, "127.10.1.5", 3000, std::nullopt));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->avg_rtt);
    EXPECT_EQ(result->fs_to_datacenter_latency, 15);
    EXPECT_FALSE(result->improvement_rtt);
    EXPECT_TRUE(
        logged("[QualityMeasurement] IP latency cannot be measured because the IP address is undefined"));
    EXPECT_TRUE(logged("[QualityMeasurement] FS #10 to DC #100 latency is 15 ms"));
}

TEST_F(QualityMeasurements, RelayedPingUnknownLeavesNoImprovement) {
    datacenter->final_servers.clear();
    icmp->answers["127.10.1.5"] = {30, 30, 30};
    const auto result = measure(*connection(4, "127.10.1.5", 3000, std::nullopt));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->avg_rtt, 30);
    EXPECT_FALSE(result->fs_to_datacenter_latency);
    EXPECT_FALSE(result->improvement_rtt);
    EXPECT_TRUE(
        logged("[QualityMeasurement] FS #10 to DC #100 latency is missing, skipping latency calculation"));
}

TEST_F(QualityMeasurements, WithoutTheLibrarysMapTheMeasurementEndsWithAnError) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string line;  // the Error line, if any
        QString error;
    };
    const Case cases[] = {
        {"no map", [this] { access->mode = DirectMapAccess::Mode::NoMap; },
         "[QualityMeasurement] Network map is undefined", QStringLiteral("Network map is undefined")},
        {"no client", [this] { host.access = nullptr; }, "[QualityMeasurement] Client base undefined",
         QStringLiteral("Client base undefined")},
        {"stopping client", [this] { access->mode = DirectMapAccess::Mode::Stopping; }, "",
         QStringLiteral("The relay client is stopping")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        lines.clear();
        test.arrange();
        const auto result = measure(*connection(4, "127.10.1.5", 3000));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, test.error);
        EXPECT_FALSE(result->avg_rtt);
        EXPECT_EQ(result->fs_to_datacenter_latency, 15);
        EXPECT_TRUE(test.line.empty() || logged(test.line));
        EXPECT_TRUE(icmp->destinations.empty()) << "the measurement goes no further";
        host.access = access;
        access->mode = DirectMapAccess::Mode::WithMap;
    }
}

TEST_F(QualityMeasurements, SecondStartOnlyWarns) {
    access->map->record_client_ping(0, 1, false, 12);
    QualityMeasurement measurement(*connection(4, "127.10.1.5", 3000), nullptr);
    int finished = 0;
    QObject::connect(&measurement, &QualityMeasurement::finished, [&] { ++finished; });
    measurement.start({0});
    lines.clear();
    measurement.start({0});
    EXPECT_EQ(lines, std::vector<std::string>{"[QualityMeasurement] Already started"});
    PingRecorder::settle(50ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(access->queries, 1);
}

}  // namespace
