#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include "core/host_install.h"
#include "latency/measurement_host.h"
#include "latency/user_ping_report.h"
#include "service/event_service.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/log_lines.h"

namespace {

class EventServiceTest : public WebServiceTest {
protected:
    EventServiceTest() { pointEventsHere(); }
    std::vector<std::string> events(std::size_t count) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return service.recorder().sink_bodies("events").size() >= count; }, 5000));
        QTest::qWait(50);  // the replies come back and are handled
        return service.recorder().sink_bodies("events");
    }
};

TEST_F(EventServiceTest, AnErrorEventCarriesTheSessionEnvelope) {
    const auto user = signedInUser();
    EventService events(user.get(), QStringLiteral("session-7"), {});
    events.sendError(QStringLiteral("Proxy stopped"));
    const auto bodies = this->events(1);
    ASSERT_EQ(bodies.size(), 1u);
    const QJsonObject expected{{"message", "Proxy stopped"},
                               {"session", QJsonObject{{"user_id", 4001},
                                                       {"authentication_token", peer.token},
                                                       {"authentication_session_id", "session-7"}}}};
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(bodies[0])).object(), expected);
    EXPECT_EQ(bodies[0].find(": "), std::string::npos) << "compact form";
    const auto request = service.recorder().sink_requests("events").at(0);
    EXPECT_EQ(request.target, "/event.v1.EventService/Error");
    EXPECT_EQ(request.headers.at("accept"), "application/json");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    EXPECT_FALSE(logged("[EventService] Account is not defined"));
}

TEST_F(EventServiceTest, WithoutAUserTheSessionIsEmpty) {
    EventService events(nullptr, QStringLiteral("session-7"), {});
    EXPECT_TRUE(logged("[EventService] Account is not defined"));
    events.sendError(QString());
    const auto bodies = this->events(1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], R"({"message":"","session":{}})");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[EventService] Account is not defined"), 1);
}

TEST_F(EventServiceTest, TheHostOptionReplacesTheConfiguredHost) {
    setWebApiConfig({});  // the configured host is no longer this service
    const auto option = QStringLiteral("localhost:%1").arg(service.port());
    EventService events(nullptr, {}, option);
    EXPECT_EQ(events.host(), option);
    EXPECT_TRUE(logged("[EventService] Use address from CLI: " + option.toStdString()));
    events.sendError(QStringLiteral("via option"));
    EXPECT_EQ(this->events(1).size(), 1u);
    EXPECT_EQ(service.recorder().requests().at(0).headers.at("host"), option.toStdString());
}

TEST_F(EventServiceTest, AFailedPostIsLoggedWithTheServiceAnswerAndNotRepeated) {
    service.recorder().script("POST", "/event.v1.EventService/Error", {{500, R"({"error":"sink full"})"}});
    EventService events(nullptr, {}, {});
    events.sendError(QStringLiteral("lost"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logged(R"([EventService] HTTP content: {"error":"sink full"})"); }, 5000));
    const auto failure = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[EventService] Cannot send request: ", 0) == 0;
    });
    EXPECT_NE(failure, lines.end());
    QTest::qWait(200);
    EXPECT_EQ(service.recorder().requests().size(), 1u);
}

TEST_F(EventServiceTest, EventsSentTogetherUseManagersOfTheirOwn) {
    EventService events(nullptr, {}, {});
    events.sendError(QStringLiteral("first"));
    events.sendError(QStringLiteral("second"));
    EXPECT_EQ(events.findChildren<QNetworkAccessManager*>().size(), 2);
    EXPECT_EQ(this->events(2).size(), 2u);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return events.findChildren<QNetworkAccessManager*>().isEmpty(); }, 5000));
    const auto received = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[EventService] Received HTTP 200: Content-Type=application/json, Content-Length=",
                          0) == 0;
    });
    EXPECT_EQ(received, 2);
}

// The measurements' host, handing the real event service to the ping report.
class ReportHost : public MeasurementHost {
public:
    explicit ReportHost(EventPoster* events) : events_(events) {}
    std::shared_ptr<LibraryMapAccess> libraryAccess() override { return nullptr; }
    PingRuleMonitor* pingRuleMonitor() override { return nullptr; }
    QVariant optimizationAccuracy() override { return 100; }
    EventPoster* eventService() override { return events_; }
    QObject* reportOwner() override { return &owner; }
    QObject owner;

private:
    EventPoster* events_;
    HostInstall<measurementHost, setMeasurementHost> install_{*this};
};

TEST_F(EventServiceTest, TheUserPingReportReachesTheEventSink) {
    const auto user = signedInUser();
    EventService events(user.get(), QStringLiteral("session-9"), {});
    ReportHost host(&events);
    auto* report = new UserPingReport(&host.owner);
    report->addPing(3, 2, 4, 17);
    report->finalize_and_send(&events);
    const auto bodies = this->events(1);
    ASSERT_EQ(bodies.size(), 1u);
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(bodies[0])).object();
    EXPECT_EQ(document.value("session").toObject().value("authentication_session_id").toString(),
              "session-9");
    EXPECT_EQ(document.value("items").toArray().size(), 1);
    EXPECT_EQ(service.recorder().requests().at(0).target, "/event.v1.EventService/UserPingsReport");
}

}  // namespace
