#include "proxy/dns/game_redirector.h"

#include <gtest/gtest.h>

#include "proxy/dns/domain_name_server.h"
#include "tests/proxy/dns/dns_tap.h"
#include "tests/proxy/dns/loopback_lookup.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using testing_support::spin_until;
constexpr auto ipv4 = testing_support::ipv4_network_order;

// A game's CDN template and destination served by a loopback DNS server: the
// source addresses come from sniffed answers, the destination from the resolver.
class GameRedirectorTest : public ::testing::Test {
protected:
    ~GameRedirectorTest() override { server->stop(); }

    bool resolved() {
        std::uint32_t target = 0;
        sources->add_ipv4(ipv4("192.0.2.99"));
        return redirector->redirect_address(ipv4("192.0.2.99"), target);
    }

    testing_support::DnsTestServer dns;
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>(DomainNameServer::Options{
        testing_support::LoopbackLookup(dns.port()), domain_name_server::system_time_100ns, 20ms, {}});
    std::shared_ptr<domain_name_server::SniffedRecord> sources = server->template_record("*.cdn.game.test");
    std::shared_ptr<GameRedirector> redirector =
        server->make_game_redirector("Game", "*.cdn.game.test", "relay.game.test");
};

TEST_F(GameRedirectorTest, SniffedSourceAddressesGoToTheResolvedDestination) {
    dns.setAnswers({{1, QByteArray("\xC6\x33\x64\x05", 4)}});  // 198.51.100.5
    EXPECT_FALSE(redirector->is_started());
    server->start_game_redirector(*redirector);
    ASSERT_TRUE(redirector->is_started());
    ASSERT_TRUE(spin_until([&] { return resolved(); }));

    dns.setAnswers({{1, QByteArray("\xC0\x00\x02\x07", 4)}});  // 192.0.2.7
    testing_support::DnsTap tap(*server, dns);
    ASSERT_TRUE(tap.exchange("eu.cdn.game.test", 0x1234));

    std::uint32_t target = 0;
    EXPECT_TRUE(redirector->redirect_address(ipv4("192.0.2.7"), target));
    EXPECT_EQ(target, ipv4("198.51.100.5"));
    EXPECT_FALSE(redirector->redirect_address(ipv4("192.0.2.8"), target));
}

TEST_F(GameRedirectorTest, NothingIsRedirectedBeforeTheDestinationIsResolved) {
    dns.setResponseCode(3);
    server->start_game_redirector(*redirector);
    sources->add_ipv4(ipv4("192.0.2.7"));
    ASSERT_TRUE(spin_until([&] { return !dns.received().empty(); }));
    std::uint32_t target = 0;
    EXPECT_FALSE(redirector->redirect_address(ipv4("192.0.2.7"), target));
}

TEST_F(GameRedirectorTest, AfterStopTheRecordsStillAnswerAndARestartTakesThemAnew) {
    dns.setAnswers({{1, QByteArray("\xC6\x33\x64\x05", 4)}});
    server->start_game_redirector(*redirector);
    server->start_game_redirector(*redirector);  // already started: nothing new is queued
    ASSERT_TRUE(spin_until([&] { return resolved(); }));
    const auto queries_after_start = dns.received().size();

    server->stop_game_redirector(*redirector);
    EXPECT_FALSE(redirector->is_started());
    EXPECT_TRUE(resolved());

    server->start_game_redirector(*redirector);
    EXPECT_TRUE(redirector->is_started());
    ASSERT_TRUE(spin_until([&] { return dns.received().size() > queries_after_start; }));
    EXPECT_EQ(queries_after_start, 1u);
}

TEST(GameRedirectorRefused, ARefusedSourceTemplateLeavesItStartedRedirectingNothing) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    const auto server = std::make_shared<DomainNameServer>();
    GameRedirector redirector("Game", "cdn.*.test", "relay.game.test");
    redirector.start(*server);
    Log::resetForTesting();

    EXPECT_TRUE(redirector.is_started());
    std::uint32_t target = 0;
    EXPECT_FALSE(redirector.redirect_address(ipv4("192.0.2.7"), target));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Asterisk (*) in domain name template may be used only for subdomains"),
              lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "DNS-resolver started"), 0);  // nothing queued
    server->stop();
}

}  // namespace
