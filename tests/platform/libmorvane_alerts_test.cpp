#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "platform/libmorvane/c_api.h"
#include "tests/platform/libmorvane_harness.h"

namespace {

namespace login = libmorvane::login;

// What the library's session callbacks received; they run on its thread.
struct SessionNotices {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::int64_t, std::string>> alerts;
    int authentication_expired = 0;
    int password_expired = 0;

    template <class Predicate>
    bool waitFor(Predicate predicate) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), predicate);
    }
};

SessionNotices notices;

class Alerts : public ::testing::Test {
protected:
    void SetUp() override {
        {
            std::lock_guard lock(notices.mutex);
            notices.alerts.clear();
            notices.authentication_expired = notices.password_expired = 0;
        }
        morvane_webservice_on_alert_received = [](std::int64_t timestamp, const char* script,
                                                  std::size_t length) {
            std::lock_guard lock(notices.mutex);
            notices.alerts.emplace_back(timestamp, std::string(script, length));
            notices.changed.notify_all();
        };
        morvane_webservice_on_authentication_expired = [] {
            std::lock_guard lock(notices.mutex);
            ++notices.authentication_expired;
            notices.changed.notify_all();
        };
        morvane_webservice_on_password_expired = [] {
            std::lock_guard lock(notices.mutex);
            ++notices.password_expired;
            notices.changed.notify_all();
        };
    }

    void TearDown() override {
        morvane_webservice_on_alert_received = nullptr;
        morvane_webservice_on_authentication_expired = nullptr;
        morvane_webservice_on_password_expired = nullptr;
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }

    void signIn() {
        const auto& data = local.service().data();
        const auto error = client.start(
            testing_support::signInOptions(data.demo_email, login::Password{data.demo_password}));
        ASSERT_FALSE(error.failed()) << error.message();
    }

    std::size_t alertLooks() {
        std::size_t looks = 0;
        for (const auto& request : local.service().recorder().requests()) {
            looks += request.target.rfind("/v1/alerts?", 0) == 0;
        }
        return looks;
    }

    testing_support::LibraryWithLocalService local{std::filesystem::path{}, std::chrono::milliseconds(20)};
    testing_support::ApiOnThread client;
};

TEST_F(Alerts, EachAlertArrivesOnce) {
    const std::string first = "(function () { alert.content = 'First'; })";
    local.service().alerts().add({1735689600, first});
    signIn();
    ASSERT_TRUE(notices.waitFor([] { return notices.alerts.size() == 1; }));
    EXPECT_EQ(notices.alerts[0].first, 1735689600);
    EXPECT_EQ(notices.alerts[0].second, first);

    local.service().alerts().add({1735689660, "(function () { alert.content = 'Hi'; })"});
    ASSERT_TRUE(notices.waitFor([] { return notices.alerts.size() == 2; }));
    EXPECT_EQ(notices.alerts[1].second, "(function () { alert.content = 'Hi'; })");

    const auto looks = alertLooks();
    ASSERT_TRUE(testing_support::waitUntil([&] { return alertLooks() >= looks + 3; }));
    std::lock_guard lock(notices.mutex);
    EXPECT_EQ(notices.alerts.size(), 2u) << "later looks deliver nothing again";
}

TEST_F(Alerts, SeenTimeReachesTheService) {
    signIn();
    ASSERT_FALSE(morvane_webservice_mark_alert_as_read(client.api().get(), 1735689600).failed());
    EXPECT_TRUE(morvane_webservice_mark_alert_as_read(nullptr, 0).failed());
    const auto reported = [&] {
        for (const auto& request : local.service().recorder().requests()) {
            if (request.target == "/v1/alerts/read") {
                return request.body == R"({"last_alert_time":1735689600})";
            }
        }
        return false;
    };
    EXPECT_TRUE(testing_support::waitUntil(reported));
}

TEST_F(Alerts, EndedSessionIsReported) {
    signIn();
    local.service().sign_in_desk().expire_tokens();
    ASSERT_TRUE(notices.waitFor([] { return notices.authentication_expired == 1; }));
    EXPECT_EQ(notices.password_expired, 0);
}

TEST_F(Alerts, ExpiredPasswordIsReported) {
    signIn();
    ASSERT_TRUE(local.service().sign_in_desk().expire_password(local.service().data().demo_email));
    ASSERT_TRUE(notices.waitFor([] { return notices.password_expired == 1; }));
    EXPECT_EQ(notices.authentication_expired, 0);
}

}  // namespace
