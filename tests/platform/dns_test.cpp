#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include "platform/win/dns_settings.h"
#include "platform/win/system_dns.h"
#include "tests/platform/platform_test_support.h"
#include "tests/platform/standin_fixture.h"

namespace {
const QString fixtures = QStringLiteral(MORVANE_PLATFORM_FIXTURES);
const QUuid ethernet = interfaceGuid("eth0");
}  // namespace

class DnsSettingsTest : public StandInFixture {
protected:
    LogCapture log;
};

TEST_F(DnsSettingsTest, StaticServersRoundTripAndAutoRemovesThem) {
    const auto fresh = getInterfaceDnsSettings(ethernet);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->isAuto);
    EXPECT_TRUE(fresh->servers.empty());

    ASSERT_TRUE(setInterfaceDnsServers(ethernet, L"1.1.1.1", L"8.8.8.8"));
    const auto set = getInterfaceDnsSettings(ethernet);
    EXPECT_FALSE(set->isAuto);
    EXPECT_EQ(set->servers, L"1.1.1.1,8.8.8.8");
    EXPECT_TRUE(getInterfaceDnsSettings(interfaceGuid("wlan0"))->isAuto);

    ASSERT_TRUE(setInterfaceDnsSettings(ethernet, DnsSettings{}));
    EXPECT_TRUE(getInterfaceDnsSettings(ethernet)->isAuto);
    EXPECT_TRUE(log.lines().empty());
}

struct ServersCase {
    const wchar_t* primary;
    const wchar_t* secondary;
    bool accepted;
    const wchar_t* stored;
};

class DnsServerLists : public DnsSettingsTest, public ::testing::WithParamInterface<ServersCase> {};

TEST_P(DnsServerLists, JoinPrimaryAndSecondary) {
    ASSERT_TRUE(setInterfaceDnsServers(ethernet, L"9.9.9.9", L""));
    EXPECT_EQ(setInterfaceDnsServers(ethernet, GetParam().primary, GetParam().secondary),
              GetParam().accepted);
    EXPECT_EQ(getInterfaceDnsSettings(ethernet)->servers, GetParam().stored);
    EXPECT_EQ(log.contains(Log::Error, "[DNS] No DNS servers provided"), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Lists, DnsServerLists,
                         ::testing::Values(ServersCase{L"1.1.1.1", L"", true, L"1.1.1.1"},
                                           ServersCase{L"1.1.1.1", L"1.0.0.1", true, L"1.1.1.1,1.0.0.1"},
                                           ServersCase{L"", L"8.8.8.8", false, L"9.9.9.9"},
                                           ServersCase{L"", L"", false, L"9.9.9.9"}));

TEST_F(DnsSettingsTest, FailuresAndDohAreReportedNotApplied) {
    StandInState::instance().injectFailure("dns.getInterface", 87);
    EXPECT_FALSE(getInterfaceDnsSettings(ethernet));
    EXPECT_TRUE(log.contains(Log::Error, "[DNS] Cannot get interface DNS config: 87"));

    StandInState::instance().injectFailure("dns.setInterface", 5);
    EXPECT_FALSE(setInterfaceDnsServers(ethernet, L"1.1.1.1", L""));
    EXPECT_TRUE(log.contains(Log::Error, "[DNS] Cannot set DNS config: 5"));

    ASSERT_FALSE(isDohSupported());
    DnsSettings withDoh{false, L"1.1.1.1", {DohEntry{L"https://dns.example/dns-query", 1}}};
    EXPECT_FALSE(setInterfaceDnsSettings(ethernet, withDoh));
    EXPECT_TRUE(log.contains(Log::Error, "[DNS] DoH is not supported in this Windows version"));
    EXPECT_TRUE(getInterfaceDnsSettings(ethernet)->isAuto);
}

TEST(DnsSettingsJson, RoundTripsAndFillsDefaults) {
    const DnsSettings settings{
        false,
        L"1.1.1.1,8.8.8.8",
        {DohEntry{L"https://a/dns-query", 0xFFFFFFFFFFull}, DohEntry{L"https://b", 0}}};
    DnsSettings back{true, L"stale", {DohEntry{L"old", 9}}};
    DnsSettings::fromJson(back, DnsSettings::toJson(settings));
    EXPECT_EQ(back, settings);

    DnsSettings sparse;
    DnsSettings::fromJson(sparse, QJsonObject{{"doh", QJsonArray{QJsonObject{}}}});
    EXPECT_FALSE(sparse.isAuto);
    EXPECT_TRUE(sparse.servers.empty());
    ASSERT_EQ(sparse.doh.size(), 1u);
    EXPECT_TRUE(sparse.doh[0].server.empty());
    EXPECT_EQ(sparse.doh[0].flags, 0u);
}

TEST(SplitDnsServers, CutsAtTheFirstComma) {
    const struct {
        const wchar_t* servers;
        const wchar_t* primary;
        const wchar_t* secondary;
    } cases[] = {{L"a,b,c", L"a", L"b,c"}, {L"a", L"a", L""}, {L"", L"", L""}, {L",b", L"", L"b"}};
    for (const auto& row : cases) {
        std::wstring primary = L"x";
        std::wstring secondary = L"y";
        splitDnsServers(DnsSettings{false, row.servers, {}}, primary, secondary);
        EXPECT_EQ(primary, row.primary);
        EXPECT_EQ(secondary, row.secondary);
    }
}

struct ResolvCase {
    const char* file;
    const char* primary;  // empty: no servers
    const char* secondary;
};

class ResolvConfFiles : public ::testing::TestWithParam<ResolvCase> {};

TEST_P(ResolvConfFiles, GiveTheFirstTwoIpv4Servers) {
    const auto servers = getSystemDnsServers(fixtures + "/" + GetParam().file);
    if (std::string(GetParam().primary).empty()) {
        EXPECT_FALSE(servers);
        return;
    }
    ASSERT_TRUE(servers);
    EXPECT_EQ(servers->primary, GetParam().primary);
    EXPECT_EQ(servers->secondary, GetParam().secondary);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ResolvConfFiles,
                         ::testing::Values(ResolvCase{"resolv_two_servers.conf", "192.168.1.1", "1.1.1.1"},
                                           ResolvCase{"resolv_one_server.conf", "9.9.9.9", ""},
                                           ResolvCase{"resolv_none.conf", "", ""}));

TEST(SystemDns, UnreadableFileIsLogged) {
    LogCapture log;
    EXPECT_FALSE(getSystemDnsServers(fixtures + "/missing.conf"));
    EXPECT_TRUE(log.contains(Log::Error, "[DNS] Cannot get network info: 2"));
}

TEST(SystemDns, HostAnswerAgreesWithItsResolvConf) {
    QFile file("/etc/resolv.conf");
    if (!file.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "no /etc/resolv.conf on this host";
    }
    const auto expected = parseResolvConf(file.readAll());
    const auto servers = getSystemDnsServers();
    ASSERT_EQ(servers.has_value(), expected.has_value());
    if (servers) {
        EXPECT_EQ(servers->primary, expected->primary);
        EXPECT_EQ(servers->secondary, expected->secondary);
    }
}

TEST(ActiveAdapters, OnlyInterfacesWithAGatewayRouteCount) {
    QFile file(fixtures + "/route_gateways.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(interfacesWithGateway(file.readAll()), QSet<QString>({"eth0", "wlan0"}));
    EXPECT_TRUE(interfacesWithGateway("Iface\tDestination\tGateway\n").isEmpty());
    EXPECT_TRUE(getActiveAdapters(fixtures + "/missing-route").empty());
}

TEST(ActiveAdapters, HostAdaptersHaveGatewaysAndBracedGuids) {
    QFile file("/proc/net/route");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QSet<QString> withGateway = interfacesWithGateway(file.readAll());
    for (const ActiveAdapter& adapter : getActiveAdapters()) {
        EXPECT_EQ(adapter.adapterName,
                  adapter.interfaceGuid.toString(QUuid::WithBraces).toUpper().toStdString());
        bool known = false;
        for (const QString& name : withGateway) {
            known = known || interfaceGuid(name) == adapter.interfaceGuid;
        }
        EXPECT_TRUE(known);
    }
    EXPECT_EQ(interfaceGuid("eth0"), interfaceGuid("eth0"));
    EXPECT_NE(interfaceGuid("eth0"), interfaceGuid("eth1"));
}
