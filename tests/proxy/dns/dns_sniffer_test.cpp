#include <gtest/gtest.h>

#include "proxy/dns/domain_name_server.h"
#include "tests/proxy/dns/dns_tap.h"
#include "tests/support/log_lines.h"

namespace {

using testing_support::DnsTap;
using testing_support::DnsTestRecord;
using testing_support::DnsTestServer;

const QByteArray Ipv4A("\x0A\x00\x00\x01", 4);  // 10.0.0.1
const QByteArray Ipv4B("\x0A\x00\x00\x02", 4);
const QByteArray Ipv6("\x20\x01\x0d\xb8\0\0\0\0\0\0\0\0\0\0\0\x01", 16);  // 2001:db8::1
const QByteArray CnameTarget(
    "\x03"
    "cdn"
    "\x04"
    "test"
    "\x00",
    10);

std::uint32_t network_order(const QByteArray& ipv4) {
    std::uint32_t value = 0;
    std::memcpy(&value, ipv4.constData(), 4);
    return value;
}

// A domain-name server sniffing the exchanges with a loopback DNS server.
class DnsSnifferTest : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    // Shows the response as the answer to a query the machine sent for its question.
    std::optional<UdpPacketFilter::Verdict> sniff_answer_to_own_query(QByteArray response) {
        QByteArray query = response;
        query[2] = static_cast<char>(query[2] & 0x07);
        (void)server->filter_outbound_packet(connection, as_span(query));
        return server->filter_inbound_packet(connection, as_span(response));
    }
    static std::span<std::uint8_t> as_span(QByteArray& bytes) {
        return {reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())};
    }
    static QByteArray response(const char* name, const std::vector<DnsTestRecord>& answers) {
        return DnsTestServer::buildResponse(DnsTap::query(name, 0x4242), answers);
    }

    // A machine at 10.9.0.2 asking the server at 10.9.0.1.
    const ConnectionInfo connection = ConnectionInfo::from_endpoints(
        17, 50000, 53, boost::asio::ip::make_address("10.9.0.2"), boost::asio::ip::make_address("10.9.0.1"));
    std::vector<std::string> lines;
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>();
    std::shared_ptr<domain_name_server::SniffedRecord> wildcard = server->template_record("*.game.test");
    std::shared_ptr<domain_name_server::SniffedRecord> exact = server->template_record("play.game.test");
    DnsTestServer dns;
    DnsTap tap{*server, dns};
};

struct AnswerCase {
    const char* what;
    std::uint16_t query_type;
    std::vector<DnsTestRecord> answers;
    int response_code;
    std::size_t ipv4;
    std::size_t ipv6;
};

class LoopbackAnswerTest : public DnsSnifferTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LoopbackAnswerTest, RealAnswersFillTheRecordsOfMatchingTemplates) {
    const auto& c = GetParam();
    dns.setAnswers(c.answers);
    dns.setResponseCode(c.response_code);
    ASSERT_TRUE(tap.exchange("play.game.test", 0x1001, c.query_type)) << c.what;
    for (const auto& record : {wildcard, exact}) {
        EXPECT_EQ(record->ipv4_count(), c.ipv4) << c.what;
        EXPECT_EQ(record->ipv6_count(), c.ipv6) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoopbackAnswerTest,
    ::testing::Values(AnswerCase{"A", 1, {{1, Ipv4A}}, 0, 1, 0},
                      AnswerCase{"AAAA", 28, {{28, Ipv6}}, 0, 0, 1},
                      AnswerCase{"CNAME only", 1, {{5, CnameTarget}}, 0, 0, 0},
                      AnswerCase{"CNAME then two A", 1, {{5, CnameTarget}, {1, Ipv4A}, {1, Ipv4B}}, 0, 2, 0},
                      AnswerCase{"NXDOMAIN", 1, {}, 3, 0, 0}));

TEST_F(DnsSnifferTest, AddressesAreLoggedAndFoundByTheirFamily) {
    dns.setAnswers({{1, Ipv4A}, {28, Ipv6}});
    ASSERT_TRUE(tap.exchange("play.game.test", 7));
    EXPECT_TRUE(wildcard->contains_ipv4(network_order(Ipv4A)));
    EXPECT_TRUE(wildcard->contains(boost::asio::ip::make_address("2001:db8::1")));
    EXPECT_FALSE(wildcard->contains(boost::asio::ip::make_address("10.0.0.2")));
    EXPECT_EQ(lines, (std::vector<std::string>{"[DNS] Sniffed IPv4: play.game.test -> 10.0.0.1",
                                               "[DNS] Sniffed IPv6: play.game.test -> 2001:db8::1"}));
}

TEST_F(DnsSnifferTest, AnAnswerWithTheWrongIdIsIgnored) {
    dns.setAnswers({{1, Ipv4A}});
    dns.setWrongId(true);
    ASSERT_TRUE(tap.exchange("play.game.test", 0x2002));
    EXPECT_EQ(wildcard->ipv4_count(), 0u);
}

TEST_F(DnsSnifferTest, AnAnswerFromAnotherServerIsIgnored) {
    dns.setAnswers({{1, Ipv4A}});
    dns.setReplySource(testing_support::ScriptedUdpServer::ReplySource::OtherAddress);
    ASSERT_TRUE(tap.exchange("play.game.test", 0x3003));
    EXPECT_EQ(wildcard->ipv4_count(), 0u);
}

TEST_F(DnsSnifferTest, UnsolicitedAndRepeatedAnswersAreIgnored) {
    dns.setAnswers({{1, Ipv4A}});
    const auto answer = tap.exchange("play.game.test", 0x4004);
    ASSERT_TRUE(answer);
    ASSERT_EQ(wildcard->ipv4_count(), 1u);

    // The query has had its answer: the same answer with another address is forged.
    QByteArray forged = *answer;
    forged[forged.size() - 1] = 9;
    tap.inject(forged, dns.address(), dns.port());
    // Never asked at all.
    QByteArray unsolicited =
        DnsTestServer::buildResponse(DnsTap::query("other.game.test", 0x5005), {{1, Ipv4B}});
    tap.inject(unsolicited, dns.address(), dns.port());
    EXPECT_EQ(wildcard->ipv4_count(), 1u);
}

TEST_F(DnsSnifferTest, AnAnswerToAnotherQuestionIsIgnored) {
    QByteArray query = DnsTap::query("play.game.test", 0x6006);
    (void)server->filter_outbound_packet(connection, as_span(query));
    QByteArray other = DnsTestServer::buildResponse(DnsTap::query("else.game.test", 0x6006), {{1, Ipv4A}});
    (void)server->filter_inbound_packet(connection, as_span(other));
    EXPECT_EQ(wildcard->ipv4_count(), 0u);
}

struct CraftedCase {
    const char* what;
    std::vector<DnsTestRecord> answers;
    std::size_t ipv4;
};

class CraftedAnswerTest : public DnsSnifferTest, public ::testing::WithParamInterface<CraftedCase> {};

TEST_P(CraftedAnswerTest, OddRecordsAreSkippedWithoutEndingTheWalk) {
    const auto& c = GetParam();
    EXPECT_EQ(sniff_answer_to_own_query(response("play.game.test", c.answers)), std::nullopt);
    EXPECT_EQ(exact->ipv4_count(), c.ipv4) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Records, CraftedAnswerTest,
                         ::testing::Values(CraftedCase{"class CH", {{1, Ipv4A, 3}, {1, Ipv4B}}, 1},
                                           CraftedCase{"A of 5 bytes", {{1, Ipv4A + "x"}, {1, Ipv4B}}, 1},
                                           CraftedCase{"AAAA of 4 bytes", {{28, Ipv4A}, {1, Ipv4B}}, 1},
                                           CraftedCase{
                                               "other type", {{16, "text"}, {1, Ipv4A}, {1, Ipv4B}}, 2}));

TEST_F(DnsSnifferTest, RecordsBeforeATruncatedOneAreKept) {
    QByteArray truncated = response("play.game.test", {{1, Ipv4A}, {1, Ipv4B}});
    truncated.chop(1);
    EXPECT_EQ(sniff_answer_to_own_query(truncated), std::nullopt);
    EXPECT_TRUE(exact->contains_ipv4(network_order(Ipv4A)));
    EXPECT_EQ(exact->ipv4_count(), 1u);
}

TEST_F(DnsSnifferTest, QueriesShortMessagesAndUnknownNamesAddNothing) {
    QByteArray query = DnsTap::query("play.game.test", 1);
    EXPECT_EQ(server->filter_inbound_packet(connection, as_span(query)), std::nullopt);  // QR clear
    QByteArray header = response("play.game.test", {{1, Ipv4A}}).left(12);
    EXPECT_EQ(sniff_answer_to_own_query(header), std::nullopt);
    EXPECT_EQ(sniff_answer_to_own_query(response("play.other.test", {{1, Ipv4A}})), std::nullopt);
    EXPECT_EQ(exact->ipv4_count() + wildcard->ipv4_count(), 0u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DnsSnifferTest, OwnerNamesWrittenInFullAreReadWithTheFixedLayout) {
    QByteArray full =
        DnsTestServer::buildResponse(DnsTap::query("play.game.test", 9), {{1, Ipv4A}}, 0, false);
    EXPECT_EQ(sniff_answer_to_own_query(full), std::nullopt);  // read askew, but inside the message
    EXPECT_FALSE(exact->contains_ipv4(network_order(Ipv4A)));
}

TEST(DnsQueryTracker, ForgetsQueriesAfterTheirLifetimeAndKeepsAtMostTheLimit) {
    auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    DnsQueryTracker tracker([&] { return now; });
    const std::uint8_t question[] = {1, 'a', 0, 0, 1, 0, 1};
    const auto connection = ConnectionInfo::from_endpoints(
        17, 50000, 53, boost::asio::ip::make_address("10.9.0.2"), boost::asio::ip::make_address("10.9.0.1"));
    tracker.remember(connection, 1, question);
    now += DnsQueryTracker::Lifetime + std::chrono::seconds(1);
    EXPECT_FALSE(tracker.take(connection, 1, question));

    for (std::uint16_t id = 0; id < DnsQueryTracker::MaxPending + 10; ++id) {
        tracker.remember(connection, id, question);
    }
    EXPECT_EQ(tracker.size(), DnsQueryTracker::MaxPending);
    EXPECT_FALSE(tracker.take(connection, 0, question));  // the oldest went first
    EXPECT_TRUE(tracker.take(connection, DnsQueryTracker::MaxPending + 9, question));
}

}  // namespace
