/*
 * Sends queries from DnsPinger to a scripted server on loopback and checks which datagrams
 * complete a query, what is reported and what goes on the wire. The fixture aims the pinger at the
 * server's port; the recorder collects round trips and errors, while the spy sees dnsReply, which
 * needs reportDnsReplies set. The server's behaviour is set before ping is called. The later tests
 * call dns_message directly, on bytes written by hand or built by the test server.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <set>

#include "latency/dns_message.h"
#include "latency/dns_pinger.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/dns_test_server.h"

using namespace std::chrono_literals;
using testing_support::DnsTestRecord;
using testing_support::DnsTestServer;
using testing_support::ScriptedUdpServer;

namespace {

// The first two are address records whose length fits their type, 4 bytes for type 1 and 16 for
// type 28. The type 5 record is an answer that carries no address.
const DnsTestRecord aRecord{1, QByteArray::fromHex("5db8d822")};
const DnsTestRecord aaaaRecord{28, QByteArray(16, '\x01')};
const DnsTestRecord cnameRecord{5, QByteArray::fromHex("0377777700")};

class DnsPingerTest : public ::testing::Test {
protected:
    DnsPingerTest() { server.setAnswers({aRecord}); }

    // Order matters: pinger is built from the server's port, and recorder and replies attach to
    // pinger.
    DnsTestServer server;
    DnsPinger pinger{server.port(), nullptr};
    PingRecorder recorder{&pinger};
    QSignalSpy replies{&pinger, &DnsPinger::dnsReply};
};

TEST_F(DnsPingerTest, AnsweredQueryReportsItsRoundTrip) {
    pinger.reportDnsReplies = true;
    server.setDelay(100ms);
    pinger.ping(server.address(), 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt.has_value());
    const int rtt = *recorder.results.front().rtt;
    EXPECT_GE(rtt, 100);
    EXPECT_LT(rtt, 5000);
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(replies.front().at(0).value<QHostAddress>(), server.address());
    EXPECT_TRUE(replies.front().at(1).toBool());
    EXPECT_EQ(replies.front().at(2).toInt(), rtt);

    ASSERT_EQ(server.received().size(), 1u);
    const QByteArray query = server.received().front();
    // The first two bytes are the query id, which differs between queries, so both sides leave it
    // out and the 0 given here does not matter.
    EXPECT_EQ(query.mid(2), dns_message::buildQuery(DnsPinger::defaultQueryName(), 0).mid(2));
}

TEST_F(DnsPingerTest, QueriesAskForTheNameSet) {
    pinger.setQueryName(QStringLiteral("web.morvane.test"));
    pinger.ping(server.address(), 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received().front().mid(2), dns_message::buildQuery("web.morvane.test", 0).mid(2));
}

TEST_F(DnsPingerTest, WithoutReportingNoReplySignal) {
    pinger.ping(server.address(), 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_TRUE(recorder.results.front().rtt.has_value());
    EXPECT_EQ(replies.count(), 0);
}

// An error code is still an answer, so the ping succeeds with a round trip and only the address
// flag is false.
TEST_F(DnsPingerTest, ErrorAnswerStillCompletesWithoutAddressRecords) {
    pinger.reportDnsReplies = true;
    server.setAnswers({});
    server.setResponseCode(3);  // name error
    pinger.ping(server.address(), 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_TRUE(recorder.results.front().rtt.has_value());
    ASSERT_EQ(replies.count(), 1);
    EXPECT_FALSE(replies.front().at(1).toBool());
}

TEST_F(DnsPingerTest, DuplicateAnswerCompletesOnce) {
    server.setDuplicate(true);
    pinger.ping(server.address(), 2s);
    EXPECT_TRUE(recorder.waitForOnly(1, 200ms));
}

// Answers that must not complete the query: it times out, once.
struct RejectedCase {
    const char* name;
    std::function<void(DnsTestServer&)> setUp;
};

// The fixture is a ::testing::Test already, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class DnsPingerRejects : public DnsPingerTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(DnsPingerRejects, QueryTimesOut) {
    GetParam().setUp(server);
    pinger.ping(server.address(), 300ms);
    // Long enough for a late answer to arrive and be ignored.
    ASSERT_TRUE(recorder.waitForOnly(1, 700ms));
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::SocketTimeoutError);
    // A query that timed out is not sent again.
    EXPECT_EQ(server.received().size(), 1u);
}

// Id and sender must both match: WrongId fails on the first, the last two cases on the second.
// Late replies after 800 ms, long past the timeout of 300 ms.
INSTANTIATE_TEST_SUITE_P(
    Answers, DnsPingerRejects,
    ::testing::Values(RejectedCase{"NoAnswer", [](DnsTestServer& s) { s.script({ScriptedUdpServer::Drop}); }},
                      RejectedCase{"Late", [](DnsTestServer& s) { s.setDelay(800ms); }},
                      RejectedCase{"WrongId", [](DnsTestServer& s) { s.setWrongId(true); }},
                      RejectedCase{"FromAnotherPort",
                                   [](DnsTestServer& s) {
                                       s.setReplySource(ScriptedUdpServer::ReplySource::OtherPort);
                                   }},
                      RejectedCase{"FromAnotherAddress",
                                   [](DnsTestServer& s) {
                                       s.setReplySource(ScriptedUdpServer::ReplySource::OtherAddress);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DnsPingerTest, OutstandingQueriesToTwoServersCompleteSeparately) {
    // The probe sends to one port, so the second server listens on the same port of another address.
    DnsTestServer second(QHostAddress(QStringLiteral("127.0.0.3")), server.port());
    // The CNAME marks this server's reply by a false address flag, and the delay on the first
    // server makes the replies arrive in the reverse of the sending order.
    second.setAnswers({cnameRecord});
    pinger.reportDnsReplies = true;
    server.setDelay(200ms);
    pinger.ping(server.address(), 5s);
    pinger.ping(second.address(), 5s);
    ASSERT_TRUE(recorder.waitFor(2));
    ASSERT_EQ(replies.count(), 2);
    EXPECT_EQ(replies.at(0).at(0).value<QHostAddress>(), second.address());
    EXPECT_FALSE(replies.at(0).at(1).toBool());
    EXPECT_EQ(replies.at(1).at(0).value<QHostAddress>(), server.address());
    EXPECT_TRUE(replies.at(1).at(1).toBool());
    EXPECT_GE(replies.at(1).at(2).toInt(), 200);
    EXPECT_NE(DnsTestServer::queryId(server.received().front()),
              DnsTestServer::queryId(second.received().front()));
}

TEST(DnsPinger, IdsAreUnpredictableAndDistinct) {
    DnsTestServer server;
    // Dropping all 40 keeps the queries outstanding together. Random ids picked without a look at
    // those in use would repeat in about 1 run in 84: 40 * 39 / 2 = 780 pairs over 65536 ids.
    server.script(std::deque<ScriptedUdpServer::Step>(40, ScriptedUdpServer::Drop));
    DnsPinger pinger(server.port(), nullptr);
    PingRecorder recorder(&pinger);
    for (int i = 0; i < 40; ++i) {
        pinger.ping(server.address(), 200ms);
    }
    ASSERT_TRUE(recorder.waitFor(40));
    ASSERT_EQ(server.received().size(), 40u);
    std::set<std::uint16_t> ids;
    int consecutive = 0;
    for (std::size_t i = 0; i < server.received().size(); ++i) {
        const std::uint16_t id = DnsTestServer::queryId(server.received()[i]);
        ids.insert(id);
        // The cast lets 65535 be followed by 0. A plain counter would score on all 39 neighbouring
        // pairs, random ids hardly ever; the bound of 5 leaves room for chance.
        if (i > 0 && id == static_cast<std::uint16_t>(DnsTestServer::queryId(server.received()[i - 1]) + 1)) {
            ++consecutive;
        }
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_LT(consecutive, 5);
}

TEST(DnsMessage, QueryLayout) {
    // In order: the id, the flags, the four counts with one question, the name with a length byte
    // before each label and a zero at its end, then type and class.
    const QByteArray expected = QByteArray::fromHex(
        "1234"
        "0100"
        "0001000000000000"
        "076578616d706c6503636f6d00"
        "00010001");
    EXPECT_EQ(dns_message::buildQuery(QStringLiteral("example.com"), 0x1234), expected);
}

TEST(DnsMessage, ResponseIdOnlyForResponses) {
    const QByteArray query = dns_message::buildQuery(QStringLiteral("example.com"), 0xBEEF);
    EXPECT_FALSE(dns_message::responseId(query).has_value());
    // Seven bytes, too short for the 12 byte header, although the id and the response bit are
    // there.
    EXPECT_FALSE(dns_message::responseId(QByteArray::fromHex("beef8180000100")).has_value());
    // A bare header with an answer count of 0 is enough for an id; fromHex skips the space.
    const QByteArray headerOnly = QByteArray::fromHex("beef818000010000 00000000");
    EXPECT_EQ(dns_message::responseId(headerOnly), std::optional<std::uint16_t>(0xBEEF));
    EXPECT_FALSE(dns_message::hasAddressRecords(headerOnly));
    QByteArray otherOpcode = headerOnly;
    // 0x81 becomes 0x89: the response bit stays set, so the opcode alone causes the refusal.
    otherOpcode[2] = static_cast<char>(0x89);  // opcode 1
    EXPECT_FALSE(dns_message::responseId(otherOpcode).has_value());
}

struct RecordsCase {
    const char* name;
    std::vector<DnsTestRecord> answers;
    bool compressed;
    int cut;  // bytes cut from the end
    bool expected;
};

class DnsAddressRecords : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(DnsAddressRecords, Recognised) {
    const RecordsCase& c = GetParam();
    const QByteArray query = dns_message::buildQuery(QStringLiteral("example.com"), 7);
    QByteArray response = DnsTestServer::buildResponse(query, c.answers, 0, c.compressed);
    response.chop(c.cut);
    EXPECT_EQ(dns_message::hasAddressRecords(response), c.expected);
}

// CnameThenA needs the parser to step over a record without an address, and NamesWrittenOut to do
// so with full names in place of compression pointers. TruncatedRecord loses 2 of its 4 address
// bytes, so its stated length runs past the end.
INSTANTIATE_TEST_SUITE_P(
    Table, DnsAddressRecords,
    ::testing::Values(RecordsCase{"A", {aRecord}, true, 0, true},
                      RecordsCase{"AAAA", {aaaaRecord}, true, 0, true},
                      RecordsCase{"CnameOnly", {cnameRecord}, true, 0, false},
                      RecordsCase{"CnameThenA", {cnameRecord, aRecord}, true, 0, true},
                      RecordsCase{"ALengthNot4", {{1, QByteArray(5, '\x01')}}, true, 0, false},
                      RecordsCase{"AOfAnotherClass", {{1, QByteArray(4, '\x01'), 3}}, true, 0, false},
                      RecordsCase{"NoAnswers", {}, true, 0, false},
                      RecordsCase{"NamesWrittenOut", {cnameRecord, aRecord}, false, 0, true},
                      RecordsCase{"TruncatedRecord", {aRecord}, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
