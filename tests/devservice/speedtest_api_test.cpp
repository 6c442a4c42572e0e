// The local service's speed-test side: its documents, its servers on their own loopback
// addresses, the generated downloads, the streamed uploads and the byte counts.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <boost/json.hpp>
#include <set>

#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"

namespace {

class SpeedtestApi : public ::testing::Test {
protected:
    devservice::DevService service_{testing_support::localServiceOptions()};
    HttpsClient main_{service_.port(), QString::fromStdString(testing_support::devCaFile())};

    // The port the first list gives the server at that address.
    std::uint16_t portOf(const QString& address) {
        const auto list = QString::fromUtf8(main_.send("GET", "/speedtest/servers.xml").body);
        const auto match =
            QRegularExpression("host=\"" + QRegularExpression::escape(address) + ":(\\d+)\"").match(list);
        return static_cast<std::uint16_t>(match.captured(1).toUInt());
    }
    HttpsClient server(const QString& address) {
        return HttpsClient(portOf(address), QString::fromStdString(testing_support::devCaFile()), address);
    }
};

TEST_F(SpeedtestApi, DocumentsNameTheClientAndTheServers) {
    const auto config = main_.send("GET", "/speedtest/config.xml?x=1");
    EXPECT_EQ(config.status, 200);
    EXPECT_TRUE(config.body.contains(R"(ip="127.0.0.1")"));
    EXPECT_TRUE(config.body.contains(R"(isp="Loopback Networks")"));
    EXPECT_TRUE(config.body.contains(R"(<server-config ignoreids="4"/>)"));
    const auto first = main_.send("GET", "/speedtest/servers.xml").body;
    const auto second = main_.send("GET", "/speedtest/servers-more.xml").body;
    EXPECT_TRUE(first.contains(R"(host="retired.speedtest.invalid:8080")"));
    EXPECT_TRUE(second.contains(R"(id="2")")) << "one id in both lists";
    EXPECT_NE(portOf("127.0.0.2"), 0);
    testing_support::expectNoUnexpectedRequests(service_.recorder());
}

TEST_F(SpeedtestApi, DownloadsUploadsAndTheirCounts) {
    auto frankfurt = server("127.0.0.2");
    EXPECT_EQ(frankfurt.send("GET", "/speedtest/latency.txt?x=2").status, 200);
    struct Case {
        int dimension;
        qsizetype bytes;
    } const cases[] = {{350, 245388}, {750, 1126781}, {1000, 2003167}};
    std::uint64_t served = 0;
    for (const auto& c : cases) {
        const auto n = QString::number(c.dimension);
        const auto answer = frankfurt.send("GET", "/speedtest/random" + n + "x" + n + ".jpg?x=3");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body.size(), c.bytes) << c.dimension;
        served += static_cast<std::uint64_t>(c.bytes);
    }
    // 25,000,000 bytes pass the 8 MiB limit of other bodies: they are counted, not kept.
    const QByteArray body(25000000, 'a');
    EXPECT_EQ(frankfurt.send("POST", "/speedtest/upload.php?x=4", body).status, 200);
    const auto counts = service_.speedtest().counts();
    EXPECT_EQ(counts.at("downloaded").as_uint64(), served);
    EXPECT_EQ(counts.at("uploaded").as_uint64(), 25000000u);
    EXPECT_EQ(counts.at("latency_requests").as_uint64(), 1u);
    testing_support::expectNoUnexpectedRequests(service_.recorder());
}

TEST_F(SpeedtestApi, RequestsTheClientMustNotSendAreUnexpected) {
    auto trap = server("127.0.0.5");
    auto frankfurt = server("127.0.0.2");
    EXPECT_EQ(trap.send("GET", "/speedtest/latency.txt").status, 404);
    EXPECT_EQ(frankfurt.send("GET", "/speedtest/random351x351.jpg").status, 404);
    EXPECT_EQ(frankfurt.send("POST", "/speedtest/upload.php", QByteArray(100, 'a')).status, 400);
    // Another path keeps the 8 MiB limit (the client may see the refusal or the connection's end).
    main_.send("POST", "/speedtest/upload.php", QByteArray(9 * 1024 * 1024, 'a'));
    std::set<std::string> targets;
    for (const auto& request : service_.recorder().unexpected()) {
        targets.insert(request.target);
    }
    EXPECT_EQ(targets, (std::set<std::string>{"/speedtest/latency.txt", "/speedtest/random351x351.jpg",
                                              "/speedtest/upload.php"}));
}

// A server of the document listens on loopback, or beside the service where a test moved it (its
// own address's /24); anywhere else the document is refused.
TEST(SpeedtestServerAddresses, LoopbackOrBesideTheService) {
    const struct {
        const char* server;
        const char* service;
        bool accepted;
    } cases[] = {{"127.0.0.9", "127.0.0.1", true},   {"10.77.0.22", "10.77.0.1", true},
                 {"10.77.0.222", "10.77.0.1", true}, {"10.77.1.22", "10.77.0.1", false},
                 {"10.77.0.22", "127.0.0.1", false}, {"192.0.2.7", "127.0.0.1", false},
                 {"10.77.0.2x", "10.77.0.1", false}};
    for (const auto& c : cases) {
        const boost::json::object document{
            {"lists",
             boost::json::array{boost::json::array{boost::json::object{{"id", "1"}, {"address", c.server}}},
                                boost::json::array{}}}};
        bool accepted = true;
        try {
            devservice::SpeedtestService service({}, document, c.service);
        } catch (const std::runtime_error&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << c.server << " beside " << c.service;
    }
}

}  // namespace
