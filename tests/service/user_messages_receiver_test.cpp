/*
 * Feeds message lists to a UserMessagesReceiver and checks the signals, log lines and stored ids
 * that follow, along with the reports posted to the local service. Lists mostly go straight into
 * on_messages_reply; two tests go through fetch_messages instead, to cover the request and its
 * repetition. The fixture fills the host and creates the EventService before a test body builds
 * its receiver. A Recorder then turns the signals into short strings, which the tests compare in
 * order.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "service/event_service.h"
#include "service/user_messages_receiver.h"
#include "service/ws_network_access_manager.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_settings.h"

namespace {

using namespace std::chrono_literals;

// Without an expiration the key is left out altogether, so the receiver sees a message that has no
// expiry rather than a null one.
QJsonObject message(qint64 id, qint64 timestamp, std::optional<qint64> expiration = std::nullopt) {
    QJsonObject object{
        {"id", id}, {"timestamp", timestamp}, {"content", QStringLiteral("message %1").arg(id)}};
    if (expiration) {
        object["expiration_timestamp"] = *expiration;
    }
    return object;
}

QByteArray reply(const QJsonArray& data) {
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

qint64 secondsFromNow(qint64 seconds) {
    return QDateTime::currentSecsSinceEpoch() + seconds;
}

class UserMessagesTest : public WebServiceTest {
protected:
    // The event host is set before the EventService is made. The service gets a raw pointer to the
    // user, which host.signedIn keeps alive; events is declared after host, so it is destroyed
    // first.
    UserMessagesTest() {
        pointEventsHere();
        host.endpoints = {endpoint()};
        host.signedIn = signedInUser();
        host.store = &settings.storage();
        events = std::make_unique<EventService>(host.signedIn.get(), QStringLiteral("s"), QString());
        host.events = events.get();
    }

    // What the three signals said, in order.
    struct Recorder {
        // The lambdas hold a pointer to this Recorder, so it has to stay where it was built for as
        // long as the receiver can emit.
        explicit Recorder(UserMessagesReceiver& receiver) {
            QObject::connect(
                &receiver, &UserMessagesReceiver::messageAdded, &receiver,
                [this](qlonglong id, const QJsonObject&) { said.push_back("added " + std::to_string(id)); });
            QObject::connect(&receiver, &UserMessagesReceiver::messageUpdated, &receiver,
                             [this](qlonglong id, const QJsonObject&) {
                                 said.push_back("updated " + std::to_string(id));
                             });
            QObject::connect(&receiver, &UserMessagesReceiver::messageRemoved, &receiver,
                             [this](qlonglong id) { said.push_back("removed " + std::to_string(id)); });
        }
        // Hands over what was said and leaves the list empty, so that each comparison covers only
        // the signals since the one before.
        std::vector<std::string> take() { return std::exchange(said, {}); }
        std::vector<std::string> said;
    };
    // Picks the requests whose target equals the path exactly and parses their bodies; a body that
    // is no JSON object comes back as an empty object.
    std::vector<QJsonObject> reports(const char* path) const {
        std::vector<QJsonObject> result;
        for (const auto& request : service.recorder().requests()) {
            if (request.target == path) {
                result.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
            }
        }
        return result;
    }
    TestServiceHost host;
    testing_support::TempSettings settings;
    std::unique_ptr<EventService> events;
};

struct Step {
    const char* name;
    QJsonArray data;
    std::vector<std::string> said;
};

TEST_F(UserMessagesTest, RepliesAddUpdateAndRemoveMessages) {
    UserMessagesReceiver receiver;
    Recorder recorder(receiver);
    const auto later = secondsFromNow(3600);
    // The steps build on each other: each expectation is the difference from the list the receiver
    // already holds. In the third, 4 is new, 1 moves from timestamp 10 to 11, 2 expires 60 seconds
    // later and 3 is absent. Additions and updates come in the order of the reply, removals after
    // them. In the fifth, the first message 1 equals the held one and the repeat with timestamp 99
    // is ignored, so nothing is said.
    const Step steps[] = {
        {"first list",
         {message(1, 10), message(2, 20, later), message(3, 30)},
         {"added 1", "added 2", "added 3"}},
        {"unchanged", {message(1, 10), message(2, 20, later), message(3, 30)}, {}},
        {"a new timestamp, a new expiry, one gone, one new",
         {message(4, 40), message(1, 11), message(2, 20, later + 60)},
         {"added 4", "updated 1", "updated 2", "removed 3"}},
        {"expired at reply time",
         {message(1, 11), message(2, 20, secondsFromNow(-5)), message(4, 40)},
         {"removed 2"}},
        {"invalid elements and a repeated id",
         {QJsonObject{{"id", -3}, {"timestamp", 1}}, QJsonObject{{"id", 9}}, 17, message(1, 11),
          message(1, 99), message(4, 40)},
         {}},
        {"an empty list", {}, {"removed 1", "removed 4"}},
    };
    for (const auto& step : steps) {
        // Receiver and recorder share a thread, so the slots run inside this call and take() needs
        // no event loop.
        receiver.on_messages_reply(reply(step.data));
        EXPECT_EQ(recorder.take(), step.said) << step.name;
    }
    // QJsonObject keeps its keys sorted, so the logged text starts with the id as long as the
    // element has no content key.
    EXPECT_TRUE(loggedStart("[UserMessage] Invalid message: {\"id\":-3"));
    EXPECT_TRUE(loggedStart("[UserMessage] Ignore expired message: "));
    // Neither text that is no JSON nor a data value that is no array may produce a report: the
    // count of six below is one for each step.
    receiver.on_messages_reply("not json");
    receiver.on_messages_reply(R"({"data": {}})");
    EXPECT_TRUE(loggedStart("[UserMessage] Invalid reply"));
    EXPECT_TRUE(loggedStart("[UserMessage] Invalid reply format"));
    // Each valid reply was reported as received, the empty one with no items.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports("/v1/user_messages_received").size() == 6; }, 5000));
    const auto received = reports("/v1/user_messages_received");
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const auto& report) { return report.value("items").toArray().isEmpty(); }),
              1);
    EXPECT_EQ(received[0].value("session").toObject(), (QJsonObject{{"auth_token", peer.token}}));
}

TEST_F(UserMessagesTest, MessagesExpireOnTheirOwnTimeWithinTheTimerBound) {
    UserMessagesReceiver receiver;
    Recorder recorder(receiver);
    const auto now = QDateTime::currentSecsSinceEpoch();
    // The two far expirations lie on either side of the largest int of milliseconds, 2,147,483,647
    // or about 24.8 days. Message 3 at 24 days needs 2,073,600,000 ms and gets a timer; message 2
    // at 30 days needs 2,592,000,000 ms and gets none, yet is still added.
    receiver.on_messages_reply(reply(
        {message(1, 1, now + 1), message(2, 2, now + 30 * 24 * 3600), message(3, 3, now + 24 * 24 * 3600)}));
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"added 1", "added 2", "added 3"}));
    EXPECT_TRUE(
        loggedStart("[UserMessage] Not setting an expiration timer for message #2, interval too large"));
    EXPECT_FALSE(loggedStart("[UserMessage] Not setting an expiration timer for message #3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.said.empty(); }, 3000));
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"removed 1"}));
    // An expired message's timer goes with a deferred deletion (it fired the removal), which the
    // event loop runs once control is back at the level that asked for it: wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return receiver.findChildren<QTimer*>().size() == 2; }, 3000))
        << receiver.findChildren<QTimer*>().size() << " timers";  // the poll timer and message 3's
}

TEST_F(UserMessagesTest, NumbersPastTheIntegerRangeAreNoTimes) {
    UserMessagesReceiver receiver;
    Recorder recorder(receiver);
    // 1.7e37 is far outside qint64, and 0x1p63 is exactly one more than its largest value. 1e18
    // does fit as seconds, but the same time in milliseconds, 1e21, would not, so message 2 tests
    // the arithmetic after the conversion.
    receiver.on_messages_reply(
        reply({QJsonObject{{"id", 1}, {"timestamp", 1.7e37}},
               QJsonObject{{"id", 2}, {"timestamp", 2}, {"expiration_timestamp", 1e18}},
               QJsonObject{{"id", 3}, {"timestamp", 3}, {"expiration_timestamp", 1.7e37}},
               QJsonObject{{"id", 4}, {"timestamp", 0x1p63}}}));
    // 1 and 4 have no time; 2 expires too late for a timer; 3's expiration is no number, so none.
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"added 2", "added 3"}));
    EXPECT_TRUE(loggedStart("[UserMessage] Invalid message: {\"id\":1"));
    EXPECT_TRUE(loggedStart("[UserMessage] Invalid message: {\"id\":4"));
    EXPECT_TRUE(
        loggedStart("[UserMessage] Not setting an expiration timer for message #2, interval too large"));
    // A far expiration that wrapped round to a negative time would look expired, and this line
    // would catch it.
    EXPECT_FALSE(loggedStart("[UserMessage] Ignore expired message: "));
}

TEST_F(UserMessagesTest, ThreeShownMessagesMakeOnePost) {
    // The 200 ms are the time in which shown messages gather into one post; the five minutes
    // before them keep polling out of the test.
    UserMessagesReceiver receiver(nullptr, {300000ms, 200ms});
    receiver.on_messages_reply(reply({message(1, 10), message(2, 20), message(3, 30)}));
    receiver.mark_shown(1);
    receiver.mark_shown(2);
    receiver.mark_shown(3);
    receiver.mark_shown(42);  // not held
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports("/v1/user_messages_shown").empty(); }, 5000));
    // Longer than the 200 ms of gathering, so a second post would have arrived before the requests
    // are counted.
    QTest::qWait(300);
    const auto shown = reports("/v1/user_messages_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value("items").toArray().size(), 3);
}

TEST_F(UserMessagesTest, DismissedIdsAreRememberedAcrossSignIns) {
    {
        // The inner scope destroys this receiver, so the next one can know of the dismissal only
        // from the stored setting.
        UserMessagesReceiver receiver;
        receiver.on_messages_reply(reply({message(1, 10), message(2, 20)}));
        receiver.markSeen(2);
        receiver.markSeen(7);  // not held: kept in memory only
        EXPECT_EQ(settings->state.seen_user_message_ids.read().toString(), "[2]");
    }
    UserMessagesReceiver next;
    Recorder recorder(next);
    next.on_messages_reply(reply({message(1, 10), message(2, 20)}));
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"added 1"}));
    // A dismissal holds for the message as it was. Timestamp 21 instead of 20 brings it back, and
    // as an update, since this receiver already held message 2 without announcing it.
    next.on_messages_reply(reply({message(1, 10), message(2, 21)}));
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"updated 2"}));
}

TEST_F(UserMessagesTest, TheListComesFromTheLocalServiceAndPollsAgain) {
    UserMessagesReceiver receiver(nullptr, {300ms, 10000ms});
    Recorder recorder(receiver);
    receiver.fetch_messages();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.said.empty(); }, 5000));
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"added 1", "added 2"}));
    EXPECT_TRUE(loggedStart("[UserMessage] Ignore expired message: {"));
    // The second report can only follow a second list, so it shows that the receiver polled again
    // after 300 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports("/v1/user_messages_received").size() == 2; }, 5000));
    const auto request = service.recorder().requests().front();
    // A copy, because replace changes the string in place. A code such as pt_BR becomes pt-BR in
    // the address.
    auto tag = defaultLanguage().code;
    EXPECT_EQ(request.target, "/v1/user_messages/" + tag.replace(QChar('_'), QChar('-')).toStdString());
}

TEST_F(UserMessagesTest, WithoutEndpointsItTriesAgainLater) {
    host.endpoints.clear();
    UserMessagesReceiver receiver(nullptr, {100ms, 10000ms});
    receiver.fetch_messages();
    EXPECT_TRUE(loggedStart("[UserMessage] Cannot fetch messages: WS Endpoints not defined"));
    // The retry finds the endpoints still missing and logs the same line again, so a count of two
    // means exactly one retry has run.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::count_if(lines.begin(), lines.end(), [](const auto& line) {
                       return line.rfind("[UserMessage] Cannot fetch messages", 0) == 0;
                   }) == 2;
        },
        3000));
}

}  // namespace
