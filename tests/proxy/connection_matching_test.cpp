#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/ip/address.hpp>
#include <filesystem>

#include "core/command_line.h"
#include "model/app_factory.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "model/initial_data.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/worker_hosts.h"
#include "tests/support/temp_settings.h"

using namespace worker_testing;
using Kind = ProxyRule::Kind;

namespace {

ConnectionInfo connection(std::uint32_t protocol, const char* remote, std::uint16_t remote_port,
                          std::uint16_t local_port = 50000) {
    const auto address = boost::asio::ip::make_address(remote);
    const boost::asio::ip::address local =
        address.is_v4() ? boost::asio::ip::address(boost::asio::ip::make_address("172.20.0.2"))
                        : boost::asio::ip::make_address("2a00::2");
    return ConnectionInfo::from_endpoints(protocol, local_port, remote_port, local, address);
}

struct MatchCase {
    const char* name;
    const char* rules_a;
    const char* rules_b = nullptr;  // a second App of the same executable
    bool a_enabled = true;
    const wchar_t* process = L"game.exe";
    std::uint32_t protocol = 6;
    const char* remote = "20.1.2.3";
    std::uint16_t remote_port = 443;
    std::uint16_t local_port = 50000;
    bool dont_ignore_192_168 = false;
    bool ipv6_fs = true;
    const char* learnt_address = nullptr;  // added to the record of play.game.com
    Kind verdict = Kind::Pass;
    bool special = false;
    int deciding_app = 0;  // 1 or 2; 0: no App decided
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.name;
}

class DecideConnection : public ::testing::TestWithParam<MatchCase> {
protected:
    void TearDown() override { resetCommandLineForTesting(); }

    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
};

TEST_P(DecideConnection, GivesTheVerdictOfTheFirstDecidingApp) {
    const MatchCase& c = GetParam();
    if (c.dont_ignore_192_168) {
        const char* argv[] = {"morvane", "--dont-ignore-19216800"};
        (void)parseCommandLine(2, argv);
    }
    const auto datacenters = test_datacenters();
    proxy.groups = test_groups();
    auto app_a = make_app(1, QString::fromLatin1(c.rules_a), datacenters, proxy.groups, c.a_enabled);
    std::unique_ptr<App> app_b;
    if (c.rules_b) {
        app_b = make_app(2, QString::fromLatin1(c.rules_b), datacenters, proxy.groups);
    }
    if (c.learnt_address) {
        model.names->add_domain_template("play.game.com")
            ->add(boost::asio::ip::make_address(c.learnt_address));
    }
    auto worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter,
                                                      std::make_shared<ProtocolControlBlocks>());
    WinpkFilterThreadTestPeer::file_app(*worker, app_a.get());
    if (app_b) {
        WinpkFilterThreadTestPeer::file_app(*worker, app_b.get());
    }
    WinpkFilterThreadTestPeer::set_ipv6_final_servers(*worker,
                                                      c.ipv6_fs ? std::vector<int>{1} : std::vector<int>{});

    // The same verdicts from the plain scan of the rules and from their index.
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "rule index" : "plain scan");
        WinpkFilterThreadTestPeer::set_rule_index_used(*worker, indexed);
        ConnectionDecision decision;
        bool special = !c.special;
        const auto verdict =
            worker->decide_connection(connection(c.protocol, c.remote, c.remote_port, c.local_port),
                                      {1234, c.process, {}}, decision, special);

        EXPECT_EQ(verdict, static_cast<std::uint8_t>(c.verdict));
        EXPECT_EQ(special, c.special);
        App* expected = c.deciding_app == 1 ? app_a.get() : c.deciding_app == 2 ? app_b.get() : nullptr;
        EXPECT_EQ(decision.app, expected);
        EXPECT_EQ(decision.rule != nullptr, expected != nullptr);
    }
}

const char* const ProxifyGame = "proxify { file: game.exe; }";

INSTANTIATE_TEST_SUITE_P(
    Cases, DecideConnection,
    ::testing::Values(
        MatchCase{
            .name = "ProxifyByFile", .rules_a = ProxifyGame, .verdict = Kind::Proxify, .deciding_app = 1},
        MatchCase{.name = "OtherProcessPasses", .rules_a = ProxifyGame, .process = L"other.exe"},
        MatchCase{.name = "EmptyProcessNamePasses", .rules_a = ProxifyGame, .process = L""},
        MatchCase{.name = "DisabledAppPasses", .rules_a = ProxifyGame, .a_enabled = false},
        MatchCase{
            .name = "PrivateRangeIsSpecial", .rules_a = ProxifyGame, .remote = "10.1.2.3", .special = true},
        MatchCase{
            .name = "LinkLocalIpv6IsSpecial", .rules_a = ProxifyGame, .remote = "fe80::1", .special = true},
        MatchCase{.name = "MappedPrivateIsSpecial",
                  .rules_a = ProxifyGame,
                  .remote = "::ffff:10.0.0.1",
                  .special = true},
        MatchCase{.name = "Home192168IsSpecialByDefault",
                  .rules_a = ProxifyGame,
                  .remote = "192.168.1.10",
                  .special = true},
        MatchCase{.name = "Home192168WithDontIgnoreGoesThroughRules",
                  .rules_a = ProxifyGame,
                  .remote = "192.168.1.10",
                  .dont_ignore_192_168 = true,
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "MappedAddressMatchesAsIpv4",
                  .rules_a = "proxify { file: game.exe; remote_ip: 20.1.2.0/24; }",
                  .remote = "::ffff:20.1.2.3",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "MappedAddressKeepsIpv6Version",
                  .rules_a = "proxify ipv4 { file: game.exe; }",
                  .remote = "::ffff:20.1.2.3"},
        MatchCase{.name = "RemoteIpOutsidePrefix",
                  .rules_a = "proxify { file: game.exe; remote_ip: 20.1.3.0/24; }"},
        MatchCase{.name = "ExceptedPortFoundInLaterSpan",
                  .rules_a = "proxify { file: game.exe; local_port: 1000-2000 except (1500), 1400-1600; }",
                  .local_port = 1500,
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "ExceptedPortWithoutOtherSpan",
                  .rules_a = "proxify { file: game.exe; local_port: 1000-2000 except (1500); }",
                  .local_port = 1500},
        MatchCase{.name = "RemotePortAndProtocol",
                  .rules_a = "proxify udp { file: game.exe; remote_port: 3000-3100 except (3050); }",
                  .protocol = 17,
                  .remote_port = 3051,
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "RemotePortExcepted",
                  .rules_a = "proxify udp { file: game.exe; remote_port: 3000-3100 except (3050); }",
                  .protocol = 17,
                  .remote_port = 3050},
        MatchCase{.name = "ProtocolMismatch", .rules_a = "proxify udp { file: game.exe; }"},
        MatchCase{.name = "DatacenterHoldsAddress",
                  .rules_a = "proxify { file: game.exe; remote_dc: 5; }",
                  .remote = "30.0.0.10",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "DatacenterMisses", .rules_a = "proxify { file: game.exe; remote_dc: 5; }"},
        MatchCase{.name = "DatacentersAreIpv4Only",
                  .rules_a = "proxify { file: game.exe; remote_dc: 5; }",
                  .remote = "2a01::1",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "IpGroupOwnsAddress",
                  .rules_a = "proxify { file: game.exe; ip_group: 7; remote_dc: 5; }",
                  .remote = "40.0.0.10",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "IpGroupsHideDatacenters",
                  .rules_a = "proxify { file: game.exe; ip_group: 7; remote_dc: 5; }",
                  .remote = "30.0.0.10"},
        MatchCase{.name = "AllIpGroups",
                  .rules_a = "proxify { file: game.exe; ip_group: all; }",
                  .remote = "40.0.0.99",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "DomainRecordHoldsAddress",
                  .rules_a = "proxify { file: game.exe; domain_name: play.game.com; }",
                  .learnt_address = "20.1.2.3",
                  .verdict = Kind::Proxify,
                  .deciding_app = 1},
        MatchCase{.name = "DomainRecordLacksAddress",
                  .rules_a = "proxify { file: game.exe; domain_name: play.game.com; }",
                  .learnt_address = "20.9.9.9"},
        MatchCase{.name = "Ipv6WithoutIpv6FinalServerPasses",
                  .rules_a = ProxifyGame,
                  .remote = "2a01::1",
                  .ipv6_fs = false,
                  .deciding_app = 1},
        MatchCase{.name = "DropRule",
                  .rules_a = "drop { file: game.exe; }",
                  .verdict = Kind::Drop,
                  .deciding_app = 1},
        MatchCase{.name = "PassRule", .rules_a = "pass { file: game.exe; }", .deciding_app = 1},
        MatchCase{.name = "LogConnectionLeavesItToSecondApp",
                  .rules_a = "logconnection { file: game.exe; duration: 5m; }",
                  .rules_b = ProxifyGame,
                  .verdict = Kind::Proxify,
                  .deciding_app = 2},
        MatchCase{.name = "FirstAppDecides",
                  .rules_a = "drop { file: game.exe; }",
                  .rules_b = ProxifyGame,
                  .verdict = Kind::Drop,
                  .deciding_app = 1},
        MatchCase{.name = "DisabledExactNameFallsBackToPattern",
                  .rules_a = ProxifyGame,
                  .rules_b = "proxify { file: game*; }",
                  .a_enabled = false,
                  .verdict = Kind::Proxify,
                  .deciding_app = 2},
        MatchCase{.name = "EnabledExactNameHidesPatterns",
                  .rules_a = "pass { file: game.exe; }",
                  .rules_b = "proxify { file: game*; }",
                  .deciding_app = 1}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

class MatchingFixture : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
    std::shared_ptr<Datacenters> datacenters = test_datacenters();
    std::shared_ptr<WinpkFilterThread> worker = std::make_shared<WinpkFilterThread>(
        DivertDriver::NetFilterSdk, std::make_shared<ProtocolControlBlocks>());
};

TEST_F(MatchingFixture, Ipv6ProxifyRefusalIsLoggedOnce) {
    auto app = make_app(1, QString::fromLatin1(ProxifyGame), datacenters, proxy.groups);
    WinpkFilterThreadTestPeer::file_app(*worker, app.get());
    ConnectionDecision decision;
    bool special = true;
    EXPECT_EQ(
        worker->decide_connection(connection(6, "2a01::1", 443), {42, L"game.exe", {}}, decision, special),
        static_cast<std::uint8_t>(Kind::Pass));
    int warnings = 0;
    for (const auto& line : log.lines()) {
        warnings += line.level == 1 &&
                    line.text.find("won't be proxified because FS cannot proxify IPv6") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.has(1,
                        "[Proxy] Connection [TCP] 2a00::2:50000 -> 2a01::1:443 of game.exe (pid 42) won't be "
                        "proxified because FS cannot proxify IPv6"));
}

TEST_F(MatchingFixture, SpecialRangesFollowTheCommandLine) {
    const auto home = boost::asio::ip::make_address("192.168.1.10");
    EXPECT_TRUE(WinpkFilterThreadTestPeer::special_ranges(*worker).lookup(home));
    EXPECT_TRUE(log.has(1, "[Proxy] Apps registry is unavailable"));

    const char* argv[] = {"morvane", "--dont-ignore-19216800"};
    (void)parseCommandLine(2, argv);
    auto keeping = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter,
                                                       std::make_shared<ProtocolControlBlocks>());
    resetCommandLineForTesting();
    EXPECT_FALSE(WinpkFilterThreadTestPeer::special_ranges(*keeping).lookup(home));
    EXPECT_TRUE(WinpkFilterThreadTestPeer::special_ranges(*keeping).lookup(
        boost::asio::ip::make_address("10.0.0.1")));
    EXPECT_EQ(log.count("[Proxy] Do not ignore 192.168.0.0/16"), 1);
}

TEST_F(MatchingFixture, ProcessNameFromPid) {
    bool from_kernel = true;
    EXPECT_EQ(worker->process_name_from_pid(0, &from_kernel), L"");
    EXPECT_FALSE(from_kernel);
    // Without the socket-filter driver the owner cache gives the executable's name, lower-cased.
    std::string own = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    std::transform(own.begin(), own.end(), own.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_EQ(worker->process_name_from_pid(static_cast<std::uint32_t>(::getpid()), &from_kernel),
              std::wstring(own.begin(), own.end()));
}

TEST_F(MatchingFixture, UdpFlowUnderConstructionIsRefused) {
    auto app = make_app(1, QString::fromLatin1(ProxifyGame), datacenters, proxy.groups);
    const auto flow = connection(17, "20.1.2.3", 3000);
    const ConnectionDecision decision{app.get(), (*app->rules())[0]};
    auto& pcb = WinpkFilterThreadTestPeer::pcb(*worker);

    EXPECT_TRUE(worker->register_udp_flow(flow, {7, L"game.exe", {}}, decision, 99, nullptr));
    auto& entry = pcb.udp_blocks.at(UdpBlockKey{flow.local_port, flow.remote_address});
    EXPECT_EQ(entry.app, app.get());
    EXPECT_EQ(entry.endpoint_id, 99u);
    EXPECT_EQ(entry.owner->process_id, 7u);

    std::lock_guard creating(*entry.is_connection_being_created);
    EXPECT_FALSE(worker->register_udp_flow(flow, {7, L"game.exe", {}}, decision, 100, nullptr));
    EXPECT_EQ(entry.endpoint_id, 99u);
    EXPECT_EQ(log.count("[Proxy] New connection creation will not be initiated, because already there is a "
                        "connection with the same endpoints under construction"),
              1);
}

TEST_F(MatchingFixture, DetachedConnectionIsReusedOnlyInTimeAndBySameApp) {
    auto app = make_app(1, QString::fromLatin1(ProxifyGame), datacenters, proxy.groups);
    auto other = make_app(2, QString::fromLatin1(ProxifyGame), datacenters, proxy.groups);
    const auto flow = connection(17, "20.1.2.3", 3000);
    auto relayed = std::make_shared<Connection>(BridgePoolFacts{}, nullptr, app.get(), nullptr, false, false,
                                                std::nullopt);
    const auto now = std::chrono::steady_clock::now();

    WinpkFilterThreadTestPeer::detach(*worker, relayed, flow, now + std::chrono::seconds(30));
    EXPECT_EQ(worker->take_detached_connection(app.get(), flow), nullptr) << "no reuse timeout configured";
    proxy.reuse_timeouts[{1, 3000}] = 30;
    proxy.reuse_timeouts[{2, 3000}] = 30;
    EXPECT_EQ(worker->take_detached_connection(other.get(), flow), nullptr);

    const ConnectionDecision decision{app.get(), (*app->rules())[0]};
    const auto second_socket = connection(17, "20.1.2.3", 3000, 50001);
    EXPECT_TRUE(worker->register_udp_flow(second_socket, {7, L"game.exe", {}}, decision, 5, nullptr));
    auto& entry = WinpkFilterThreadTestPeer::pcb(*worker).udp_blocks.at(
        UdpBlockKey{50001, second_socket.remote_address});
    EXPECT_EQ(entry.connection.lock(), relayed);
    EXPECT_TRUE(relayed->reattach_pending.load());
    EXPECT_EQ(relayed->local_endpoint().second, 50001);
    EXPECT_EQ(WinpkFilterThreadTestPeer::detached_count(*worker), 0u);

    WinpkFilterThreadTestPeer::detach(*worker, relayed, flow, now - std::chrono::seconds(1));
    EXPECT_EQ(worker->take_detached_connection(app.get(), flow), nullptr) << "past its deadline";
    EXPECT_EQ(WinpkFilterThreadTestPeer::detached_count(*worker), 1u);
}

TEST_F(MatchingFixture, ConstructionFilesTheApplicationsOfTheRegistry) {
    InitialData data;
    data.datacenters = datacenters;
    const char* const rules[] = {"proxify { file: game.exe; }", "drop { file: game*; }"};
    for (int id = 1; id <= 2; ++id) {
        auto description = std::make_shared<libmorvane::AppDescription>();
        description->id = id;
        description->name = "App " + std::to_string(id);
        description->allowed_final_servers = {1};
        description->supports_tcp = description->supports_udp = true;
        description->rules = rules[id - 1];
        data.apps.push_back(make_app_info(description, *datacenters));
    }
    testing_support::TempSettings settings;
    model.settings = &settings.storage();
    AppFactory factory(datacenters, build_app_rules_table(data));
    AppsRegistry registry(nullptr);
    registry.load_apps(factory, data, {});
    model.registry = &registry;
    ASSERT_EQ(registry.apps().size(), 2u);
    for (int id = 1; id <= 2; ++id) {
        registry.find_app(id)->switch_to_static_fs(1);
        registry.find_app(id)->enable();
    }
    auto filed = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter,
                                                     std::make_shared<ProtocolControlBlocks>());
    EXPECT_TRUE(log.has(4, "[Proxy] Re-cache apps file names..."));

    ConnectionDecision decision;
    bool special = true;
    EXPECT_EQ(
        filed->decide_connection(connection(6, "20.1.2.3", 443), {1, L"game.exe", {}}, decision, special),
        static_cast<std::uint8_t>(Kind::Proxify));
    EXPECT_EQ(decision.app, registry.find_app(1));
    EXPECT_EQ(
        filed->decide_connection(connection(6, "20.1.2.3", 443), {1, L"gamer.exe", {}}, decision, special),
        static_cast<std::uint8_t>(Kind::Drop));
    EXPECT_EQ(decision.app, registry.find_app(2));
    model.registry = nullptr;
    model.settings = nullptr;
}

TEST(NetFilterNames, StatusNamesAndLauncherRows) {
    EXPECT_STREQ(nfsdk_status_name(0), "SUCCESS");
    EXPECT_STREQ(nfsdk_status_name(-4), "IO_ERROR");
    EXPECT_STREQ(nfsdk_status_name(-5), "REBOOT_REQUIRED");
    EXPECT_STREQ(nfsdk_status_name(7), "UNKNOWN");
    std::vector<nfapi::NF_RULE_EX> rules;
    append_launcher_allow_rules(rules);
    ASSERT_EQ(rules.size(), 9u);
    EXPECT_EQ(std::wstring(rules[0].processName), L"fc24.exe");
    EXPECT_EQ(std::wstring(rules[8].processName), L"ealocalhostsvc.exe");
    for (const auto& rule : rules) {
        EXPECT_EQ(rule.protocol, 6);
        EXPECT_EQ(rule.direction, 2);
        EXPECT_EQ(rule.filteringFlag, 0u);
    }
    EXPECT_EQ(narrow_string(L"g\u0100me"), std::string("g\0me", 4));
}

}  // namespace
