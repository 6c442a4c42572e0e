#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <QTemporaryDir>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "tests/support/log_lines.h"

#include "core/log.h"
#include "relay/login_controller.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/relay/login_test_host.h"
#include "tests/support/temp_dirs.h"
#include "tools/devservice/password_hash.h"

// The demo account of the data folder and an account that signs in with Google.
inline std::filesystem::path writeLoginAccounts(const QTemporaryDir& folder) {
    auto account = [](int id, const char* email, const char* password, const char* method) {
        return boost::json::object{{"user_id", id},
                                   {"email", email},
                                   {"password", devservice::password_record_to_json(
                                                    devservice::make_password_record(password, 1000))},
                                   {"sign_in_method", method},
                                   {"status", "active"}};
    };
    const boost::json::object accounts{
        {"accounts",
         {account(1001, "demo@morvane.test", "morvane-demo", "password"),
          account(3001, "googler@morvane.test", "unused-password", "google")}},
        {"sso_identities",
         {boost::json::object{{"provider", "google"},
                              {"token_sha256", devservice::sha256_hex("google-access-token")},
                              {"email", "googler@morvane.test"}}}}};
    const std::filesystem::path file = folder.filePath("accounts.json").toStdString();
    std::ofstream(file) << boost::json::serialize(accounts);
    return file;
}

// A signed-out session against the local service, with the controller QML would use.
class LoginFixture : public ::testing::Test {
protected:
    static constexpr const char* demoEmail = "demo@morvane.test";
    static constexpr const char* demoPassword = "morvane-demo";

    void SetUp() override {
        log = std::make_shared<SharedLogLines>();
        Log::create()->addWriter(log);
        ASSERT_TRUE(host.startSession());
        controller = std::make_unique<LoginController>();
    }
    void TearDown() override {
        controller.reset();
        host.endSession();
        Log::resetForTesting();
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }

    // Waits for the outcome of the running sign-in; true on success.
    bool waitForOutcome(QSignalSpy& succeeded, QSignalSpy& failed) {
        for (int i = 0; i < 600 && succeeded.isEmpty() && failed.isEmpty(); ++i) {
            succeeded.wait(50);
        }
        return !succeeded.isEmpty();
    }

    // Signs in on a fresh session, as the library takes one start per session.
    bool signIn(const std::function<bool()>& start) {
        if (!host.startSession()) {
            return false;
        }
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QSignalSpy failed(controller.get(), &LoginController::loginFailed);
        if (!start()) {
            return false;
        }
        const bool ok = waitForOutcome(succeeded, failed);
        if (!ok && !failed.isEmpty()) {
            lastFailure = failed.first().at(1).toString();
        }
        if (ok) {
            lastData = succeeded.first().at(0).value<QSharedPointer<InitialData>>();
        }
        return ok;
    }

    testing_support::ScopedDataDir dataDir;
    QTemporaryDir accountsFolder;
    testing_support::LibraryWithLocalService local{writeLoginAccounts(accountsFolder)};
    std::shared_ptr<SharedLogLines> log;
    TestLoginHost host;
    std::unique_ptr<LoginController> controller;
    QString lastFailure;
    QSharedPointer<InitialData> lastData;
};
