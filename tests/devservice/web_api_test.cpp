#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"
#include "tests/latency/monitor_service.h"
#include "tools/devservice/error_ids.h"

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

class LocalService : public ::testing::Test {
protected:
    Headers controlKey() const {
        return {{"X-Control-Key", QByteArray::fromStdString(service.control_key())}};
    }
    QJsonObject controlGet(const QString& target) {
        const auto answer = client.send("GET", target, {}, controlKey());
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return QJsonDocument::fromJson(answer.body).object();
    }

    devservice::DevService service{testing_support::localServiceOptions()};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
};

// Every test of this fixture fails when the service saw a request it does not know.
class StrictLocalService : public LocalService {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(service.recorder()); }
};

struct FixedAnswer {
    const char* method;
    const char* target;
    int status;
    const char* body_part;
    Headers headers = {};
};

// The fixed headers the remote configuration's route asks for.
const Headers remoteConfigHeaders{{"X-Morvane-Platform", "windows"},
                                  {"X-Morvane-Config-Key", "local-remote-config-key"}};
// The update check's fixed header.
const Headers updateCheckHeaders{{"X-Morvane-Updt", "local-update-check-key-0123456789abcdef0123456789ab"}};

class FixedAnswers : public StrictLocalService, public ::testing::WithParamInterface<FixedAnswer> {};

TEST_P(FixedAnswers, ComeFromTheDataFolder) {
    const auto& expected = GetParam();
    const auto answer = client.send(expected.method, expected.target, "{}", expected.headers);
    EXPECT_EQ(answer.status, expected.status);
    EXPECT_TRUE(answer.body.contains(expected.body_part)) << answer.body.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WebApi, FixedAnswers,
    ::testing::Values(
        FixedAnswer{"GET", "/ping", 200, "pong"},
        FixedAnswer{"GET", "/v1/auth/public_key", 200, "BEGIN PUBLIC KEY"},
        FixedAnswer{"GET", "/v1/remote_config", 200, "win_default_method", remoteConfigHeaders},
        FixedAnswer{"GET", "/v1/user_messages/en-US", 401, devservice::error_id::token_not_found},
        FixedAnswer{"GET", "/check_update?os=windows&version=5.20.1&nocache=42", 200, "download_url",
                    updateCheckHeaders},
        FixedAnswer{"GET", "/v1/statistics", 200, "users_online"},
        FixedAnswer{"POST", "/v1/ping_rule", 200, "threadsMax"},
        FixedAnswer{"GET", "/v2/ping_for_games_feature_data", 401, devservice::error_id::token_not_found},
        FixedAnswer{"POST", "/v1/initial_data", 401, devservice::error_id::token_not_found}));

TEST_F(StrictLocalService, SinksKeepEveryBodyForTheControlInterface) {
    const QByteArray first =
        R"({"session":{},"connection_id":"c","is_conn_end":false,"app_id":1,"fs_id":2,"ds_ip":"127.0.0.1","ds_port":9,"routes":[]})";
    const QByteArray second = R"({"message":"end","session":{}})";
    EXPECT_EQ(client.send("POST", "/event.v1.EventService/AppConnReport", first).status, 200);
    EXPECT_EQ(client.send("POST", "/event.v1.EventService/Error", second).status, 200);
    const QByteArray preLogin = R"([{"event":"x","properties":{"token":"local-analytics-token"}}])";
    EXPECT_EQ(client.send("POST", "/track_pre_login", preLogin).body, "1");

    const auto events = controlGet("/control/sink?name=events")["bodies"].toArray();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].toString().toUtf8(), first);
    EXPECT_EQ(events[1].toString().toUtf8(), second);
    EXPECT_EQ(service.recorder().sink_bodies("analytics_pre_login"),
              std::vector<std::string>{preLogin.toStdString()});
    EXPECT_TRUE(controlGet("/control/sink?name=nothing")["bodies"].toArray().isEmpty());
}

TEST_F(StrictLocalService, ScriptedRepliesComeInOrderBeforeTheData) {
    const QByteArray script = R"({"method": "GET", "path": "/v1/remote_config", "replies": [
        {"status": 503, "body": "busy"},
        {"status": 200, "body": {"data": []}, "delay_ms": 20}]})";
    ASSERT_EQ(client.send("POST", "/control/script", script, controlKey()).status, 200);

    const auto busy = client.send("GET", "/v1/remote_config");
    EXPECT_EQ(busy.status, 503);
    EXPECT_EQ(busy.body, "busy");
    const auto empty = client.send("GET", "/v1/remote_config?x=1");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, R"({"data":[]})");
    EXPECT_TRUE(
        client.send("GET", "/v1/remote_config", {}, remoteConfigHeaders).body.contains("win_default_method"));
}

TEST_F(StrictLocalService, ControlInterfaceListsClientRequestsOnly) {
    client.send("GET", "/v1/statistics");
    client.send("POST", "/v1/game_requests", R"({"name":"New game"})");

    const auto requests = controlGet("/control/requests")["requests"].toArray();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0]["target"].toString(), "/v1/statistics");
    EXPECT_EQ(requests[1]["method"].toString(), "POST");
    EXPECT_EQ(requests[1]["body"].toString(), R"({"name":"New game"})");

    ASSERT_EQ(client.send("POST", "/control/reset", {}, controlKey()).status, 200);
    EXPECT_TRUE(service.recorder().requests().empty());
}

TEST_F(StrictLocalService, CertificateNamesLoopbackAndLocalhost) {
    HttpsClient byName(service.port(), QString::fromStdString(testing_support::devCaFile()), "localhost");
    EXPECT_EQ(byName.send("GET", "/ping").body, "pong");

    HttpsClient untrusting(service.port(), QString::fromStdString(testing_support::untrustedCaFile()));
    const auto refused = untrusting.send("GET", "/ping");
    EXPECT_EQ(refused.error, QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(service.recorder().requests().size(), 1u) << "only the trusted client's request arrived";
}

// Banner documents name the service's pictures on the host and port the request reached, so a
// client of a service on any port finds them; a Host that is more than a host and port is refused.
TEST(ServiceAddressInReplies, FollowsTheHostTheRequestReached) {
    MonitorService peer;
    const auto port = peer.service().port();
    const Headers banners{{"X-Morvane-Token", peer.token.toUtf8()}};
    const struct {
        const char* host;
        const char* origin;
    } cases[] = {{"127.0.0.1", "https://127.0.0.1:%1/banners/"},
                 {"localhost", "https://localhost:%1/banners/"}};
    for (const auto& c : cases) {
        HttpsClient client(port, MonitorService::caFile(), QString::fromLatin1(c.host));
        const auto answer = client.send("GET", "/v1/banners/en_US", {}, banners);
        ASSERT_EQ(answer.status, 200) << c.host;
        EXPECT_FALSE(answer.body.contains("{service}")) << c.host;
        const auto list = QJsonDocument::fromJson(answer.body)["data"]["list"].toArray();
        ASSERT_FALSE(list.isEmpty()) << c.host;
        EXPECT_EQ(list[0]["default_locale"]["body_image_url"].toString(),
                  QString::fromLatin1(c.origin).arg(port) + "welcome.png");
    }
    HttpsClient client(port, MonitorService::caFile());
    for (const QByteArray& host : {QByteArray("evil.example/x"), QByteArray("a\"b")}) {
        auto headers = banners;
        headers.append({"Host", host});
        EXPECT_EQ(client.send("GET", "/v1/banners/en_US", {}, headers).status, 400) << host.toStdString();
    }
}

struct UnexpectedCase {
    const char* method;
    const char* target;
    QByteArray body;
    bool with_key;
    int status;
};

class UnexpectedRequests : public LocalService, public ::testing::WithParamInterface<UnexpectedCase> {};

TEST_P(UnexpectedRequests, AreAnsweredWithAnErrorAndRecorded) {
    const auto& sent = GetParam();
    const auto answer =
        client.send(sent.method, sent.target, sent.body, sent.with_key ? controlKey() : Headers{});
    EXPECT_EQ(answer.status, sent.status);
    const auto unexpected = service.recorder().unexpected();
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_EQ(unexpected[0].method, sent.method);
    EXPECT_EQ(unexpected[0].target, sent.target);
}

INSTANTIATE_TEST_SUITE_P(
    Strictness, UnexpectedRequests,
    ::testing::Values(UnexpectedCase{"GET", "/v1/nothing", {}, false, 404},
                      UnexpectedCase{"DELETE", "/v1/remote_config", {}, false, 405},
                      UnexpectedCase{"GET", "/v1/remote_config", {}, false, 400},
                      UnexpectedCase{"GET", "/v1/banners/pt_BR", {}, false, 401},
                      UnexpectedCase{"POST", "/engage",
                                     R"([{"$token":"other","$distinct_id":"1",
                                                          "$session_id":"s","$set":{}}])",
                                     false, 400},
                      UnexpectedCase{"POST", "/event.v1.EventService/Error",
                                     R"({"message":"m","session":{"user_id":1}})", false, 400},
                      UnexpectedCase{"POST", "/event.v1.EventService/Error",
                                     R"({"message":"m","session":{"user_id":1,
                                                          "authentication_token":"stale",
                                                          "authentication_session_id":"s"}})",
                                     false, 401},
                      UnexpectedCase{"POST", "/v1/auth/login", "not json", false, 400},
                      UnexpectedCase{"POST", "/v1/auth/login", R"({"method":"password"})", false, 400},
                      UnexpectedCase{"GET", "/control/requests", {}, false, 403},
                      UnexpectedCase{"POST", "/control/nothing", "{}", true, 404}));

TEST_F(LocalService, AnUnexpectedRequestFailsTheTest) {
    client.send("GET", "/v1/nothing");
    EXPECT_NONFATAL_FAILURE(testing_support::expectNoUnexpectedRequests(service.recorder()),
                            "Unexpected request to the local service: GET /v1/nothing");
}

}  // namespace
