// Public-address lookups against a scripted TLS peer that presents the local service's certificate:
// how each form of reply ends, that every lookup ends exactly once, and the binds.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <algorithm>
#include <memory>

#include "morvane_test_paths.h"
#include "network/ip_info.h"
#include "network/network_host.h"
#include "tests/network/network_test_host.h"
#include "tests/network/tls_script_peer.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;

namespace {

// The directory macro is joined to the slash at compile time, so it has to expand to a plain
// string literal.
QString certFile(const char* name) {
    return QStringLiteral(MORVANE_DEVSERVICE_CERT_DIR "/") + QLatin1String(name);
}

// The reply body most cases share, 114 bytes long. The asn is deliberately a bare number, which
// the cases expect to come back as empty text.
const QByteArray answer =
    R"({"ip":"198.18.1.7","region":"BE","countryCode":"DE","country":"Germany","city":"Berlin","asn":64500,"isp":"First"})";

// Appends only the blank line that ends the header, so each field passed in must bring its own
// CRLF.
QByteArray header(const QByteArray& fields) {
    return "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
}
// Writes whatever length it is given, so a case can declare one that differs from the body it
// sends.
QByteArray lengthField(qsizetype length) {
    return "Content-Length: " + QByteArray::number(length) + "\r\n";
}

// Each lookup depends on process-wide state: the default TLS configuration, the lookup settings,
// the log capture and the network host. The fixture sets these up before a lookup is created and
// reads the outcome from the lookup, its log lines and success.
class IpInfoTest : public ::testing::Test {
protected:
    // The test CA goes into the default configuration before any lookup runs, because the peer's
    // certificate would otherwise be refused and every case would end as a failure.
    static void SetUpTestSuite() {
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(certFile("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(tls);
    }
    void SetUp() override {
        captureLogLines(lines);
        IpInfoConfig config;
        // Must stay well below the 5000 ms that run() waits, so that a silent peer ends in the
        // lookup's own timeout and not in the test's.
        config.timeout = 1500ms;
        setIpInfoConfig(config);
        host.webPort = peer.port();
    }
    void TearDown() override {
        // The capture ends here because lines is destroyed with the fixture, and the settings
        // return to their defaults for the next test.
        Log::resetForTesting();
        setIpInfoConfig({});
    }

    // Runs one lookup to its end and a little beyond, so that a second finished() would be seen.
    std::unique_ptr<IpInfo> run(std::optional<QHostAddress> local = std::nullopt) {
        // Created without a parent, so the unique_ptr is the sole owner. Null means that no lookup
        // was started, and success then keeps its earlier value.
        std::unique_ptr<IpInfo> lookup(IpInfo::create(nullptr, local));
        if (!lookup) {
            return nullptr;
        }
        // The spy is attached after create() has returned, so the lookup has to report its end
        // from the event loop; a finished() emitted inside create() would go unseen.
        QSignalSpy spy(lookup.get(), &IpInfo::finished);
        EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0; }, 5000));
        QTest::qWait(100);
        EXPECT_EQ(spy.count(), 1);
        // Takes the argument of the first finished(); without any signal the result is false.
        success = !spy.isEmpty() && spy.first().first().toBool();
        return lookup;
    }
    bool logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;
    TlsScriptPeer peer{QHostAddress::LocalHost, certFile("server.pem"), certFile("server.key")};
    TestNetworkHost host;
    bool success = false;
};

// One scripted reply and the outcome expected of it. The expected isp is compared for failed
// lookups too, since a body can be parsed and the lookup still fail.
struct ReplyCase {
    const char* name;
    QList<QByteArray> pieces;
    // With false, the lookup must end through the reply's own framing, a refusal or its timeout,
    // not through the peer hanging up.
    bool closeAfter;
    bool success;
    const char* logLine;  // a line the lookup writes, null for none in particular
    const char* isp;
};

class IpInfoReplies : public IpInfoTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(IpInfoReplies, EndOnceWithWhatTheReplyHolds) {
    peer.setReply(GetParam().pieces, GetParam().closeAfter);
    const auto lookup = run();
    ASSERT_TRUE(lookup);
    EXPECT_EQ(success, GetParam().success);
    EXPECT_EQ(lookup->result().isp, GetParam().isp);
    if (GetParam().logLine) {
        EXPECT_TRUE(logged(GetParam().logLine)) << GetParam().logLine;
    }
    if (GetParam().success) {
        EXPECT_EQ(lookup->result().ip, "198.18.1.7");
        EXPECT_EQ(lookup->result().city, "Berlin");
        EXPECT_EQ(lookup->result().asn, "");  // a number is no text
        EXPECT_FALSE(lookup->result().isIpv6);
    }
}

const QByteArray chunkedAnswer = QByteArray::number(answer.size(), 16) + "\r\n" + answer + "\r\n0\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Replies, IpInfoReplies,
    ::testing::Values(
        ReplyCase{"FixedLength",
                  {header(lengthField(answer.size())) + answer},
                  true,
                  true,
                  "Content length: ",
                  "First"},
        ReplyCase{"HeaderInTwoPieces",
                  {"HTTP/1.1 200 OK\r\nContent-Le", "ngth: " + QByteArray::number(answer.size()) + "\r\n\r\n",
                   answer},
                  true,
                  true,
                  nullptr,
                  "First"},
        ReplyCase{"BodyInPiecesKeptOpen",
                  {header(lengthField(answer.size())) + answer.left(20), answer.mid(20)},
                  false,
                  true,
                  nullptr,
                  "First"},
        ReplyCase{"LengthInLowerCase",
                  {header("content-length: 10\r\n") + answer},
                  false,
                  false,
                  "Content length missing or 0",
                  ""},
        ReplyCase{
            "LengthZero", {header(lengthField(0)) + answer}, false, false, "Content length missing or 0", ""},
        ReplyCase{"LengthOver64KiB",
                  {header(lengthField(65536 + answer.size())) + answer},
                  false,
                  false,
                  "too large",
                  ""},
        ReplyCase{"ChunkedInAnyCase",
                  {header("transfer-encoding: ChUnKeD\r\n") + chunkedAnswer},
                  true,
                  true,
                  "Chunked transfer",
                  "First"},
        ReplyCase{"ChunkedBeforeLength",
                  {header(lengthField(3) + "Transfer-Encoding: chunked\r\n") + chunkedAnswer},
                  true,
                  true,
                  nullptr,
                  "First"},
        ReplyCase{
            "ChunksInPieces",
            {header("Transfer-Encoding: chunked\r\n") + "5\r\n" + answer.left(5) + "\r\n",
             QByteArray::number(answer.size() - 5, 16) + "\r\n" + answer.mid(5) + "\r\n", "0\r\n", "\r\n"},
            false,
            true,
            nullptr,
            "First"},
        ReplyCase{"OtherCodingFirst",
                  {header("Transfer-Encoding: gzip, chunked\r\n") + chunkedAnswer},
                  false,
                  false,
                  "Content length missing or 0",
                  ""},
        ReplyCase{"ChunkExtension",
                  {header("Transfer-Encoding: chunked\r\n") + QByteArray::number(answer.size(), 16) +
                   ";x=1\r\n" + answer + "\r\n0\r\n\r\n"},
                  false,
                  false,
                  "Invalid chunk size",
                  ""},
        ReplyCase{"BytesAfterTheBody",
                  {header(lengthField(answer.size())) + answer + "xx"},
                  true,
                  false,
                  "Invalid response",
                  ""},
        ReplyCase{"JsonArray", {header(lengthField(2)) + "[]"}, true, false, "Invalid response", ""},
        ReplyCase{"WithoutIp",
                  {header(lengthField(14)) + R"({"isp":"Only"})"},
                  true,
                  false,
                  "Parsed successfully",
                  "Only"},
        ReplyCase{"ClosedMidBody",
                  {header(lengthField(answer.size())) + answer.left(10)},
                  true,
                  false,
                  "socket error",
                  ""},
        ReplyCase{"NoAnswer", {}, false, false, "No answer within", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IpInfoTest, WritesItsRequestAndNamesTheBoundAddress) {
    peer.setReply({header(lengthField(answer.size())) + answer});
    ASSERT_TRUE(run(QHostAddress::LocalHost));
    EXPECT_TRUE(success);
    EXPECT_EQ(peer.request(),
              ipInfoConfig().requestLine + "Host: 127.0.0.1\r\n" + ipInfoConfig().headerBlock +
                  "Accept: application/json\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
    // The comparison above takes the request line from the settings and would follow a change
    // there; this pins its actual text.
    EXPECT_TRUE(ipInfoConfig().requestLine == "GET /v1/ip_info HTTP/1.1\r\n");
    EXPECT_TRUE(logged("[IpInfo][127.0.0.1] Done (success=1)"));
}

TEST_F(IpInfoTest, UnboundLookupsAreTaggedWithAStar) {
    peer.setReply({header(lengthField(answer.size())) + answer});
    ASSERT_TRUE(run());
    EXPECT_TRUE(logged("[IpInfo][*] Connecting..."));
}

TEST_F(IpInfoTest, AnUntrustedPeerEndsTheLookup) {
    TlsScriptPeer stranger{QHostAddress::LocalHost, certFile("untrusted-ca.pem"),
                           certFile("untrusted-ca.key")};
    // The lookup takes its port from the host, so the switch to the other peer has to come before
    // run().
    host.webPort = stranger.port();
    stranger.setReply({header(lengthField(answer.size())) + answer});
    ASSERT_TRUE(run());
    EXPECT_FALSE(success);
    EXPECT_TRUE(logged("socket error[13]"));
}

TEST_F(IpInfoTest, AForeignBindGivesNoLookup) {
    QObject owner;
    auto* lookup = IpInfo::create(&owner, QHostAddress(QStringLiteral("192.0.2.1")));
    EXPECT_EQ(lookup, nullptr);
    EXPECT_TRUE(logged("[IpInfo] Socket bind to 192.0.2.1 failed"));
    // Deferred deletions wait for an event loop, so they are delivered by hand before checking
    // that the failed lookup left no child behind on its owner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.children().isEmpty());
}

TEST_F(IpInfoTest, WithoutAHostNothingStarts) {
    setNetworkHost(nullptr);
    EXPECT_EQ(IpInfo::create(nullptr), nullptr);
    // Registers the fixture's host again, so that teardown finds the state that setup left.
    setNetworkHost(&host);
}

// Over IPv6 a host without an address of that family is tried once more under its fallback name,
// and only once: the rewritten name matches no prefix. Literal IPv4 hosts keep this off the resolver.
TEST_F(IpInfoTest, AnIpv6LookupRetriesOnceUnderTheFallbackHost) {
    auto config = ipInfoConfig();
    config.ipv6FallbackPrefixes = {QStringLiteral("127.0.0"), QStringLiteral("10.0.0.")};
    setIpInfoConfig(config);
    ASSERT_TRUE(run(QHostAddress::LocalHostIPv6));
    EXPECT_FALSE(success);
    EXPECT_TRUE(logged("[IpInfo][::1] Retry with host 127.0.1.1"));
    // One error for the original host and one for the fallback; a third would mean another retry.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("socket error[2]") != std::string::npos; }),
              2);
}

TEST_F(IpInfoTest, AHostNotFoundOverIpv4EndsAtOnce) {
    auto config = ipInfoConfig();
    config.ipv6FallbackPrefixes = {QStringLiteral("127.0.0"), QStringLiteral("10.0.0.")};
    setIpInfoConfig(config);
    // An IPv6 literal cannot be reached from a socket bound to an IPv4 address, so the lookup
    // fails without a name being resolved.
    host.webHost = QStringLiteral("::1");
    ASSERT_TRUE(run(QHostAddress::LocalHost));
    EXPECT_FALSE(success);
    EXPECT_FALSE(logged("Retry with host"));
}

}  // namespace
