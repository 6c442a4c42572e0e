#include <gtest/gtest.h>

#include <stdexcept>

#include "latency/ping_protocols.h"
#include "latency/ping_rule_monitor.h"
#include "tests/support/log_lines.h"

namespace {

using Upper = libmorvane::UpperPingProtocols;
using Lower = libmorvane::LowerPingProtocols;

struct TextCase {
    const char* text;
    UpperPingCode upper;
    LowerPingCode lower;
};

class PingProtocolTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(PingProtocolTexts, ReadExactTextsOnly) {
    EXPECT_EQ(upperPingProtocolsFromText(QString::fromLatin1(GetParam().text)), GetParam().upper);
    EXPECT_EQ(lowerPingProtocolsFromText(QString::fromLatin1(GetParam().text)), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(Texts, PingProtocolTexts,
                         ::testing::Values(TextCase{"icmp", Upper::icmp, Lower::automatic},
                                           TextCase{"tcp_udp", Upper::tcp_udp, Lower::automatic},
                                           TextCase{"tcp", Upper::tcp, Lower::automatic},
                                           TextCase{"udp", Upper::udp, Lower::automatic},
                                           TextCase{"ICMP", Upper::automatic, Lower::automatic},
                                           TextCase{" tcp", Upper::automatic, Lower::automatic},
                                           TextCase{"", Upper::automatic, Lower::automatic},
                                           TextCase{"ipv4", Upper::automatic, Lower::ipv4},
                                           TextCase{"ipv4_and_ipv6", Upper::automatic, Lower::ipv4_and_ipv6},
                                           TextCase{"ipv4 ", Upper::automatic, Lower::automatic}));

TEST(PingProtocolTexts, WriteBackWhatTheyRead) {
    for (auto code : {Upper::automatic, Upper::icmp, Upper::tcp, Upper::udp, Upper::tcp_udp}) {
        EXPECT_EQ(upperPingProtocolsFromText(upperPingProtocolsToText(code)), code);
    }
    for (auto code : {Lower::automatic, Lower::ipv4, Lower::ipv4_and_ipv6}) {
        EXPECT_EQ(lowerPingProtocolsFromText(lowerPingProtocolsToText(code)), code);
    }
    try {
        (void)upperPingProtocolsToText(static_cast<UpperPingCode>(5));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cannot serialize unknown upper ping protocol");
    }
    EXPECT_THROW((void)lowerPingProtocolsToText(static_cast<LowerPingCode>(3)), std::logic_error);
}

// The application's side as a test sets it: reachability changes are delivered by hand.
class FakeHost : public PingRuleHost {
public:
    bool watchReachability(QObject*,
                           std::function<void(QNetworkInformation::Reachability)> changed) override {
        if (!available) {
            return false;
        }
        reachabilityChanged = std::move(changed);
        return true;
    }
    std::optional<bool> isMetered() const override { return metered; }
    std::optional<QString> authenticationToken() const override { return token; }
    QNetworkReply* postPingRuleRequest(const QByteArray& body) override {
        bodies.push_back(body);
        return nullptr;  // the reply path is exercised through handlePingRuleBody
    }

    bool available = true;
    std::optional<bool> metered = true;
    std::optional<QString> token = QStringLiteral("token-1");
    std::function<void(QNetworkInformation::Reachability)> reachabilityChanged;
    std::vector<QByteArray> bodies;
};

struct State {
    UpperPingCode upper;
    LowerPingCode lower;
    bool flag;
    std::optional<std::int32_t> rate = std::nullopt, threadsMin = std::nullopt, threadsMax = std::nullopt;
    friend bool operator==(const State&, const State&) = default;
};

void PrintTo(const State& s, std::ostream* out) {
    *out << int(s.upper) << '/' << int(s.lower) << " flag " << s.flag << " rate " << s.rate.value_or(-1)
         << " threads " << s.threadsMin.value_or(-1) << ".." << s.threadsMax.value_or(-1);
}

struct BodyCase {
    const char* name;
    const char* body;
    State expected;
    std::vector<std::string> errors;
};

// In force before every case: TCP/UDP over IPv4, rate limit 30, threads 1..3.
const State kBefore{Upper::tcp_udp, Lower::ipv4, false, 30, 1, 3};

class PingRuleBodies : public ::testing::TestWithParam<BodyCase> {
protected:
    void SetUp() override {
        libmorvane::PingRule rule;
        rule.useTcp = rule.useUdp = rule.useIpv4 = true;
        rule.rateLimit = 30;
        rule.threadsMin = 1;
        rule.threadsMax = 3;
        ASSERT_TRUE(monitor.applyPingRule(rule));
        captureLogLines(lines);
    }
    void TearDown() override { Log::resetForTesting(); }
    State state() const {
        return {Upper::m_remote_protocols.load(),
                Lower::m_remote_protocols.load(),
                monitor.pingOnlyBridgesInFsContinent,
                monitor.rateLimit,
                monitor.threadsMin,
                monitor.threadsMax};
    }

    FakeHost host;
    PingRuleMonitor monitor{std::nullopt, &host};
    std::vector<std::string> lines;
};

TEST_P(PingRuleBodies, ApplyWhatTheRuleSays) {
    monitor.handlePingRuleBody(GetParam().body);
    EXPECT_EQ(state(), GetParam().expected);
    std::vector<std::string> errors;
    for (const auto& line : lines) {
        if (line.rfind("Cannot", 0) == 0 || line.rfind("Bad", 0) == 0) {
            errors.push_back(line);
        }
    }
    EXPECT_EQ(errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PingRuleBodies,
    ::testing::Values(
        BodyCase{"EmptyRuleClearsEverything",
                 R"({"pingRule": {}})",
                 {Upper::automatic, Lower::automatic, false},
                 {}},
        BodyCase{"RuleNotAnObject", R"({"pingRule": 5})", {Upper::automatic, Lower::automatic, false}, {}},
        BodyCase{"Full",
                 R"({"pingRule": {"useIcmp": true, "useIpv4": true, "useIpv6": true, "rateLimit": 50,
                     "threadsMin": 2, "threadsMax": 8, "pingOnlyBridgesInFsContinent": true}})",
                 {Upper::icmp, Lower::ipv4_and_ipv6, true, 50, 2, 8},
                 {}},
        BodyCase{"IcmpWithTcpChangesNothing",
                 R"({"pingRule": {"useIcmp": true, "useTcp": true}})",
                 kBefore,
                 {"Bad combination of upper layer ping protocols", "Cannot apply ping rule"}},
        BodyCase{"Ipv6AloneKeepsOnlyTheUpperLayer",
                 R"({"pingRule": {"useUdp": true, "useIpv6": true}})",
                 {Upper::udp, Lower::ipv4, false, 30, 1, 3},
                 {"Bad combination of lower layer ping protocols.", "Cannot apply ping rule"}},
        BodyCase{"NonBooleanReadsFalse",
                 R"({"pingRule": {"useIcmp": "yes"}})",
                 {Upper::automatic, Lower::automatic, false},
                 {}},
        BodyCase{"NonNumberReadsZero",
                 R"({"pingRule": {"rateLimit": "50", "threadsMin": 2.5}})",
                 {Upper::automatic, Lower::automatic, false, 0, 0, std::nullopt},
                 {}},
        BodyCase{"NoRuleChangesNothing", R"({"other": 1})", kBefore, {}},
        BodyCase{"NotJson", "<html>", kBefore, {"Cannot parse received ping rule from JSON"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PingRuleMonitor, LogsTheAppliedRule) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    FakeHost host;
    libmorvane::PingRule rule;
    rule.useTcp = rule.useUdp = rule.useIpv4 = rule.useIpv6 = true;
    rule.rateLimit = 50;
    rule.threadsMin = 2;
    rule.threadsMax = 8;
    PingRuleMonitor monitor(rule, &host);
    rule.threadsMax.reset();
    ASSERT_TRUE(monitor.applyPingRule(rule));
    Log::resetForTesting();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Applied new ping rule: TCP/UDP/IPv4/IPv6, rate limit is 50%, threads is 2..8",
                         "Applied new ping rule: TCP/UDP/IPv4/IPv6, rate limit is 50%"}));
}

TEST(PingRuleMonitor, RequestsOnEachChangeToOnline) {
    FakeHost host;
    PingRuleMonitor monitor(std::nullopt, &host);
    ASSERT_TRUE(host.reachabilityChanged);
    using R = QNetworkInformation::Reachability;
    for (auto reachability : {R::Local, R::Online, R::Site, R::Disconnected, R::Online}) {
        host.reachabilityChanged(reachability);
    }
    ASSERT_EQ(host.bodies.size(), 2u);
    EXPECT_EQ(host.bodies.front(),
              QByteArray(R"({"authentication_token":"token-1","is_mobile_isp":true,"os":1})"));

    host.token.reset();
    EXPECT_FALSE(monitor.requestPingRule());
    EXPECT_EQ(host.bodies.size(), 2u);
}

TEST(PingRuleMonitor, WithoutNetworkInformationTheInitialRuleIsNotApplied) {
    FakeHost host;
    host.available = false;
    libmorvane::PingRule rule;
    rule.rateLimit = 10;
    PingRuleMonitor monitor(rule, &host);
    EXPECT_EQ(monitor.rateLimit, std::nullopt);
}

}  // namespace
