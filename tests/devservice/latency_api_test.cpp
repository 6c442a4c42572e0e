/*
 * Posts latency reports to a running service over HTTPS and checks both the reply and what the
 * service's recorder kept. Every body starts from one complete report with at most one thing
 * altered or is no JSON at all, so a refusal points to a single rule. The last test covers the
 * ipfix lookup, which shares the header under test.
 */
#include <gtest/gtest.h>

#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"
#include "tools/devservice/latency_api.h"

namespace {

using devservice::latency_api::report_path;

const QByteArray fullReport =
    R"({"direct_avg":12,"direct_jitter":0,"direct_packet_loss":false,"direct_rtt":12,"direct_spiked":false,)"
    R"("gateway_jitter":0,"gateway_packet_loss":false,"gateway_spiked":false,"proxy_avg":0,"proxy_jitter":0,)"
    R"("proxy_packet_loss":true,"proxy_spiked":false,"timestamp":1700000000})";

struct ReportCase {
    const char* name;
    QByteArray body;
    const char* contentType;
    int status;
};

class LatencyReportSink : public ::testing::TestWithParam<ReportCase> {
protected:
    // Each case gets a fresh service, so the recorder's counts below start at zero. The client
    // comes second because it needs the port the service has taken.
    devservice::DevService service{testing_support::localServiceOptions()};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
};

TEST_P(LatencyReportSink, KeepsOnlyWellFormedReports) {
    const auto answer = client.send("POST", QString::fromLatin1(report_path), GetParam().body,
                                    {{"Content-Type", GetParam().contentType}});
    EXPECT_EQ(answer.status, GetParam().status);
    const auto kept = service.recorder().sink_bodies(devservice::latency_api::report_sink);
    EXPECT_EQ(kept.size(), GetParam().status == 200 ? 1u : 0u);
    // What the service refuses is what fails a client's test.
    EXPECT_EQ(service.recorder().unexpected().size(), GetParam().status == 200 ? 0u : 1u);
}

// Works on a copy, as replace changes the array in place. A from text that does not occur leaves
// the report whole, and the case would then get 200 instead of its 400.
QByteArray replaced(const char* from, const char* to) {
    return QByteArray(fullReport).replace(from, to);
}

// The full report has zeros in "direct_jitter" and "proxy_avg" and is accepted, so a zero is
// refused for "direct_rtt" in particular. 0 does not pass for false, and neither a missing nor an
// extra member is tolerated.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LatencyReportSink,
    ::testing::Values(
        ReportCase{"Full", fullReport, "application/json", 200},
        ReportCase{"NotJson", "report", "application/json", 400},
        ReportCase{"NotJsonContent", fullReport, "text/plain", 400},
        ReportCase{"MissingMember", replaced(R"("direct_jitter":0,)", ""), "application/json", 400},
        ReportCase{"ZeroRtt", replaced(R"("direct_rtt":12)", R"("direct_rtt":0)"), "application/json", 400},
        ReportCase{"WrongType", replaced(R"("proxy_spiked":false)", R"("proxy_spiked":0)"),
                   "application/json", 400},
        ReportCase{"UnknownMember", replaced(R"("timestamp")", R"("user":1,"timestamp")"), "application/json",
                   400}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither request has a token, yet the POST gets 405 and not 401: the method is judged before the
// session.
TEST(IpfixLookup, NeedsASessionToken) {
    devservice::DevService service{testing_support::localServiceOptions()};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
    EXPECT_EQ(client.send("GET", "/v1/ipfix?ip=127.10.1.5").status, 401);
    EXPECT_EQ(client.send("POST", "/v1/ipfix?ip=127.10.1.5").status, 405);
}

}  // namespace
