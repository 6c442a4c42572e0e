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

// What a window test holds of the client: the local service in this process, the store the
// client finds, the application object and the window's engine.
struct ClientParts {
    AppArguments args;
    std::unique_ptr<testing_support::LibraryWithLocalService> local;
    std::unique_ptr<testing_support::TempSettings> settings;
    std::unique_ptr<MorvaneApp> app;
    std::unique_ptr<QQmlApplicationEngine> engine;

    // The window and the application go, as a quit leaves them.
    void stopClient() {
        engine.reset();
        if (app)
            dismissAllDialogs(*ErrorInterface::instance());
        app.reset();
    }
    // The window, the client and the service go, in that order.
    void stop() {
        stopClient();
        settings.reset();
        local.reset();
    }
};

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
        parts_.settings = std::make_unique<testing_support::TempSettings>();
        commandLine_ = localServiceCommandLine(*parts_.local);
        if (prepare)
            prepare(*parts_.local, *parts_.settings, commandLine_);
        startClient();
    }
    // The window and the application go, as a quit leaves them, and the program starts again on
    // the same store and signs the demo account in again.
    void restartClient() {
        window_ = nullptr;
        parts_.engine.reset();
        // What the window handed over for deletion goes before the application object does.
        QTest::qWait(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        parts_.stopClient();
        parts_.settings->reopen();
        startClient();
        if (window_)
            signIn();
    }
    // The demo account signed in up to the home page with the proxy running.
    void signIn() {
        // A returning user: the first-run survey is behind them.
        singleton<AppController>("AppController")->setGeneralOnboardingState(2);
        const auto& data = parts_.local->service().data();
        QQuickWindow* window = std::exchange(window_, nullptr);  // back only once signed in
        QVERIFY(singleton<LoginController>("LoginController")
                    ->startLogin(QString::fromStdString(data.demo_email),
                                 QString::fromStdString(data.demo_password), false));
        client_window::waitForHome(window, *singleton<AppController>("AppController"));
        if (!QTest::currentTestFailed())
            window_ = window;
    }
    // The local service goes, as a lost network would take it, and comes back on the port given.
    // While it is away its port stays bound (not listening): the client's probes are refused,
    // and a listener of another test, which asks the kernel for any free port, never gets this
    // one and answers them in its place. The service binds beside the hold when it comes back.
    void stopService() {
        const std::uint16_t port = parts_.local ? parts_.local->service().port() : 0;
        parts_.local.reset();
        if (port)
            heldPort_.emplace(port);
    }
    void startService(const devservice::DevServiceOptions& options) {
        parts_.local = testing_support::LibraryWithLocalService::withOptions(options);
        heldPort_.reset();
    }

    // From cleanupTestCase: the window, the client and the service go, in that order, then the
    // test case's log and command line.
    void stop() {
        window_ = nullptr;
        parts_.stop();
        useFrameFilterKit(false);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    QQuickWindow* window() const { return window_; }
    testing_support::LibraryWithLocalService& local() const { return *parts_.local; }
    MorvaneApp& app() const { return *parts_.app; }
    QQmlApplicationEngine& engine() { return *parts_.engine; }
    template <typename T>
    T* singleton(const char* name) {
        return client_window::singleton<T>(*parts_.engine, name);
    }

private:
    // The application object on the store and command line of this test, and its window shown.
    void startClient() {
        parts_.app = std::make_unique<MorvaneApp>(parts_.args.argc, parts_.args.argv, commandLine_);
        initAndWaitForStart(*parts_.app, parts_.settings->storage());
        QString failure;
        QQuickWindow* window = client_window::show(*parts_.app, parts_.engine, failure);
        QVERIFY2(window, qPrintable(failure));
        window_ = window;
    }

    ClientParts parts_;
    CommandLineInterface commandLine_;
    std::optional<testing_support::HeldPort> heldPort_;
    QQuickWindow* window_ = nullptr;
};
