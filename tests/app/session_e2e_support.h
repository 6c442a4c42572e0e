#pragma once

// What the windowless session tests share: the packet-filter kits, and a sign-in
// through the sign-in controller up to running.
#include <QSignalSpy>
#include <QTest>

#include "app/morvane_app.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/simulation.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"
#include "proxy/packet_filter_drivers.h"
#include "proxy/winpkfilter.h"
#include "relay/login_controller.h"
#include "tests/platform/libmorvane_harness.h"

inline void useFrameFilterKit(bool present) {
    resetPacketFilterProbeForTesting();
    nfapi::driver_service::reset();
    if (present) {
        ndisapi::Driver::install(WinpkFilter::DriverName);
    } else {
        ndisapi::Driver::uninstall(WinpkFilter::DriverName);
    }
}

// The socket-filter kit alone: its driver running and of a version the worker accepts, its
// simulated sockets fresh, no frame-filter kit.
inline void useSocketFilterKitAlone() {
    useFrameFilterKit(false);
    nfapi::simulation::reset();
    nfapi::driver_service::install("nfmorvane", nfapi::driver_service::StateRunning);
    file_version_standin::setResource(
        getKnownFolderPath(KnownFolder::Windows) + QStringLiteral("\\System32\\drivers\\nfmorvane.sys"),
        {1, 7, 1, 6}, {file_version_standin::Translation{}}, QStringLiteral("Driver"));
}

// The session's events and analytics go to the test's own local service, as a command line would send them.
inline CommandLineInterface localServiceCommandLine(testing_support::LibraryWithLocalService& local) {
    CommandLineInterface commandLine;
    commandLine.eventservice = "127.0.0.1:" + std::to_string(local.service().port());
    return commandLine;
}

inline App* findApp(AppsRegistry& registry, const QString& name) {
    for (const auto& [id, app] : registry.apps()) {
        if (app->name() == name)
            return app;
    }
    return nullptr;
}

// Signs the service's demo account in through the controller and walks the network map to
// running. Check QTest::currentTestFailed() afterwards.
inline void signInToRunning(MorvaneApp& app, testing_support::LibraryWithLocalService& local,
                            LoginController& controller) {
    QSignalSpy loggedIn(&app, &MorvaneApp::loggedIn);
    QSignalSpy succeeded(&controller, &LoginController::loginSuccessful);
    QSignalSpy failed(&controller, &LoginController::loginFailed);
    const auto& data = local.service().data();
    QVERIFY(controller.startLogin(QString::fromStdString(data.demo_email),
                                  QString::fromStdString(data.demo_password), false));
    QTRY_VERIFY_WITH_TIMEOUT(!succeeded.isEmpty() || !failed.isEmpty(), 30000);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(1).toString()));
    QCOMPARE(loggedIn.count(), 1);
    QVERIFY(app.account());
    QVERIFY(!app.totalConnectionsId().isEmpty());

    const auto initial = succeeded.first().at(0).value<QSharedPointer<InitialData>>();
    QVERIFY(app.startNetworkMap(initial));
    QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(app.status()), static_cast<int>(AppStatus::network_map),
                              60000);
    QVERIFY(app.appsRegistry() && !app.appsRegistry()->apps().empty());
    app.onInitialNetworkMapDone(true);
    QCOMPARE(app.status(), AppStatus::running);
}

// Counter-Strike 2 on the game page's automatic choice, as a fresh user has it, then enabled.
inline App* enableCounterStrike(MorvaneApp& app) {
    App* game = findApp(*app.appsRegistry(), QStringLiteral("Counter-Strike 2"));
    if (game) {
        game->switch_to_dynamic_fs_continent(0);
        game->enable();
    }
    return game;
}
