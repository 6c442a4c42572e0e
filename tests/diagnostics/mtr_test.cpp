/*
 * Checks how the route trace turns ICMP answers into a list of hops. Each TraceCase holds a
 * function that decides the answer from the request's TTL, and the parameterised test installs it
 * as the ICMP backend, runs a whole trace and compares the hops, the error, a log line and the
 * TTLs that were requested. A last test runs over the machine's real ICMP, where either a route or
 * the system's refusal is accepted.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <functional>

#include "diagnostics/mtr.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;

namespace {

const QString target = QStringLiteral("192.0.2.7");
const QHostAddress router1(QStringLiteral("10.0.0.1"));
const QHostAddress router2(QStringLiteral("10.0.0.2"));

TEST(MtrReplyType, ByStatus) {
    // The numbers are ICMP message types: 0 is an echo reply, 3 destination unreachable and 11
    // time exceeded. A status without a type of its own here gives -1, which cannot be mistaken
    // for the 0 of a success.
    const std::pair<IcmpStatus, int> cases[] = {
        {IcmpStatus::Success, 0},
        {IcmpStatus::TtlExpiredInTransit, 11},
        {IcmpStatus::TtlExpiredDuringReassembly, 11},
        {IcmpStatus::DestinationNetUnreachable, 3},
        {IcmpStatus::DestinationPortUnreachable, 3},
        {IcmpStatus::BadRoute, 3},
        {IcmpStatus::BadDestination, 3},
        {IcmpStatus::DestinationUnreachable, 3},
        {IcmpStatus::TimedOut, -1},
        {IcmpStatus::PacketTooBig, -1},
        {IcmpStatus::GeneralFailure, -1},
    };
    for (const auto& [status, type] : cases) {
        EXPECT_EQ(Mtr::replyType(status), type) << static_cast<int>(status);
    }
}

// An answer from a machine on the way: its source differs from the target, and by default it says
// that the TTL ran out there.
ScriptedIcmpAnswer router(const QHostAddress& source, IcmpStatus status = IcmpStatus::TtlExpiredInTransit) {
    return {ScriptedIcmpAnswer::Kind::Reply, status, source};
}
const ScriptedIcmpAnswer silent{ScriptedIcmpAnswer::Kind::Silent};
// Left at its defaults, this answer counts as the target's own successful reply; the cases expect
// the target's address at the hop that gets it.
const ScriptedIcmpAnswer destination{};

// One line of the expected route; its position in the vector plus one is the TTL. answered means
// that recv is above zero, which is false for an unreachable hop even though its address is known.
struct ExpectedHop {
    QString ip;
    Mtr::Error error;
    bool answered;
};

struct TraceCase {
    const char* name;
    std::function<ScriptedIcmpAnswer(const IcmpEchoRequest&)> network;
    std::vector<ExpectedHop> hops;  // empty: the trace fails with error
    QString error;
    std::string logLine;  // empty: none looked for
};

class MtrTrace : public ::testing::TestWithParam<TraceCase> {
protected:
    MtrTrace() { captureLogLines(lines); }
    // Runs before lines is destroyed, so logging stops going to the vector while it still exists.
    ~MtrTrace() override { Log::resetForTesting(); }
    std::vector<std::string> lines;
};

// Hops placed by their request's TTL and by who answered, over a scripted network.
TEST_P(MtrTrace, ReportsTheRoute) {
    const TraceCase& c = GetParam();
    auto backend = std::make_shared<ScriptedIcmpBackend>();
    backend->setResponder(c.network);
    // Installed before the trace is created and, being declared earlier, removed only after the
    // trace is destroyed, so the trace sees the scripted network for its whole life.
    ScopedIcmpEchoBackend installed(backend);
    DiagnosticsConfig config;
    config.drainLead = 300ms;
    config.probeTimeout = 250ms;
    // Router addresses are made up, so looking up their names would only add real DNS traffic and
    // delay.
    config.resolveHopNames = false;
    Mtr test(target, 1000, nullptr, config);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
    test.start();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(3000));
    auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    // A failed trace must report one error and no result; there are no hops to compare, so the
    // case ends here.
    if (c.hops.empty()) {
        EXPECT_EQ(result, nullptr);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error);
        return;
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(errors.count(), 0);
    const QJsonArray hops = result->toJson().value("hops").toArray();
    ASSERT_EQ(hops.size(), static_cast<int>(c.hops.size()));
    for (int i = 0; i < hops.size(); ++i) {
        const QJsonObject hop = hops[i].toObject();
        const ExpectedHop& expected = c.hops[i];
        EXPECT_EQ(hop.value("ip").toString(), expected.ip) << "TTL " << i + 1;
        EXPECT_EQ(hop.value("error").toInt(), static_cast<int>(expected.error)) << "TTL " << i + 1;
        EXPECT_GT(hop.value("sent").toInt(), 0) << "TTL " << i + 1;
        // Late or repeated answers must not push the received count above the number of requests.
        EXPECT_LE(hop.value("recv").toInt(), hop.value("sent").toInt()) << "TTL " << i + 1;
        EXPECT_EQ(hop.value("recv").toInt() > 0, expected.answered) << "TTL " << i + 1;
        if (!expected.answered) {
            // A hop without replies shows zero times rather than a leftover starting value of the
            // minimum.
            EXPECT_EQ(hop.value("minRtt").toInt(), 0);
            EXPECT_EQ(hop.value("rtt").toInt(), 0);
        }
    }
    if (!c.logLine.empty()) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logLine), lines.end()) << c.logLine;
    }
    // The first cycle looks past the target; once it answered, the cycle ends at its distance.
    const auto& requests = backend->requests();
    // Keeps the first three and the last four requests apart, and also keeps size() - 4 below from
    // wrapping around.
    ASSERT_GT(requests.size(), 8u);
    // Each case that yields a route has three hops, so the first requests have to walk through TTL
    // 1, 2 and 3 in order.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].ttl, i + 1);
    }
    for (std::size_t i = requests.size() - 4; i < requests.size(); ++i) {
        EXPECT_LE(requests[i].ttl, hops.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, MtrTrace,
    ::testing::Values(
        TraceCase{"ThreeHops",
                  [](const IcmpEchoRequest& r) {
                      // The target answers TTL 3 and everything above it. The replies to the
                      // higher TTLs must not add hops or move the target away from 3, which is
                      // what the expected log line records.
                      return r.ttl == 1 ? router(router1) : r.ttl == 2 ? silent : destination;
                  },
                  {{"10.0.0.1", Mtr::Error::NoError, true},
                   {"", Mtr::Error::NoReply, false},
                   {target, Mtr::Error::NoError, true}},
                  {},
                  "The actual server TTL is lower, ignore"},
        // The reply to TTL 3 arrives after the one to TTL 4: the target's record moves closer.
        TraceCase{"RefinedDistance",
                  [](const IcmpEchoRequest& r) {
                      if (r.ttl < 3) {
                          return router(r.ttl == 1 ? router1 : router2);
                      }
                      ScriptedIcmpAnswer answer = destination;
                      // The 120 ms stay below the 250 ms probe time-out, so the reply to TTL 3 is
                      // late but still valid. By then the target is recorded at 4 and has to be
                      // moved to 3, leaving no fourth hop.
                      answer.delay = r.ttl == 3 ? 120ms : 0ms;
                      return answer;
                  },
                  {{"10.0.0.1", Mtr::Error::NoError, true},
                   {"10.0.0.2", Mtr::Error::NoError, true},
                   {target, Mtr::Error::NoError, true}},
                  {},
                  "Refined server TTL: 4 to 3"},
        // A router met again at a higher TTL counts where it was first seen.
        TraceCase{"RouterSeenAgain",
                  [](const IcmpEchoRequest& r) { return r.ttl <= 2 ? router(router1) : destination; },
                  {{"10.0.0.1", Mtr::Error::NoError, true},
                   {"", Mtr::Error::NoReply, false},
                   {target, Mtr::Error::NoError, true}},
                  {},
                  "Intermediate hop 10.0.0.1 TTL changed from 1 to 2, ignore"},
        TraceCase{"Unreachable",
                  [](const IcmpEchoRequest& r) {
                      // The second router is listed with its address and an error but no received
                      // replies, and the trace still goes on to the target at TTL 3.
                      return r.ttl == 1   ? router(router1)
                             : r.ttl == 2 ? router(router2, IcmpStatus::DestinationHostUnreachable)
                                          : destination;
                  },
                  {{"10.0.0.1", Mtr::Error::NoError, true},
                   {"10.0.0.2", Mtr::Error::Unreacheable, false},
                   {target, Mtr::Error::NoError, true}},
                  {},
                  {}},
        TraceCase{"TargetSilent",
                  [](const IcmpEchoRequest& r) { return r.ttl == 1 ? router(router1) : silent; },
                  {},
                  QStringLiteral("No route to the test server"),
                  {}},
        TraceCase{
            "SendRefused",
            [](const IcmpEchoRequest&) { return ScriptedIcmpAnswer{ScriptedIcmpAnswer::Kind::SendFails}; },
            {},
            QStringLiteral("Scripted send failure"),
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// This machine's own ICMP: a trace to loopback reaches it in one hop, or, where the system refuses
// ICMP sockets, fails with the system's reason rather than with a missing route.
TEST(MtrLoopback, ReachesLoopbackOrSaysWhyNot) {
    // No scripted backend is installed here, so the requests go through the system's own ICMP.
    DiagnosticsConfig config;
    config.drainLead = 300ms;
    config.probeTimeout = 250ms;
    config.resolveHopNames = false;
    Mtr test(QStringLiteral("127.0.0.1"), 800, nullptr, config);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
    test.start();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(3000));
    auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    if (result) {
        const QJsonArray hops = result->toJson().value("hops").toArray();
        // Loopback has no routers in between, so more than one hop would mean that probes past the
        // target were counted.
        ASSERT_EQ(hops.size(), 1);
        EXPECT_EQ(hops[0].toObject().value("ip").toString(), QStringLiteral("127.0.0.1"));
        return;
    }
    ASSERT_EQ(errors.count(), 1);
    // The generic message would hide the cause: a refused socket has to be reported as such, and
    // with some text.
    EXPECT_NE(errors.at(0).at(0).toString(), QStringLiteral("No route to the test server"));
    EXPECT_FALSE(errors.at(0).at(0).toString().isEmpty());
}

}  // namespace
