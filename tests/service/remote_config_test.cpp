#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "service/remote_config.h"
#include "service/ws_network_access_manager.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;

// One configuration with the awkward values of each section.
QByteArray edgeConfiguration() {
    const auto entry = [](const char* key, const QJsonValue& value) {
        return QJsonObject{{"key", key}, {"value", value}};
    };
    const QJsonArray data{
        entry("win_default_method", "winpkf"),
        entry("win_homepage_newsblog", R"([{"title": "News"}])"),
        entry("win_redirect_login",
              R"({"country_config": [{"country": "VN", "apps": [2, 0, -3, "4", 2.5, 5]},
                                     {"country": "", "apps": [7]}, {"country": "TH", "apps": [0]},
                                     {"country": "BR", "apps": [1]}, {"country": "BR", "apps": [9]}]})"),
        entry("win_overlay", R"({"overlay_config": [{"apps": [1, 3]}, {"apps": [790, "8", 0]}]})"),
        entry("win_reuse_udp_bridges",
              R"([{"appid": 5, "remote_ports": [0, 3074, 70000], "timeout": 0},
                  {"appid": 6, "remote_ports": [27015], "timeout": 45},
                  {"appid": "7", "remote_ports": [1], "timeout": 5}, {"appid": 8, "remote_ports": []},
                  {"appid": 9, "remote_ports": [99999]}])"),
        entry(
            "win_dns_override",
            R"([{"country": "DE", "dns_server": "127.0.0.53"}, {"country": "DE", "dns_server": "127.0.0.54"},
                  {"country": "de", "dns_server": "127.0.0.55"}, {"country": "FR", "dns_server": ""},
                  {"country": "AT", "dns_server": "127.0.0.56"}])"),
        entry("win_unknown", "kept for diagnostics"),
        QJsonObject{{"key", 5}, {"value", "win_overlay"}},
    };
    return QJsonDocument(QJsonObject{{"data", data}}).toJson();
}

class RemoteConfigTest : public WebServiceTest {
protected:
    RemoteConfigTest() {
        WsNetworkAccessManager::setDefaultTimings({300ms, 600ms, 20ms});
        host.endpoints = {endpoint()};
        host.signedIn = std::make_shared<ServiceUser>();
    }
    ~RemoteConfigTest() override { WsNetworkAccessManager::setDefaultTimings({}); }

    // Fetches and waits for one of the two signals.
    void fetch(RemoteConfig& config) {
        QSignalSpy failed(&config, &RemoteConfig::remote_config_failed);
        QSignalSpy available(&config, &RemoteConfig::remote_config_available);
        config.fetch();
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() + available.count() > 0; }, 5000));
        QTest::qWait(50);
        failures = failed.count();
        arrivals = available.count();
    }
    void setCountry(const char* code) {
        host.signedIn = std::make_shared<ServiceUser>();
        host.signedIn->location.countryCode = code;
    }
    void expectEverythingNegative(const RemoteConfig& config) {
        setCountry("VN");
        EXPECT_TRUE(config.defaultMethod().isEmpty());
        EXPECT_TRUE(config.homepageNewsblog().isEmpty());
        EXPECT_FALSE(config.isLoginRedirectedForApp(2));
        EXPECT_FALSE(config.isOverlayApp(1));
        EXPECT_FALSE(config.reuseUdpBridgeTimeout(5, 27015));
        EXPECT_FALSE(config.dnsOverrideForCountry());
    }

    TestServiceHost host;
    int failures = 0;
    int arrivals = 0;
};

struct Query {
    const char* country;  // null: nobody signed in
    const char* what;
    std::int32_t app;
    std::uint16_t port;
    std::optional<QString> answer;  // "true"/"false" for the yes-or-no questions
};

TEST_F(RemoteConfigTest, AnswersEveryQueryFromItsSection) {
    service.recorder().script("GET", "/v1/remote_config", {{200, edgeConfiguration().toStdString()}});
    RemoteConfig config;
    fetch(config);
    ASSERT_EQ(arrivals, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(config.isAvailable());
    EXPECT_EQ(config.defaultMethod(), "winpkf");
    EXPECT_EQ(config.homepageNewsblog(), R"([{"title": "News"}])");

    const auto yes = std::optional<QString>("true");
    const auto no = std::optional<QString>("false");
    const Query queries[] = {
        {"VN", "redirect", 2, 0, yes},     {"VN", "redirect", 5, 0, yes},
        {"VN", "redirect", 4, 0, no},      {"VN", "redirect", 0, 0, no},
        {"vn", "redirect", 2, 0, no},      {"TH", "redirect", 0, 0, no},
        {"BR", "redirect", 9, 0, yes},     {"BR", "redirect", 1, 0, no},
        {"", "redirect", 7, 0, no},        {nullptr, "redirect", 2, 0, no},
        {"VN", "overlay", 790, 0, yes},    {"VN", "overlay", 3, 0, yes},
        {"VN", "overlay", 8, 0, no},       {"VN", "overlay", 0, 0, no},
        {"VN", "reuse", 5, 3074, "10"},    {"VN", "reuse", 5, 0, {}},
        {"VN", "reuse", 5, 4464, {}},      {"VN", "reuse", 6, 27015, "45"},
        {"VN", "reuse", 7, 1, {}},         {"VN", "reuse", 8, 1, {}},
        {"VN", "reuse", 9, 34463, {}},     {"DE", "dns", 0, 0, "127.0.0.54"},
        {"de", "dns", 0, 0, "127.0.0.55"}, {"AT", "dns", 0, 0, "127.0.0.56"},
        {"FR", "dns", 0, 0, {}},           {"", "dns", 0, 0, {}},
        {nullptr, "dns", 0, 0, {}},
    };
    for (const auto& query : queries) {
        if (query.country != nullptr) {
            setCountry(query.country);
        } else {
            host.signedIn.reset();
        }
        std::optional<QString> answer;
        const QString what = query.what;
        if (what == "redirect") {
            answer = config.isLoginRedirectedForApp(query.app) ? "true" : "false";
        } else if (what == "overlay") {
            answer = config.isOverlayApp(query.app) ? "true" : "false";
        } else if (what == "reuse") {
            if (const auto seconds = config.reuseUdpBridgeTimeout(query.app, query.port)) {
                answer = QString::number(*seconds);
            }
        } else {
            answer = config.dnsOverrideForCountry();
        }
        EXPECT_EQ(answer, query.answer)
            << query.what << " country " << (query.country ? query.country : "(none)") << " app " << query.app
            << " port " << query.port;
    }
}

TEST_F(RemoteConfigTest, DiagnosticsHideTheNewsblogAndKeepUnknownKeys) {
    service.recorder().script("GET", "/v1/remote_config", {{200, edgeConfiguration().toStdString()}});
    RemoteConfig config;
    fetch(config);
    const auto diagnostics = config.diagnostics();
    EXPECT_EQ(diagnostics.value("win_homepage_newsblog").toString(), "...");
    EXPECT_EQ(diagnostics.value("win_default_method").toString(), "winpkf");
    EXPECT_EQ(diagnostics.value("win_unknown").toString(), "kept for diagnostics");
}

TEST_F(RemoteConfigTest, TheLocalServiceConfigurationArrivesWithTheFixedHeaders) {
    RemoteConfig config;
    fetch(config);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(config.defaultMethod(), "nfsdk");
    setCountry("DE");
    EXPECT_EQ(config.dnsOverrideForCountry(), QString("127.0.0.53"));
    // The block of the diagnostics' targets names the service's own address, filled in.
    ASSERT_TRUE(config.diagnosticsTargets());
    EXPECT_FALSE(config.diagnosticsTargets()->contains("{service}"));
    EXPECT_TRUE(config.diagnosticsTargets()->contains("\"speedtest_config_url\": \"https://127.0.0.1:"));
    const auto requests = service.recorder().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("x-morvane-config-key"), "local-remote-config-key");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RemoteConfig] Fetching..."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RemoteConfig] Configuration received"), lines.end());
}

TEST_F(RemoteConfigTest, ABodyThatIsNotJsonGivesAnEmptyConfigurationThatIsAvailable) {
    for (const char* body : {"not json", R"({"other": []})", R"({"data": {"key": "win_overlay"}})"}) {
        service.recorder().script("GET", "/v1/remote_config", {{200, body}});
        RemoteConfig config;
        fetch(config);
        EXPECT_EQ(arrivals, 1) << body;
        EXPECT_TRUE(config.isAvailable()) << body;
        EXPECT_TRUE(config.diagnostics().isEmpty()) << body;
        expectEverythingNegative(config);
        EXPECT_FALSE(config.diagnosticsTargets()) << body;
    }
}

TEST_F(RemoteConfigTest, AFailedFetchEndsTheWaitWithAnEmptyConfiguration) {
    testing_support::RefusingTcpPort refusing;
    host.endpoints = {QStringLiteral("https://127.0.0.1:%1").arg(refusing.port())};
    RemoteConfig config;
    fetch(config);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(config.isAvailable());
    expectEverythingNegative(config);
    ASSERT_EQ(host.tracked.size(), 1u);
    EXPECT_EQ(host.tracked[0].first, "remote_config_fetch_failed");
    EXPECT_TRUE(host.tracked[0].second.empty());
}

TEST_F(RemoteConfigTest, WithoutEndpointsTheFetchFailsInsteadOfWaitingForever) {
    host.endpoints.clear();
    RemoteConfig config;
    fetch(config);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[RemoteConfig] Fetch failed: WS Endpoints not defined"),
              lines.end());
}

TEST_F(RemoteConfigTest, ASecondFetchSendsNothing) {
    RemoteConfig config;
    fetch(config);
    QSignalSpy available(&config, &RemoteConfig::remote_config_available);
    config.fetch();
    QTest::qWait(200);
    EXPECT_EQ(available.count(), 0);
    EXPECT_EQ(service.recorder().requests().size(), 1u);
}

}  // namespace
