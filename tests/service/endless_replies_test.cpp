#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>
#include <memory>
#include <optional>

#include "core/reply_limit.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/user_messages_receiver.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/endless_tls_peer.h"
#include "tests/support/held_port.h"

// The web-service features' requests that bypass the web-API manager, each against a peer that
// streams its answer without end: the request ends near its limit and goes on as it does when
// the connection is refused.
namespace {

using namespace std::chrono_literals;

enum class Peer { Endless, Refused };

class EndlessReplies : public WebServiceTest, public ::testing::WithParamInterface<Peer> {
protected:
    EndlessReplies() {
        if (GetParam() == Peer::Endless) {
            endless = testing_support::endlessTlsPeer();
            port = endless->port();
        } else {
            refused.emplace();
            port = refused->port();
        }
        auto config = webApiConfig();
        config.analyticsHost = hostPort();
        config.analyticsPreLoginUrl = QStringLiteral("https://%1/track_pre_login").arg(hostPort());
        config.analyticsProfileUrl = QStringLiteral("https://%1/engage").arg(hostPort());
        config.eventHost = hostPort();
        setWebApiConfig(config);
        host.signedIn = signedInUser();
        host.session = QStringLiteral("session-3");
    }

    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // The limit was struck and logged for the tag, and the peer stopped near it; nothing for a refused peer.
    void expectCutOff(const char* tag, int connections = 1) {
        if (!endless) {
            return;
        }
        EXPECT_EQ(testing_support::stoppedReadingNear(*endless, reply_limit::receipt, connections), "");
        EXPECT_TRUE(logged(std::string("[") + tag + "] Reply larger than " +
                           std::to_string(reply_limit::receipt) + " bytes: body limit exceeded"));
    }

    std::unique_ptr<testing_support::EndlessHttpPeer> endless;
    std::optional<testing_support::HeldPort> refused;
    quint16 port = 0;
    TestServiceHost host;
};

TEST_P(EndlessReplies, AnAnalyticsBatchIsRetriedThenGivenUp) {
    MixpanelTimings timings;
    timings.firstRetry = 20ms;
    timings.retryLimit = 20ms * 64;
    MixpanelClient client({}, nullptr, timings);
    client.track("endless", {});
    client.sendEvents(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.hasPendingEvents(); }, 60000));
    // Seven attempts, 20 ms to 1280 ms apart, as for a refused connection, and never a success.
    EXPECT_TRUE(logged("[Analytics] retry timeout expired, discarding events"));
    EXPECT_FALSE(logged("[Analytics] send ok"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.rfind("[Analytics] retry send in", 0) == 0; }),
              6);
    expectCutOff("Analytics", 7);
    if (endless) {
        EXPECT_TRUE(loggedStart("[Analytics] request failed[200 - 299]: body limit exceeded"));
    }
}

TEST_P(EndlessReplies, AProfileUpdateFails) {
    MixpanelTimings timings;
    timings.profileDelay = 10ms;
    MixpanelClient client({}, nullptr, timings);
    client.profileSet({{"Client Language", "en_US"}});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return loggedStart("[Analytics] Profile-set request completed"); }, 30000));
    EXPECT_TRUE(logged(endless ? "[Analytics] Profile-set request completed[200]: success=0"
                               : "[Analytics] Profile-set request completed[0]: success=0"));
    expectCutOff("Analytics");
}

TEST_P(EndlessReplies, APreLoginEventFailsBeforeItsLimit) {
    QElapsedTimer timer;
    timer.start();
    MixpanelClient::sendPreLoginEvent("ui_load_failed", {}, 60s);
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_TRUE(logged("[Analytics] pre-login send failed"));
    expectCutOff("Analytics");
}

TEST_P(EndlessReplies, AnEventFailsToBeSent) {
    EventService events(host.signedIn.get(), QStringLiteral("s"), QString());
    events.sendError(QStringLiteral("scripted"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loggedStart("[EventService] Cannot send request: "); }, 30000));
    EXPECT_TRUE(logged(endless ? "[EventService] Cannot send request: body limit exceeded"
                               : "[EventService] Cannot send request: Connection refused"));
    expectCutOff("EventService");
}

TEST_P(EndlessReplies, AMessageReceiptIsDropped) {
    EventService events(host.signedIn.get(), QStringLiteral("s"), QString());
    host.events = &events;
    UserMessagesReceiver receiver;
    receiver.on_messages_reply(
        QJsonDocument(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 1}, {"timestamp", 10}}}}})
            .toJson(QJsonDocument::Compact));
    if (endless) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return endless->connections() == 1; }, 30000));
    }
    expectCutOff("UserMessage");
}

INSTANTIATE_TEST_SUITE_P(Peers, EndlessReplies, ::testing::Values(Peer::Endless, Peer::Refused),
                         [](const auto& info) {
                             return info.param == Peer::Endless ? "endless" : "refused";
                         });

}  // namespace
