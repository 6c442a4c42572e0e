#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>
#include <random>
#include <string>
#include <vector>

#include "model/proxy_rule_index.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/worker_hosts.h"

using namespace worker_testing;

namespace {

template <class T, std::size_t N>
const T& pick(std::mt19937& random, const T (&values)[N]) {
    return values[random() % N];
}

// Prefixes that nest, overlap and stand apart, of both versions.
constexpr const char* Prefixes[] = {
    "20.0.0.0/8",  "20.1.0.0/16", "20.1.2.0/24", "20.1.2.3",    "20.1.2.128/25", "21.0.0.0/8", "0.0.0.0/0",
    "30.0.0.0/24", "40.0.0.0/16", "2a01::/16",   "2a01:1::/32", "2a01:1::5",     "::/0",       "2a02::/15",
};
constexpr const char* Ports[] = {
    "443", "1000-2000", "1000-2000 except (1500)", "1400-1600", "from 3000", "to 999", "80, 443", "1500"};
constexpr const char* Files[] = {"game.exe", "game*", "*.exe", "other.exe", "gam"};
constexpr const char* Heads[] = {"proxify", "proxify", "proxify", "drop", "pass", "logconnection"};
constexpr const char* Attributes[] = {"", "", "tcp", "udp", "ipv4", "ipv6", "udp ipv4", "tcp ipv6"};

std::string random_rule(std::mt19937& random) {
    std::string text = std::string(pick(random, Heads)) + " " + pick(random, Attributes) + " {";
    if (random() % 4 != 0) {
        text += std::string(" file: ") + pick(random, Files) + ";";
    }
    if (random() % 3 != 0) {
        std::vector<const char*> chosen;
        for (unsigned n = 1 + random() % 3; chosen.size() < n;) {
            const char* prefix = pick(random, Prefixes);
            if (std::find(chosen.begin(), chosen.end(), prefix) == chosen.end()) {
                chosen.push_back(prefix);
            }
        }
        text += " remote_ip: ";
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            text += (i ? ", " : "") + std::string(chosen[i]);
        }
        text += ";";
    }
    if (random() % 2 == 0) {
        text += std::string(" remote_port: ") + pick(random, Ports) + ";";
    }
    if (random() % 4 == 0) {
        text += std::string(" local_port: ") + pick(random, Ports) + ";";
    }
    switch (random() % 8) {
        case 0:
            text += " remote_dc: 5;";
            break;
        case 1:
            text += " ip_group: 7;";
            break;
        case 2:
            text += " domain_name: play.game.com;";
            break;
        default:
            break;
    }
    if (text.rfind("logconnection", 0) == 0) {
        text += " duration: 5m;";
    }
    return text + " }\n";
}

constexpr const char* Addresses[] = {"20.1.2.3",  "20.1.2.200", "20.1.3.4", "20.2.0.1",        "21.5.5.5",
                                     "30.0.0.10", "40.0.0.10",  "22.0.0.1", "0.0.0.0",         "2a01::1",
                                     "2a01:1::5", "2a01:1::6",  "2a03::1",  "::ffff:20.1.2.3", "::"};
constexpr std::uint16_t QueryPorts[] = {443, 1500, 1000, 2000, 3000, 50000, 80, 999, 1401};
constexpr const wchar_t* Processes[] = {L"game.exe", L"gamer.exe", L"other.exe"};

ConnectionInfo random_connection(std::mt19937& random) {
    const auto remote = boost::asio::ip::make_address(pick(random, Addresses));
    const boost::asio::ip::address local = remote.is_v4() ? boost::asio::ip::make_address("172.20.0.2")
                                                          : boost::asio::ip::make_address("2a00::2");
    return ConnectionInfo::from_endpoints(random() % 2 ? 6 : 17, pick(random, QueryPorts),
                                          pick(random, QueryPorts), local, remote);
}

class RuleIndexAgainstScan : public ::testing::Test {
protected:
    // A datacenter of 30.0.0.0/24, an IP group of 40.0.0.0/24, a learnt address of play.game.com.
    RuleIndexAgainstScan() {
        proxy.groups = test_groups();
        model.names->add_domain_template("play.game.com")->add(boost::asio::ip::make_address("20.1.3.4"));
    }

    // Asks the worker with and without the index; the same rule (or none) must come back.
    void expect_same_rule(const App& app, const ConnectionInfo& flow, const std::wstring& process,
                          const std::string& rules) {
        WinpkFilterThreadTestPeer::set_rule_index_used(*worker, false);
        const auto scanned = worker->find_matching_rule(&app, flow, process);
        WinpkFilterThreadTestPeer::set_rule_index_used(*worker, true);
        const auto indexed = worker->find_matching_rule(&app, flow, process);
        std::ostringstream shown;
        shown << flow;
        EXPECT_EQ(indexed, scanned) << shown.str() << "\n" << rules;
    }

    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
    std::shared_ptr<Datacenters> datacenters = test_datacenters();
    std::shared_ptr<WinpkFilterThread> worker = std::make_shared<WinpkFilterThread>(
        DivertDriver::WinpkFilter, std::make_shared<ProtocolControlBlocks>());
};

TEST_F(RuleIndexAgainstScan, RandomRulesGiveTheSameMatch) {
    std::mt19937 random(1217);
    for (int list = 0; list < 150 && !HasFailure(); ++list) {
        std::string text;
        const unsigned count = 1 + random() % 40;
        for (unsigned i = 0; i < count; ++i) {
            text += random_rule(random);
        }
        auto app = make_app(1, QString::fromStdString(text), datacenters, proxy.groups);
        ASSERT_TRUE(app->rules()) << text;
        for (int query = 0; query < 150 && !HasFailure(); ++query) {
            expect_same_rule(*app, random_connection(random), pick(random, Processes), text);
        }
    }
}

// A thousand rules, each confined to its own /24, all of them proxifying the game.
TEST_F(RuleIndexAgainstScan, ThousandAddressRulesFindTheirOwn) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "proxify udp { file: game.exe; remote_ip: 50." + std::to_string(i / 256) + "." +
                std::to_string(i % 256) + ".0/24; remote_port: 1000-2000 except (1500); }\n";
    }
    auto app = make_app(1, QString::fromStdString(text), datacenters, proxy.groups);
    const auto& rules = *app->rules();
    ASSERT_EQ(rules.size(), 1000u);
    const auto local = boost::asio::ip::make_address("172.20.0.2");
    for (int i : {0, 1, 255, 256, 998, 999}) {
        const auto remote = boost::asio::ip::make_address("50." + std::to_string(i / 256) + "." +
                                                          std::to_string(i % 256) + ".77");
        const auto flow = ConnectionInfo::from_endpoints(17, 50000, 1200, local, remote);
        EXPECT_EQ(worker->find_matching_rule(app.get(), flow, L"game.exe"),
                  rules[static_cast<std::size_t>(i)]);
        expect_same_rule(*app, flow, L"game.exe", "rule " + std::to_string(i));
        const auto excepted = ConnectionInfo::from_endpoints(17, 50000, 1500, local, remote);
        EXPECT_EQ(worker->find_matching_rule(app.get(), excepted, L"game.exe"), nullptr);
    }
    const auto outside =
        ConnectionInfo::from_endpoints(17, 50000, 1200, local, boost::asio::ip::make_address("50.4.0.1"));
    EXPECT_EQ(worker->find_matching_rule(app.get(), outside, L"game.exe"), nullptr);
}

TEST(ProxyRuleIndex, IsMadeOncePerListAndAgainForANewOne) {
    auto rules = std::make_shared<ProxyRules>();
    rules->push_back(std::make_shared<ProxyRule>());
    const auto first = ProxyRuleIndex::of(rules);
    EXPECT_EQ(ProxyRuleIndex::of(rules), first);
    auto other = std::make_shared<ProxyRules>(*rules);
    EXPECT_NE(ProxyRuleIndex::of(other), first);
    EXPECT_EQ(ProxyRuleIndex::of(nullptr), nullptr);
}

TEST(ProxyRuleIndex, AListInTheRoomOfOneGoneIsIndexedAfresh) {
    // Lists allocated apart from their counts, as a freed list's memory is then soon handed
    // out again; each list's index must show that list's own rule.
    auto list_of = [](std::uint32_t protocol) {
        auto rule = std::make_shared<ProxyRule>();
        rule->has_protocol = true;
        rule->protocol = protocol;
        return std::shared_ptr<ProxyRules>(new ProxyRules{rule});
    };
    const auto candidate_for = [](const std::shared_ptr<ProxyRules>& rules, std::uint32_t protocol) {
        return ProxyRuleIndex::of(rules)->find_first(RuleQuery{protocol, 443, 50000, std::nullopt},
                                                     [](std::size_t) { return true; });
    };
    for (int round = 0; round < 4; ++round) {
        const std::uint32_t protocol = round % 2 == 0 ? 6 : 17;
        auto rules = list_of(protocol);
        EXPECT_EQ(candidate_for(rules, protocol), 0u) << round;
        EXPECT_EQ(candidate_for(rules, protocol == 6 ? 17 : 6), std::nullopt) << round;
    }
}

}  // namespace
