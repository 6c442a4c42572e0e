#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include "relay/client_base.h"
#include "relay/hardware_fingerprint.h"
#include "relay/start_time_callbacks.h"
#include "relay/startup_options_builder.h"
#include "tests/relay/login_test_access.h"
#include "tests/relay/login_test_host.h"
#include "tests/support/log_lines.h"

namespace {

class ProgressPoll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.startSession());
        controller = std::make_unique<LoginController>();
    }
    void TearDown() override { LoginControllerTestAccess::stopProgressUpdater(*controller); }

    void report(const std::string& text, int percent) {
        const auto client = host.clientBase();
        (void)client->run_and_wait([&] { client->get_api()->start_progress.set(text, percent); });
    }

    TestLoginHost host;
    std::unique_ptr<LoginController> controller;
};

TEST_F(ProgressPoll, ShowsTheLibraryProgressUpTo79AndNever100) {
    QSignalSpy progress(controller.get(), &LoginController::loginProgressChanged);
    QSignalSpy status(controller.get(), &LoginController::loginStatusChanged);
    report("Checking credentials", 45);
    LoginControllerTestAccess::restartProgressUpdater(*controller);
    EXPECT_TRUE(controller->isLoginInProgress());
    ASSERT_TRUE(progress.wait(5000));
    EXPECT_EQ(controller->loginProgress(), 45);
    EXPECT_EQ(controller->loginStatus(), QStringLiteral("Checking credentials"));

    // The same reading read again emits nothing.
    status.wait(400);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(progress.count(), 1);

    report("Loading servers", 85);
    ASSERT_TRUE(progress.wait(5000));
    EXPECT_EQ(controller->loginProgress(), 79);

    report("Done", 100);
    progress.wait(400);
    EXPECT_EQ(controller->loginProgress(), 79);
    EXPECT_EQ(controller->loginStatus(), QStringLiteral("Loading servers"));
}

TEST_F(ProgressPoll, EmptyTextKeepsTheStatusAndLogoutCancelsTheReads) {
    QSignalSpy progress(controller.get(), &LoginController::loginProgressChanged);
    report("", 20);
    LoginControllerTestAccess::restartProgressUpdater(*controller);
    ASSERT_TRUE(progress.wait(5000));
    EXPECT_TRUE(controller->loginStatus().isEmpty());

    controller->onLogout();
    report("After logout", 30);
    progress.wait(400);
    EXPECT_EQ(controller->loginProgress(), 20);
}

TEST(SessionStage, LoadingStagesSetProgressAndText) {
    LoginController controller;
    QSignalSpy progress(&controller, &LoginController::loginProgressChanged);
    controller.onSessionStage(LoginController::SessionStage::other);
    EXPECT_EQ(progress.count(), 0);
    controller.onSessionStage(LoginController::SessionStage::loadingApps);
    controller.onSessionStage(LoginController::SessionStage::loadingApps);
    EXPECT_EQ(progress.count(), 1);
    EXPECT_EQ(controller.loginStatus(), QStringLiteral("Loading apps"));
    controller.onSessionStage(LoginController::SessionStage::waitingRemoteConfig);
    EXPECT_EQ(controller.loginProgress(), 90);
    EXPECT_EQ(controller.loginStatus(), QStringLiteral("Loading configuration"));
}

TEST(StartupOptions, CommandLineListsAndFixedTexts) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    TestLoginHost host;
    host.cli.bsToUse = "12,,x,12,7";
    host.cli.addServerGitBranch = "feature-a,";
    host.beginAccount(QStringLiteral("a@b.test"), std::string(64, 'F'));
    const auto options = make_startup_options(host, true, "captcha");
    Log::resetForTesting();

    EXPECT_EQ(options->login, "a@b.test");
    EXPECT_EQ(options->hardware_fingerprint, std::string(64, 'F'));
    EXPECT_EQ(options->restricted_bridge_ids, (std::set<std::uint32_t>{7, 12}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bad restricted bridge ID: x"), 1);
    ASSERT_TRUE(options->server_branch_mode.has_value());
    EXPECT_EQ(*options->server_branch_mode, libmorvane::ServerBranchMode::add);
    EXPECT_EQ(options->server_branches, (std::set<std::string>{"feature-a", ""}));
    EXPECT_EQ(options->user_agent, "desktop-client/5.20.1");
    EXPECT_EQ(options->client_version, "5.20.1");
    EXPECT_TRUE(options->mobile_isp);
    EXPECT_EQ(options->recaptcha_token, "captcha");
    EXPECT_EQ(options->login_method.index(), 0u);
}

TEST(StartupOptions, BothBranchOptionsSetNeither) {
    TestLoginHost host;
    host.cli.useServerGitBranch = "a";
    host.cli.addServerGitBranch = "b";
    const auto options = make_startup_options(host, false, {});
    EXPECT_FALSE(options->server_branch_mode.has_value());
    EXPECT_TRUE(options->server_branches.empty());
    EXPECT_TRUE(options->login.empty());
}

TEST(HardwareFingerprint, IsStableUpperCaseSha256Hex) {
    const std::string first = computeHardwareFingerprint();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(QString::fromStdString(first)).hasMatch())
        << first;
    EXPECT_EQ(computeHardwareFingerprint(), first);
}

}  // namespace

TEST(StartTimeCallbacks, RemotePingsReplaceTheListsOfKnownDatacenters) {
    TestLoginHost host;
    auto table = std::make_shared<Datacenters>();
    for (std::uint32_t id : {7u, 8u}) {
        auto datacenter = std::make_shared<Datacenter>();
        datacenter->id = id;
        datacenter->remote_pings = {libmorvane::make_remote_ping(1, 99)};
        (*table)[id] = datacenter;
    }
    host.setDatacenterTable(table);

    libmorvane::StartupOptions options;
    installStartTimeCallbacks(options);
    ASSERT_TRUE(options.callbacks.on_remote_pings_received);
    auto pings = std::make_shared<libmorvane::RemotePings>();
    {
        auto guard = pings->write();
        guard.table()[7] = {libmorvane::make_remote_ping(3, 12), libmorvane::make_remote_ping(4, 30)};
        guard.table()[99] = {libmorvane::make_remote_ping(5, 1)};  // unknown: skipped
    }
    options.callbacks.on_remote_pings_received(pings);

    EXPECT_EQ(table->at(7)->remote_pings, (std::vector<std::uint64_t>{libmorvane::make_remote_ping(3, 12),
                                                                      libmorvane::make_remote_ping(4, 30)}));
    EXPECT_EQ(table->at(8)->remote_pings, (std::vector<std::uint64_t>{libmorvane::make_remote_ping(1, 99)}));

    // Reading while the library holds the table for writing reaches the library as its error.
    auto writing = pings->write();
    EXPECT_THROW(options.callbacks.on_remote_pings_received(pings), std::logic_error);
}
