#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/qml_engine_setup.h"
#include "controllers/app_controller.h"
#include "relay/login_controller.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/client_window.h"
#include "tests/support/held_port.h"
#include "tests/support/temp_settings.h"

// The real client's window as a returning user finds it after signing in: the local service
// in this process, the client on the frame-filter kit with a fresh store, and the demo account
// signed in up to the home page with the proxy running and no tour in the way.
class SignedInWindow {
public:
    // What a test sets up between the service's start and the client's: the service itself,
    // the store the client finds and the command line it starts with.
    using Prepare = std::function<void(testing_support::LibraryWithLocalService&,
                                       testing_support::TempSettings&, CommandLineInterface&)>;

    // From initTestCase: the test case's log lands in `lines`; a failed check leaves window() null.
    void start(std::vector<std::string>& lines, const devservice::DevServiceOptions& options,
               const Prepare& prepare = {}) {
        open(lines, options, prepare);
        if (window_)
            signIn();
    }
    // The service, the client and its window shown on the sign-in form, nobody signed in yet.
    void open(std::vector<std::string>& lines, const devservice::DevServiceOptions& options,
              const Prepare& prepare = {}) {
        startTestCase(lines);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        startService(options);
        useFrameFilterKit(true);
        settings_ = std::make_unique<testing_support::TempSettings>();
        CommandLineInterface commandLine = localServiceCommandLine(*local_);
        if (prepare)
            prepare(*local_, *settings_, commandLine);
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, commandLine);
        initAndWaitForStart(*app_, settings_->storage());
        QString failure;
        QQuickWindow* window = client_window::show(*app_, engine_, failure);
        QVERIFY2(window, qPrintable(failure));
        window_ = window;
    }
    // The demo account signed in up to the home page with the proxy running.
    void signIn() {
        // A returning user: the first-run survey is behind them.
        singleton<AppController>("AppController")->setGeneralOnboardingState(2);
        const auto& data = local_->service().data();
        QQuickWindow* window = std::exchange(window_, nullptr);  // back only once signed in
        QVERIFY(singleton<LoginController>("LoginController")
                    ->startLogin(QString::fromStdString(data.demo_email),
                                 QString::fromStdString(data.demo_password), false));
        QTRY_COMPARE_WITH_TIMEOUT(client_window::currentPage(window), QStringLiteral("HomePage"), 90000);
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->proxyRunning(), 30000);
        // The tour's welcome may open over the home page; a returning user explores alone.
        if (QQuickItem* tour =
                client_window::findNamed(window->contentItem(), QStringLiteral("guidedTourModalLoader")))
            tour->setProperty("active", false);
        window_ = window;
    }
    // The local service goes, as a lost network would take it, and comes back on the port given.
    // While it is away its port stays bound (not listening): the client's probes are refused,
    // and a listener of another test, which asks the kernel for any free port, never gets this
    // one and answers them in its place. The service binds beside the hold when it comes back.
    void stopService() {
        const std::uint16_t port = local_ ? local_->service().port() : 0;
        local_.reset();
        if (port)
            heldPort_.emplace(port);
    }
    void startService(const devservice::DevServiceOptions& options) {
        local_ = testing_support::LibraryWithLocalService::withOptions(options);
        heldPort_.reset();
    }

    // From cleanupTestCase: the window, the client and the service go, in that order, then the
    // test case's log and command line.
    void stop() {
        window_ = nullptr;
        engine_.reset();
        if (app_)
            dismissAllDialogs(*ErrorInterface::instance());
        app_.reset();
        settings_.reset();
        local_.reset();
        useFrameFilterKit(false);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    QQuickWindow* window() const { return window_; }
    testing_support::LibraryWithLocalService& local() const { return *local_; }
    MorvaneApp& app() const { return *app_; }
    QQmlApplicationEngine& engine() { return *engine_; }
    template <typename T>
    T* singleton(const char* name) {
        return client_window::singleton<T>(*engine_, name);
    }

private:
    AppArguments args_;
    std::unique_ptr<testing_support::LibraryWithLocalService> local_;
    std::optional<testing_support::HeldPort> heldPort_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};
