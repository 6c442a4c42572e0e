#include <gtest/gtest.h>

#include <boost/asio/ip/address_v4.hpp>
#include <cstring>

#include "core/command_line.h"
#include "model/app.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::appInfo;

namespace {

AppRules parse(const QString& text) {
    return parse_app_rules(4, text, nullptr, nullptr);
}

std::uint32_t networkOrder(const char* dotted) {
    const auto bytes = boost::asio::ip::make_address_v4(dotted).to_bytes();
    std::uint32_t address = 0;
    std::memcpy(&address, bytes.data(), 4);
    return address;
}

class AppRulesTest : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    std::unique_ptr<App> makeApp(const QString& rules, AppInfo info = appInfo(4)) {
        return std::make_unique<App>(info, std::make_shared<Datacenters>(), parse(rules), nullptr);
    }

    model_testing::TestModelHost host;
    std::vector<std::string> lines;
};

TEST_F(AppRulesTest, OnlyOneDefaultRuleMaySetValues) {
    EXPECT_THROW(
        {
            try {
                parse("default { tcp_bridges: 1; }\ndefault { udp_bridges: 1; }");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Allow only one default rule");
                throw;
            }
        },
        std::logic_error);
    const auto rules = parse("default { tcp_bridges: 1; semi_auto_fs: true; }\ndefault { }");
    ASSERT_TRUE(rules.defaults);
    EXPECT_EQ(rules.semi_auto_fs, std::optional<bool>(true));
}

TEST_F(AppRulesTest, MatchedRulesLeaveOutDefaultsDefinitionsAndRulesSwitchedOff) {
    const auto rules = parse(
        "define { exe: game.exe; }\n"
        "default { udp_bridges: 1; }\n"
        "[off] proxify { file: $exe; }\n"
        "drop udp { file: $exe; }\n"
        "[launcher enabled] proxify tcp { file: launcher.exe; domain_name: login.example; }\n"
        "logconnection { file: $exe; duration: 30s; }");
    ASSERT_EQ(rules.rules->size(), 3u);
    EXPECT_EQ((*rules.rules)[0]->kind, ProxyRule::Kind::Drop);
    EXPECT_EQ((*rules.rules)[1]->kind, ProxyRule::Kind::Proxify);
    EXPECT_EQ((*rules.rules)[2]->kind, ProxyRule::Kind::LogConnection);
    EXPECT_EQ(rules.file_names, (std::set<std::wstring>{L"game.exe", L"launcher.exe"}));
    EXPECT_EQ(rules.domain_names, (std::unordered_set<std::string>{"login.example"}));
    EXPECT_TRUE(rules.has_log_connection);
    EXPECT_TRUE(rules.launcher_offered);
    EXPECT_TRUE(rules.launcher_default);
}

TEST_F(AppRulesTest, DnsRedirectionsNeedAnIpv4Destination) {
    const auto rules = parse("[dns] redirect a.example to 10.1.2.3;\n[dns] redirect b.example to c.example;");
    ASSERT_EQ(rules.dns_redirections.size(), 1u);
    EXPECT_EQ(rules.dns_redirections[0].domain_name, "a.example");
    EXPECT_EQ(rules.dns_redirections[0].address, networkOrder("10.1.2.3"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[App #4] DNS redirection rule: a.example -> 10.1.2.3"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[App #4] Cannot parse DNS redirection rule: c.example"),
              lines.end());
}

TEST_F(AppRulesTest, WarningsAreShownOnlyWhenRulesFromTheServiceAreVerified) {
    const QString text = QStringLiteral("proxify { foo: 1; file: a.exe; }");
    EXPECT_TRUE((*parse(text).rules)[0]->warnings);
    EXPECT_TRUE(host.errors.empty());

    const char* argv[] = {"morvane", "--verify-proxy-rules-from-ws"};
    parseCommandLine(2, argv);
    const auto verified = parse(text);
    resetCommandLineForTesting();
    EXPECT_FALSE((*verified.rules)[0]->warnings);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].first, QStringLiteral("Verify proxy rules from WS"));
    EXPECT_EQ(host.errors[0].second, QStringLiteral("Error\r\nApp #4\r\nUnknown key: foo\r\n"));
    EXPECT_EQ(lines.back(), "[App #4] Rule was not parsed or parsed incompletely: Unknown key: foo");
}

struct DefaultCountsCase {
    const char* defaults;
    int tcp_tcp, udp_tcp, tcp_udp, udp_udp;
};

class DefaultCounts : public AppRulesTest, public ::testing::WithParamInterface<DefaultCountsCase> {};

TEST_P(DefaultCounts, ConnectionRoutesWinOverBridgeCounts) {
    const auto& c = GetParam();
    auto app = makeApp(QStringLiteral("default { %1 }").arg(QString::fromLatin1(c.defaults)));
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.tcp_tcp);
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), c.udp_tcp);
    EXPECT_EQ(app->tcp_routes_for_udp_connection(), c.tcp_udp);
    EXPECT_EQ(app->udp_routes_for_udp_connection(), c.udp_udp);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DefaultCounts,
    ::testing::Values(DefaultCountsCase{"tcp_bridges: 2; udp_bridges: 1;", 2, 1, 2, 1},
                      DefaultCountsCase{
                          "tcp_bridges: 2; udp_bridges: 1; udp_connection_routes: 1 tcp, 1 udp;", 2, 0, 1, 1},
                      DefaultCountsCase{"tcp_connection_routes: 1 tcp; udp_bridges: 3;", 1, 3, 0, 3}));

TEST_F(AppRulesTest, SemiAutomaticValueDependsOnRegions) {
    auto without_regions = makeApp("default { semi_auto_fs: true; }");
    EXPECT_TRUE(without_regions->continent_selection_available());
    EXPECT_FALSE(without_regions->group_regions_by_continent());

    AppInfo info = appInfo(4);
    info.regions.push_back({1, QStringLiteral("Europe"), libmorvane::continent::europe, {1}, {}});
    auto with_regions = makeApp("default { semi_auto_fs: false; }", info);
    EXPECT_TRUE(with_regions->group_regions_by_continent());
    EXPECT_FALSE(with_regions->continent_selection_available());
}

TEST_F(AppRulesTest, DomainRecordsComeFromTheDomainNameServer) {
    host.dns->refused.insert("*bad.example");
    auto app = makeApp("proxify { domain_name: good.example, *bad.example; }");
    ASSERT_TRUE(app->find_domain_record("good.example"));
    EXPECT_EQ(app->find_domain_record("good.example")->name, "good.example");
    EXPECT_FALSE(app->find_domain_record("*bad.example"));
    EXPECT_FALSE(app->find_domain_record("other.example"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[App #4] Async sniff error for *bad.example"),
              lines.end());
}

TEST_F(AppRulesTest, GameRedirectorsFollowTheEnabledFlag) {
    auto app =
        makeApp("[cdn] redirect cdn.game.example to edge.example;\n[dns] redirect x.example to 10.0.0.1;");
    app->switch_to_static_fs(1);
    app->enable();
    app->make_game_redirectors(host.dns);
    ASSERT_EQ(app->game_redirectors().size(), 1u);
    auto& redirector = *app->game_redirectors()[0];
    EXPECT_EQ(redirector.source, "cdn.game.example");
    EXPECT_EQ(redirector.destination, "edge.example");
    EXPECT_EQ(redirector.owner, "App 4");
    EXPECT_TRUE(redirector.started);
    app->disable();
    EXPECT_FALSE(redirector.started);
    app->enable();
    EXPECT_TRUE(redirector.started);
    EXPECT_EQ(redirector.starts, 2);

    app->set_download_from_cdn(false);
    app->reset();
    EXPECT_TRUE(app->download_from_cdn());
}

struct QualityCase {
    int transport;
    int port;
    bool matches;
};

class QualityRules : public AppRulesTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityRules, MatchTransportAndPortRange) {
    AppInfo info = appInfo(4);
    info.quality_measurement_enabled = true;
    info.quality_rules = {{1, {{3000, 3100}}}, {0, {{443, 443}}}};
    auto app = makeApp("proxify { file: a.exe; }", info);
    const auto& c = GetParam();
    EXPECT_EQ(app->matches_quality_rules(c.transport, static_cast<std::uint16_t>(c.port)), c.matches);
    if (!c.matches) {
        EXPECT_EQ(lines.back(), "[QualityMeasurement] No rules matching app #4 (App 4)");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QualityRules,
                         ::testing::Values(QualityCase{4, 3100, true}, QualityCase{4, 3000, true},
                                           QualityCase{2, 3000, false}, QualityCase{4, 3101, false},
                                           QualityCase{2, 443, true}, QualityCase{4, 443, false}));

TEST_F(AppRulesTest, QualityRulesNeedTheMeasurementSwitch) {
    AppInfo info = appInfo(4);
    info.quality_rules = {{2, {{1, 65535}}}};
    auto app = makeApp("proxify { file: a.exe; }", info);
    EXPECT_FALSE(app->matches_quality_rules(4, 80));
}

}  // namespace
