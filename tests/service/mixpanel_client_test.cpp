#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "service/mixpanel_client.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;

class AnalyticsTest : public WebServiceTest {
protected:
    AnalyticsTest() {
        auto config = webApiConfig();
        const auto host = QStringLiteral("127.0.0.1:%1").arg(service.port());
        config.analyticsHost = host;
        config.analyticsPreLoginUrl = QStringLiteral("https://%1/track_pre_login").arg(host);
        config.analyticsProfileUrl = QStringLiteral("https://%1/engage").arg(host);
        setWebApiConfig(config);
        this->host.signedIn = signedInUser();
        this->host.session = QStringLiteral("session-3");
    }
    static MixpanelTimings fast() {
        MixpanelTimings timings;
        timings.flush = 300ms;
        timings.firstRetry = 20ms;
        timings.retryLimit = 20ms * 64;
        timings.profileDelay = 100ms;
        timings.deadlineUnit = 100ms;
        return timings;
    }
    std::vector<QJsonObject> batches() const {
        std::vector<QJsonObject> result;
        for (const auto& body : service.recorder().sink_bodies("analytics")) {
            result.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(body)).object());
        }
        return result;
    }
    std::vector<std::string> requestBodies(const std::string& target) const {
        std::vector<std::string> bodies;
        for (const auto& request : service.recorder().requests()) {
            if (request.target == target) {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }
    void trackMany(MixpanelClient& client, int count) {
        for (int i = 0; i < count; ++i) {
            client.track("event_" + std::to_string(i), {{"n", std::to_string(i)}});
        }
    }

    TestServiceHost host;
};

TEST_F(AnalyticsTest, BatchesOf49_50And51Events) {
    for (const int count : {49, 50, 51}) {
        service.recorder().reset();
        // No flush while the test looks: a batch that leaves can only be a full one.
        MixpanelTimings timings = fast();
        timings.flush = std::chrono::hours(1);
        MixpanelClient client({}, nullptr, timings);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        trackMany(client, count);
        if (count >= 50) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return batches().size() == 1; }, 5000))
                << count << " events: a full batch goes at once";
        } else {
            QTest::qWait(300);
            EXPECT_TRUE(batches().empty()) << "49 events wait for the flush";
        }
        // A full batch that empties the queue completes it once its answer is in; the 51st event
        // keeps the queue open.
        if (count == 50) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }, 5000));
        } else {
            EXPECT_EQ(completed.count(), 0) << count;
            client.sendEvents(0);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 5000)) << count;
        QTest::qWait(50);
        const auto sent = batches();
        std::vector<int> sizes;
        for (const auto& batch : sent) {
            sizes.push_back(batch.value("app_events").toArray().size());
        }
        const std::vector<int> expected = count == 49   ? std::vector{49}
                                          : count == 50 ? std::vector{50}
                                                        : std::vector{50, 1};
        EXPECT_EQ(sizes, expected) << count;
        EXPECT_EQ(completed.count(), 1) << count;
    }
}

TEST_F(AnalyticsTest, ABatchCarriesAuthenticationEventsAndCommonProperties) {
    MixpanelClient client({}, nullptr, fast());
    client.addCommonProperty("os", "linux");
    client.addCommonProperty("os", "debian");
    client.track("no_props", {});
    client.sendEvents(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 5000));
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    const auto& batch = sent[0];
    EXPECT_EQ(batch.value("authentication").toObject(),
              (QJsonObject{{"auth_token", peer.token}, {"session_id", "session-3"}}));
    EXPECT_EQ(batch.value("app_events_common_props").toObject(), (QJsonObject{{"os", "debian"}}));
    const auto event = batch.value("app_events").toArray().at(0).toObject();
    EXPECT_EQ(event.value("name").toString(), "no_props");
    EXPECT_EQ(event.value("props").toObject(), QJsonObject());
    EXPECT_GT(event.value("timestamp").toInteger(), 1700000000000);
}

TEST_F(AnalyticsTest, MissingLoginDataDiscardsTheQueue) {
    for (const bool withoutToken : {true, false}) {
        if (withoutToken) {
            host.signedIn.reset();
        } else {
            host.signedIn = signedInUser();
            host.session.clear();
        }
        MixpanelClient client({}, nullptr, fast());
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("lost", {});
        client.sendEvents(5);
        EXPECT_TRUE(logged("[Analytics] missing login data"));
        EXPECT_FALSE(client.hasPendingEvents());
        QTest::qWait(100);
        EXPECT_EQ(completed.count(), 0);
    }
    EXPECT_TRUE(service.recorder().requests().empty());
}

TEST_F(AnalyticsTest, EmptySendDoesNothing) {
    MixpanelClient client({}, nullptr, fast());
    QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
    client.sendEvents(1);
    QTest::qWait(200);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_TRUE(service.recorder().requests().empty());
}

struct Answer {
    int status;
    int attempts;  // requests the batch makes
    const char* line;
};

TEST_F(AnalyticsTest, AnswersDecideTheBatch) {
    const Answer answers[] = {
        {200, 1, "[Analytics] send ok"},
        {429, 1, "[Analytics] rate limiting hit"},
        {202, 1, "[Analytics] request failed: code=202 response={}"},
        {500, 2, "[Analytics] request failed: code=500 response={\"error\": \"scripted\"}"},
    };
    for (const auto& answer : answers) {
        service.recorder().reset();
        lines.clear();
        std::vector<devservice::DevResponse> replies{
            {answer.status, answer.status == 500 ? R"({"error": "scripted"})" : "{}"}};
        service.recorder().script("POST", "/track", replies);
        MixpanelClient client({}, nullptr, fast());
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("answered", {});
        client.sendEvents(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 5000)) << answer.status;
        QTest::qWait(100);
        const auto sent = requestBodies("/track");
        ASSERT_EQ(static_cast<int>(sent.size()), answer.attempts) << answer.status;
        EXPECT_EQ(sent.front(), sent.back()) << "a retry sends identical bytes";
        EXPECT_TRUE(logged(answer.line)) << answer.status;
        EXPECT_EQ(completed.count(), 1) << answer.status;
        if (answer.status == 500) {
            EXPECT_TRUE(loggedStart("[Analytics] request failed[500 - 401]: "));
        }
    }
}

TEST_F(AnalyticsTest, ABatchThatKeepsFailingIsGivenUpAfterSevenAttempts) {
    service.recorder().script("POST", "/track", std::vector<devservice::DevResponse>(7, {503, "busy"}));
    MixpanelClient client({}, nullptr, fast());
    QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
    client.track("doomed", {});
    client.sendEvents(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 10000));
    EXPECT_EQ(requestBodies("/track").size(), 7u);
    EXPECT_TRUE(logged("[Analytics] retry timeout expired, discarding events"));
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(AnalyticsTest, TheDeadlineSendsOneSignal) {
    for (const auto delay : {100ms, 1000ms}) {
        lines.clear();
        devservice::DevResponse slow{200, "1"};
        slow.delay = delay;
        service.recorder().script("POST", "/track", {slow});
        MixpanelClient client({}, nullptr, fast());
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("last", {});
        client.sendEvents(5);  // 500 ms here
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 5000));
        QTest::qWait(700);
        EXPECT_EQ(completed.count(), 1) << delay.count();
        if (delay < 500ms) {
            EXPECT_TRUE(logged("[Analytics] events send completed"));
            EXPECT_FALSE(client.deadlineReached());
        } else {
            EXPECT_TRUE(logged("[Analytics] send deadline reached"));
            EXPECT_TRUE(logged("[Analytics] events send completed after deadline"));
            EXPECT_TRUE(client.deadlineReached());
        }
    }
}

TEST_F(AnalyticsTest, ProfileUpdatesMergeAndWaitForTheRequestInFlight) {
    devservice::DevResponse slow{200, "1"};
    slow.delay = 400ms;
    service.recorder().script("POST", "/engage", {slow});
    MixpanelClient client({}, nullptr, fast());
    client.profileSet({{"Client Language", "en_US"}, {"Client Driver", "nfsdk"}});
    client.profileSet({});
    client.profileSet({{"Client Language", "pt_BR"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestBodies("/engage").size() == 1; }, 5000));
    client.profileSet({{"Client Resolution", "1920x1080"}});  // while the first is in flight
    QTest::qWait(250);
    EXPECT_EQ(requestBodies("/engage").size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestBodies("/engage").size() == 2; }, 5000));
    const auto bodies = requestBodies("/engage");
    const auto first = QJsonDocument::fromJson(QByteArray::fromStdString(bodies[0])).array().at(0).toObject();
    EXPECT_EQ(first.value("$set").toObject(),
              (QJsonObject{{"Client Language", "pt_BR"}, {"Client Driver", "nfsdk"}}));
    EXPECT_EQ(first.value("$token").toString(), "local-analytics-token");
    EXPECT_EQ(first.value("$distinct_id").toString(), "4001");
    EXPECT_EQ(first.value("$session_id").toString(), client.sessionId());
    const auto second =
        QJsonDocument::fromJson(QByteArray::fromStdString(bodies[1])).array().at(0).toObject();
    EXPECT_EQ(second.value("$set").toObject(), (QJsonObject{{"Client Resolution", "1920x1080"}}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logged("[Analytics] Profile-set request completed[200]: success=1"); }, 5000));
}

TEST_F(AnalyticsTest, TheStagingProfileTokenAndAMissingUser) {
    host.staging = true;
    host.signedIn.reset();
    MixpanelClient client({}, nullptr, fast());
    client.profileSet({{"Client Auto Startup", "true"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestBodies("/engage").size() == 1; }, 5000));
    const auto body = QJsonDocument::fromJson(QByteArray::fromStdString(requestBodies("/engage")[0]))
                          .array()
                          .at(0)
                          .toObject();
    EXPECT_EQ(body.value("$token").toString(), "local-analytics-token-staging");
    EXPECT_EQ(body.value("$distinct_id").toString(), "");
}

TEST_F(AnalyticsTest, AProfileServerWithoutAPinnedCertificateIsRefused) {
    auto config = webApiConfig();
    config.analyticsPins = {QByteArray(20, '\x01')};
    setWebApiConfig(config);
    MixpanelClient client({}, nullptr, fast());
    client.profileSet({{"Client Traffic Shaper", "off"}});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return loggedStart("[Analytics] Profile-set request completed"); }, 5000));
    EXPECT_TRUE(logged("[Analytics] invalid certificate"));
    EXPECT_TRUE(logged("[Analytics] Profile-set request completed[0]: success=0"));
    EXPECT_TRUE(requestBodies("/engage").empty());
}

TEST_F(AnalyticsTest, PreLoginEventsCountTheirInsertIds) {
    MixpanelClient::sendPreLoginEvent("ui_load_failed", {{"reason", "qml"}}, 3000ms);
    MixpanelClient::sendPreLoginEvent("ui_load_failed", {}, 3000ms);
    EXPECT_TRUE(logged("[Analytics] pre-login send successful"));
    const auto bodies = service.recorder().sink_bodies("analytics_pre_login");
    ASSERT_EQ(bodies.size(), 2u);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const auto event =
            QJsonDocument::fromJson(QByteArray::fromStdString(bodies[i])).array().at(0).toObject();
        const auto properties = event.value("properties").toObject();
        EXPECT_EQ(event.value("event").toString(), "ui_load_failed");
        EXPECT_EQ(properties.value("$insert_id").toString(),
                  QStringLiteral("%1-%2").arg(i).arg(properties.value("time").toInteger()));
        EXPECT_TRUE(properties.value("distinct_id").toString().startsWith("error-"));
    }
}

TEST_F(AnalyticsTest, APreLoginEventToAnUnpinnedServerFails) {
    auto config = webApiConfig();
    config.analyticsPins.clear();
    setWebApiConfig(config);
    MixpanelClient::sendPreLoginEvent("ui_load_failed", {}, 3000ms);
    EXPECT_TRUE(logged("[Analytics] invalid certificate"));
    EXPECT_TRUE(logged("[Analytics] pre-login send failed"));
    EXPECT_TRUE(service.recorder().sink_bodies("analytics_pre_login").empty());
}

TEST(AnalyticsProperties, AppPropertiesOfNoApplication) {
    AnalyticsProperties properties{{"a", "b"}};
    MixpanelClient::appendAppProperties(properties, nullptr);
    EXPECT_EQ(properties, (AnalyticsProperties{{"a", "b"}}));
}

}  // namespace
