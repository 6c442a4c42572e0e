#include <gtest/gtest.h>

#include <QTest>

#include "platform/libmorvane/c_api.h"
#include "service/alerts_receiver.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/service/service_test_host.h"
#include "tests/support/log_lines.h"

namespace {

class AlertsTest : public ::testing::Test {
protected:
    AlertsTest() {
        captureLogLines(lines);
        host.signedIn = std::make_shared<ServiceUser>();
        host.signedIn->email = QStringLiteral("player@morvane.test");
        host.signedIn->userId = 12;
        host.signedIn->location.countryCode = QStringLiteral("DE");
    }
    ~AlertsTest() override { Log::resetForTesting(); }

    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    const std::string* loggedStart(const std::string& start) const {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const auto& line) { return line.rfind(start, 0) == 0; });
        return found != lines.end() ? &*found : nullptr;
    }

    std::vector<std::string> lines;
    TestServiceHost host;
};

struct ScriptCase {
    const char* name;
    const char* script;
    const char* title;  // null: nothing shown
    const char* content;
    const char* error;  // the start of the logged error, or null
};

TEST_F(AlertsTest, ConditionScripts) {
    const ScriptCase cases[] = {
        {"a function that sets the content", "(function () { alert.content = 'Hi'; })", "", "Hi", nullptr},
        {"content at top level, a number at the end", "alert.content = 'Top'; 42", "", "Top", nullptr},
        {"title and content from the user",
         "(function () { if (user.country_code === 'DE' && user.id === 12) { alert.title = "
         "user.client_language;"
         " alert.content = user.email + ' ' + user.has_isp_contract; } })",
         "en", "player@morvane.test false", nullptr},
        {"content null", "(function () { alert.content = null; })", "", "null", nullptr},
        {"no content", "(function () { alert.title = 'Only a title'; })", nullptr, nullptr, nullptr},
        {"the user does not match", "(function () { if (user.country_code === 'VN') alert.content = 'x'; })",
         nullptr, nullptr, nullptr},
        {"a bare engine", "(function () { alert.content = typeof Qt + '/' + typeof console; })", "",
         "undefined/undefined", nullptr},
        {"a syntax error on line 2", "(function () {\n alert.content = ; })", nullptr, nullptr,
         "Cannot evaluate alert: Line 2: SyntaxError"},
        {"a call that throws", "(function () { throw new Error('boom'); })", nullptr, nullptr,
         "Cannot evaluate alert: Bad call result: Error: boom"},
    };
    AlertsReceiver receiver(nullptr);
    std::int64_t timestamp = 1735689600;
    for (const auto& given : cases) {
        host.toasts.clear();
        lines.clear();
        receiver.process_alert(QString::fromUtf8(given.script), ++timestamp);
        if (given.title != nullptr) {
            ASSERT_EQ(host.toasts.size(), 1u) << given.name;
            EXPECT_EQ(host.toasts[0].title, given.title) << given.name;
            EXPECT_EQ(host.toasts[0].message, given.content) << given.name;
            EXPECT_EQ(host.toasts[0].severity, "info") << given.name;
        } else {
            EXPECT_TRUE(host.toasts.empty()) << given.name;
        }
        if (given.error != nullptr) {
            const auto* line = loggedStart(given.error);
            ASSERT_NE(line, nullptr) << given.name;
            if (std::string(given.error).find("Line") != std::string::npos) {
                EXPECT_EQ(line->back(), ')') << *line;
            }
        }
    }
}

TEST_F(AlertsTest, AnEndlessScriptIsInterruptedAndTheNextAlertStillShows) {
    AlertsReceiver receiver(nullptr);
    receiver.process_alert("(function () { for (;;) {} })", 100);
    EXPECT_TRUE(host.toasts.empty());
    EXPECT_NE(loggedStart("Cannot evaluate alert: "), nullptr);
    receiver.process_alert("(function () { alert.content = 'After'; })", 101);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].message, "After");
}

TEST_F(AlertsTest, OnlyNewerAlertsAreAccepted) {
    AlertsReceiver receiver(nullptr);
    receiver.process_alert("(function () { })", 200);  // shows nothing, still accepted
    receiver.process_alert("(function () { alert.content = 'same time'; })", 200);
    receiver.process_alert("(function () { throw 1; })", 300);  // fails, still accepted
    receiver.process_alert("(function () { alert.content = 'older'; })", 250);
    receiver.process_alert("", 400);  // ignored without a trace
    receiver.process_alert("(function () { alert.content = 'newer'; })", 301);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].message, "newer");
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const auto& line) { return line.rfind("Ignore alert due to timestamp: (", 0) == 0; }),
              2);
}

TEST_F(AlertsTest, WithoutAUserNothingIsShown) {
    host.signedIn.reset();
    AlertsReceiver receiver(nullptr);
    receiver.process_alert("(function () { alert.content = 'x'; })", 500);
    EXPECT_TRUE(host.toasts.empty());
    EXPECT_EQ(loggedStart("Cannot evaluate alert"), nullptr);
}

// Through the relay library: the service pushes alerts, the receiver holds them until
// the main screen shows, marks them read and shows them; across a logout they wait.
class AlertsThroughTheLibrary : public AlertsTest {
protected:
    AlertsThroughTheLibrary() {
        morvane_webservice_on_alert_received = &AlertsReceiver::on_alert_received;
        const auto& data = local.service().data();
        const auto error = client.start(
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
        EXPECT_FALSE(error.failed()) << error.message();
    }
    ~AlertsThroughTheLibrary() override {
        morvane_webservice_on_alert_received = nullptr;
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }
    std::vector<std::string> readBodies() {
        std::vector<std::string> bodies;
        for (const auto& request : local.service().recorder().requests()) {
            if (request.target == "/v1/alerts/read") {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }
    static std::string showing(const char* text) {
        return std::string("(function () { alert.content = '") + text + "'; })";
    }

    testing_support::LibraryWithLocalService local{std::filesystem::path{}, std::chrono::milliseconds(20)};
    testing_support::ApiOnThread client;
};

TEST_F(AlertsThroughTheLibrary, AlertsWaitForTheMainScreenAndAcrossALogout) {
    auto receiver = std::make_unique<AlertsReceiver>(client.api());
    local.service().alerts().add({1735690000, showing("second")});
    local.service().alerts().add({1735690100, showing("third")});
    // Both wait for the main screen.
    QTest::qWait(300);
    EXPECT_TRUE(host.toasts.empty());
    receiver->on_main_screen_shown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !readBodies().empty(); }, 5000));
    EXPECT_EQ(readBodies().front(), R"({"last_alert_time":0})");
    ASSERT_EQ(host.toasts.size(), 2u);
    const auto shown = host.toasts.size();
    EXPECT_EQ(host.toasts[shown - 2].message, "second");
    EXPECT_EQ(host.toasts[shown - 1].message, "third");

    local.service().alerts().add({1735690200, showing("live")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.toasts.size() == shown + 1; }, 5000));
    receiver->on_main_screen_shown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readBodies().size() == 2; }, 5000));
    EXPECT_EQ(readBodies().back(), R"({"last_alert_time":1735690200})");

    receiver.reset();  // logout
    local.service().alerts().add({1735690300, showing("after logout")});
    QTest::qWait(300);
    EXPECT_EQ(host.toasts.size(), shown + 1);
    AlertsReceiver next(client.api());  // the next sign-in
    next.on_main_screen_shown();
    ASSERT_EQ(host.toasts.size(), shown + 2);
    EXPECT_EQ(host.toasts.back().message, "after logout");
}

}  // namespace
