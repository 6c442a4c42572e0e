#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>

#include "diagnostics/ping_test.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "tests/support/dns_test_server.h"

using namespace std::chrono_literals;

namespace {

struct StatsCase {
    const char* name;
    std::vector<int> samples;  // -1: a lost probe
    quint32 sent;
    quint32 received;
    quint32 rtt;
    double jitter;
    quint32 loss;
};

class PingStatistics : public ::testing::TestWithParam<StatsCase> {};

// The jitter compares consecutive replies only: a lost probe is no latency of 1 ms below zero.
TEST_P(PingStatistics, FromSamples) {
    const StatsCase& c = GetParam();
    PingTest::MethodStats stats;
    stats.sent = c.sent;
    for (const int sample : c.samples) {
        sample < 0 ? stats.recordFailure() : stats.recordSuccess(sample);
    }
    const QJsonObject json = stats.toJson();
    EXPECT_EQ(json.value("received").toInt(), static_cast<int>(c.received));
    EXPECT_EQ(json.value("rtt").toInt(), static_cast<int>(c.rtt));
    EXPECT_NEAR(json.value("jitter").toDouble(), c.jitter, 1e-4);
    EXPECT_EQ(json.value("packetLossPerc").toInt(), static_cast<int>(c.loss));
    EXPECT_EQ(json.value("sent").toInt(), static_cast<int>(c.sent));
    QJsonArray samples;
    for (const int sample : c.samples) {
        samples.append(sample);
    }
    EXPECT_EQ(json.value("samples").toArray(), samples);
}

INSTANTIATE_TEST_SUITE_P(Cases, PingStatistics,
                         ::testing::Values(StatsCase{"NoLoss", {20, 30, 25}, 3, 3, 25, 5.0, 0},
                                           StatsCase{"FirstLost", {-1, 20}, 2, 1, 20, 0.0, 50},
                                           StatsCase{"LossBetweenReplies", {20, -1, 30}, 3, 2, 25, 5.0, 34},
                                           StatsCase{
                                               "LossesInARow", {20, -1, -1, 40, 10}, 5, 3, 23, 50.0 / 3, 40},
                                           StatsCase{"AllLost", {-1, -1}, 3, 0, 0, 0.0, 100},
                                           StatsCase{"Unanswered", {}, 2, 0, 0, 0.0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
    const char* name;
    int durationMs;
    int minCycles;
    int maxCycles;
};

class PingTestRun : public ::testing::TestWithParam<RunCase> {};

// Against loopback peers: a TCP listener, a DNS server that drops its second query, and an ICMP
// backend that answers (this machine's ping sockets may be refused to everyone).
TEST_P(PingTestRun, ProbesUntilTheLeadBeforeTheDeadline) {
    const RunCase& c = GetParam();
    ScopedIcmpEchoBackend icmp(std::make_shared<ScriptedIcmpBackend>());
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    testing_support::DnsTestServer dns;
    dns.setAnswers({{1, QByteArray("\x7f\x00\x00\x01", 4)}});
    dns.script({0ms, testing_support::ScriptedUdpServer::Drop});
    DiagnosticsConfig config;
    config.tcpPort = tcp.serverPort();
    config.dnsPort = dns.port();
    config.probeTimeout = 300ms;
    config.drainLead = 500ms;
    PingTest test(QStringLiteral("127.0.0.1"), c.durationMs, nullptr, config);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    test.start();
    ASSERT_TRUE(finished.wait(c.durationMs + 2000));
    auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    ASSERT_NE(result, nullptr);
    const QJsonObject json = result->toJson();
    for (const char* method : {"icmp", "tcp", "udp"}) {
        const QJsonObject stats = json.value(method).toObject();
        const int sent = stats.value("sent").toInt();
        EXPECT_GE(sent, c.minCycles) << method;
        EXPECT_LE(sent, c.maxCycles) << method;
        // Every probe had its answer or its timeout before the deadline.
        EXPECT_EQ(stats.value("samples").toArray().size(), sent) << method;
        const int lost = std::string(method) == "udp" && sent > 1 ? 1 : 0;
        EXPECT_EQ(stats.value("received").toInt(), sent - lost) << method;
    }
    // The dropped query is a -1 among the samples, which arrive in order of their answers.
    const QJsonArray udp = json.value("udp").toObject().value("samples").toArray();
    EXPECT_EQ(std::count(udp.begin(), udp.end(), QJsonValue(-1)), udp.size() > 1 ? 1 : 0);
}

// With the lead as long as the test, only the first cycle leaves.
INSTANTIATE_TEST_SUITE_P(Durations, PingTestRun,
                         ::testing::Values(RunCase{"Draining", 1100, 5, 8},
                                           RunCase{"LeadCoversAll", 500, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name still resolving at the deadline fails the test; localhost resolves without a query.
TEST(PingTestRunFailure, PendingLookupAtTheDeadline) {
    PingTest test(QStringLiteral("localhost"), 3000);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
    test.start();
    test.stop();  // the deadline while the lookup is pending
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<DiagnosticTest::Result*>(), nullptr);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("DNS resolution timed out"));
}

}  // namespace
