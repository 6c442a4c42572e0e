#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QWindow>
#include <future>
#include <limits>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/shell_host.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "model/app.h"
#include "platform/win/shell_execute.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/shell_test_host.h"
#include "tests/models/models_fixture.h"

using controllers_testing::TestShellHost;

namespace {

scanner_helper::DiscoveredApp found(std::int32_t id) {
    scanner_helper::DiscoveredApp app;
    app.id = id;
    app.name = QStringLiteral("Found %1").arg(id);
    app.type = 2;
    return app;
}

struct World {
    World() {
        apps.addApp(12, QStringLiteral("Twelve"), {}, QStringLiteral("Shooter"));
        apps.load();
        host.registry = apps.registry.get();
        host.settings = &apps.settings.storage();
        launcher = std::make_shared<RecordingShellLauncher>();
        setShellLauncher(launcher);
    }
    ~World() {
        // Scans started by appsLoaded run on the pool against the host.
        QThreadPool::globalInstance()->waitForDone();
        setShellLauncher(nullptr);
    }
    DiskStorage& storage() { return apps.settings.storage(); }
    std::unique_ptr<AppController> controller() {
        auto made = std::make_unique<AppController>(&storage());
        made->setBlurCoverDelay(5);
        return made;
    }

    models_testing::AppsWorld apps;
    controllers_testing::TestControllersHost host;
    controllers_testing::TestApplicationControllersHost appHost;
    TestShellHost shell;
    std::shared_ptr<RecordingShellLauncher> launcher;
};

EventProperties pairs(std::initializer_list<std::pair<std::string, std::string>> list) {
    return EventProperties(list);
}

}  // namespace

class AppControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The client's own catalogues hold no finished texts yet and share this test's paths; the
        // first registered would be found, so only this test's pair stays.
        translationCatalogues();
        Q_CLEANUP_RESOURCE(translations);
    }

    void proxyStateFollowsTheApplicationObject() {
        World world;
        const auto controller = world.controller();
        QSignalSpy running(controller.get(), &AppController::proxyRunningChanged);
        world.shell.calls.clear();  // the stored language applied at construction
        emit world.shell.shellEvents.proxyStarted();
        emit world.shell.shellEvents.proxyStarted();
        QCOMPARE(running.count(), 1);
        QVERIFY(controller->proxyRunning());
        QTRY_COMPARE(world.shell.calls.count(QStringLiteral("hideBlurCover")), 2);
        // While quitting no cover timer is armed.
        world.shell.calls.clear();
        world.shell.quitting = true;
        emit world.shell.shellEvents.proxyStopped();
        QCOMPARE(running.count(), 2);
        QTest::qWait(30);
        QVERIFY(world.shell.calls.isEmpty());
    }

    void failedStartHidesTheCover() {
        World world;
        world.shell.proxy = true;
        world.shell.proxyStarts = false;
        const auto controller = world.controller();
        QVERIFY(controller->proxyRunning());
        world.shell.calls.clear();  // the stored language applied at construction
        QSignalSpy running(controller.get(), &AppController::proxyRunningChanged);
        QVERIFY(!controller->startProxy());
        QCOMPARE(running.count(), 1);
        QVERIFY(!controller->startProxy());
        QCOMPARE(running.count(), 1);
        QCOMPARE(world.shell.calls,
                 (QStringList{"startProxy", "hideBlurCover", "startProxy", "hideBlurCover"}));
        world.shell.proxyStarts = true;
        QVERIFY(controller->startProxy());
        controller->stopProxy();
        QCOMPARE(world.shell.calls.last(), QStringLiteral("stopProxy(true)"));
    }

    void connectivityAndCommunityServers() {
        World world;
        world.shell.flags = NetworkFlags{true, false, true};
        const auto controller = world.controller();
        QVERIFY(!controller->ipv4Online());
        QVERIFY(controller->isStaging());
        QSignalSpy ipv6(controller.get(), &AppController::ipv6OnlineChanged);
        emit world.shell.shellEvents.ipv6OnlineChanged(false);
        emit world.shell.shellEvents.ipv6OnlineChanged(false);
        QCOMPARE(ipv6.count(), 1);
        QCOMPARE(ipv6.at(0).at(0).toBool(), false);
        QVERIFY(!controller->ipv6Online());
        QSignalSpy servers(controller.get(), &AppController::numCommunityServersChanged);
        emit world.shell.shellEvents.appsLoaded();
        QCOMPARE(servers.count(), 0);
        world.shell.communityServers = 3;
        emit world.shell.shellEvents.appsLoaded();
        QCOMPARE(controller->numCommunityServers(), 3);
        QCOMPARE(servers.count(), 1);
    }

    void interfaceStateInTheStore() {
        World world;
        const auto controller = world.controller();
        struct Case {
            const char* name;
            QVariant value;
            QVariant resetValue;
            bool notifies;
        };
        const std::vector<Case> cases = {
            {"betaSurveyShown", true, false, true},
            {"applicationWindowSize", 1, -1, true},
            {"scannerModalShownFlag", true, false, true},
            {"generalOnboardingState", 2, 0, true},
            {"generalOnboardingCreateAccountClicked", true, false, true},
            {"generalOnboardingSurvey", QStringLiteral(R"({"highPing":true})"), QString(), true},
            {"dontShowCsat", true, false, false},
            {"ignoreIpv4Offline", true, false, false},
        };
        for (const Case& item : cases) {
            const QMetaProperty property =
                controller->metaObject()->property(controller->metaObject()->indexOfProperty(item.name));
            QSignalSpy changed(controller.get(), property.notifySignal());
            property.reset(controller.get());  // already at its reset value: nothing
            QVERIFY2(changed.count() == 0, item.name);
            QVERIFY(controller->setProperty(item.name, item.value));
            QVERIFY(controller->setProperty(item.name, item.value));
            QVERIFY2(changed.count() == (item.notifies ? 2 : 0), item.name);
            QVERIFY2(controller->property(item.name) == item.value, item.name);
            // A fresh controller reads it from the store.
            QVERIFY2(world.controller()->property(item.name) == item.value, item.name);
            property.reset(controller.get());
            QVERIFY2(controller->property(item.name) == item.resetValue, item.name);
        }
    }

    void languageSwitchNeedsACatalogue() {
        World world;
        const auto controller = world.controller();
        QSignalSpy language(controller.get(), &AppController::applicationLanguageChanged);
        controller->setApplicationLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(language.count(), 1);
        QCOMPARE(controller->applicationLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("AppController", "Failed"), QStringLiteral("Falhou"));
        QVERIFY(world.shell.calls.contains(QStringLiteral("bannersLanguage")));
        // No catalogue: nothing stored, nothing emitted, the installed one stays.
        controller->setApplicationLanguage(QStringLiteral("vi_VN"));
        QCOMPARE(language.count(), 1);
        QCOMPARE(controller->applicationLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("AppController", "Failed"), QStringLiteral("Falhou"));
        // The same language again emits and keeps the store.
        controller->setApplicationLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(language.count(), 2);
        controller->resetApplicationLanguage();
        QCOMPARE(controller->applicationLanguage(), QStringLiteral("en_US"));
        QCOMPARE(language.last().at(0).toString(), QStringLiteral("en_US"));
        QCOMPARE(QCoreApplication::translate("AppController", "Failed"), QStringLiteral("Failed!"));
        // A banner change reaches QML once, however often the language switched.
        QSignalSpy banners(controller.get(), &AppController::remoteBannersJsonChanged);
        emit world.shell.shellEvents.remoteBannersChanged();
        QCOMPARE(banners.count(), 1);
    }

    void startCountStopsAtTheLargestInt() {
        World world;
        const auto controller = world.controller();
        QCOMPARE(controller->getStartCount(), 1);
        QCOMPARE(controller->getStartCount(), 2);
        const int largest = std::numeric_limits<int>::max();
        QVERIFY(world.storage().state.start_count.write(largest));
        QCOMPARE(controller->getStartCount(), largest);
        QCOMPARE(world.storage().state.start_count.read().toInt(), largest);
    }

    void bannersFallBackToAValidStoredCopy() {
        World world;
        const auto controller = world.controller();
        QCOMPARE(controller->remoteBannersJson(), QStringLiteral("[]"));
        QVERIFY(world.storage().state.remote_banners.write(QStringLiteral("{broken")));
        QCOMPARE(controller->remoteBannersJson(), QStringLiteral("[]"));
        QVERIFY(world.storage().state.remote_banners.write(QStringLiteral(R"([{"id":1}])")));
        QCOMPARE(controller->remoteBannersJson(), QStringLiteral(R"([{"id":1}])"));
        world.shell.bannersConfig = QStringLiteral(R"([{"id":2}])");
        QCOMPARE(controller->remoteBannersJson(), QStringLiteral(R"([{"id":2}])"));
    }

    void analyticsPairsInKeyOrder() {
        World world;
        const auto controller = world.controller();
        const QVariantMap properties{{"b", 2}, {"a", "x"}, {"nested", QVariantMap{{"c", 1}}}};
        controller->track(QStringLiteral("opened"), properties);
        controller->track(QStringLiteral("number"), 5);
        controller->trackApp(QStringLiteral("unknown"), 99);
        controller->trackApp(QStringLiteral("game"), 12, QVariantMap{{"from", "home"}});
        controller->profileSet(QVariantMap{{"plan", "free"}});
        const auto& events = world.appHost.events;
        QCOMPARE(events.size(), std::size_t{3});
        QCOMPARE(events[0].first, QStringLiteral("opened"));
        QVERIFY(events[0].second == pairs({{"a", "x"}, {"b", "2"}, {"nested", ""}}));
        QVERIFY(events[1].second.empty());
        QCOMPARE(events[2].first, QStringLiteral("game"));
        QVERIFY(
            events[2].second ==
            pairs({{"from", "home"}, {"app_id", "12"}, {"app_name", "Twelve"}, {"app_category", "Shooter"}}));
        QCOMPARE(world.shell.profiles.size(), std::size_t{1});
        QVERIFY(world.shell.profiles[0] == pairs({{"plan", "free"}}));
    }

    void onlyWebAddressesReachTheDesktop_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/help?a=1" << true;
        QTest::newRow("http") << "HTTP://example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "calc.exe" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }
    void onlyWebAddressesReachTheDesktop() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        World world;
        const auto controller = world.controller();
        controller->openUrl(url);
        QCOMPARE(world.launcher->requests().size(), std::size_t{opened ? 1u : 0u});
        if (opened) {
            QCOMPARE(world.launcher->requests()[0].file, url);
            QVERIFY(world.appHost.errors.isEmpty());
        } else {
            const QString failed = QCoreApplication::translate("AppController", "Failed");
            QCOMPARE(world.appHost.errors,
                     QStringList{failed + ": Could not open URL " + url + " in your browser."});
        }
    }

    void refusedWebAddressShowsTheError() {
        World world;
        world.launcher->result = false;
        const auto controller = world.controller();
        controller->openUrl(QStringLiteral("https://example.com"));
        QCOMPARE(world.appHost.errors.size(), 1);
    }

    void resizeFromAnEdge() {
        World world;
        QWindow window;
        window.setGeometry(100, 50, 800, 600);
        world.shell.window = &window;
        const auto controller = world.controller();
        controller->resizeWindow(10, 0, true, false);
        QCOMPARE(window.geometry(), QRect(110, 50, 790, 600));
        controller->resizeWindow(-10, -10, false, false);
        QCOMPARE(window.geometry(), QRect(110, 50, 800, 610));
    }

    void discoveryPublishesTheLastListOnce() {
        World world;
        world.apps.addApp(13, QStringLiteral("Thirteen"));
        world.apps.load();
        world.host.registry = world.apps.registry.get();
        std::promise<void> gate;
        world.shell.scanGate = gate.get_future().share();
        world.shell.scannerLists = {{}, {found(13), found(99), found(12)}};
        const auto controller = world.controller();
        QSignalSpy discovered(controller.get(), &AppController::installedGamesDiscovered);
        QSignalSpy finished(controller.get(), &AppController::gameDiscoveringFinished);
        emit world.shell.shellEvents.appsLoaded();
        controller->discoverInstalledApps();  // skipped: a scan runs
        gate.set_value();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(world.shell.scans.load(), 1);
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(world.shell.refreshes, 1);
        const QAbstractItemModel* model = controller->installedApps();
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(world.apps.app(13)->is_installed());
        // A filled model is announced at once, and again once the new scan is published.
        controller->discoverInstalledApps();
        QCOMPARE(discovered.count(), 2);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(discovered.count(), 3);
        // A scan that hands over no list publishes nothing.
        world.shell.scannerLists.clear();
        controller->discoverInstalledApps();
        QTRY_COMPARE(finished.count(), 3);
        QCOMPARE(discovered.count(), 4);
        QCOMPARE(model->rowCount(), 2);
    }

    void boostedPingWithoutRoutes() {
        World world;
        world.shell.scannerLists = {{found(12)}};
        const auto controller = world.controller();
        QSignalSpy ready(controller.get(), &AppController::boostedPingResultReady);
        controller->measureBoostedPingOnDiscoveredApps();
        QCOMPARE(ready.count(), 1);
        QTRY_COMPARE(ready.count(), 2);
        QSignalSpy finished(controller.get(), &AppController::gameDiscoveringFinished);
        controller->discoverInstalledApps();
        QTRY_COMPARE(finished.count(), 1);
        world.apps.app(12)->boosted_ping.ping = 77;
        controller->measureBoostedPingOnDiscoveredApps();
        QTRY_COMPARE(ready.count(), 4);
        QCOMPARE(world.apps.app(12)->boosted_ping.ping, 0);
        QVERIFY(!world.apps.app(12)->boosted_ping.best_fs);
    }

    void queriesWithoutServices() {
        World world;
        const auto controller = world.controller();
        QCOMPARE(controller->getDivertDriver(), QString());
        world.appHost.effectiveKits = {DivertDriver::NetFilterSdk};
        QCOMPARE(controller->getDivertDriver(), QStringLiteral("nfsdk"));
        QVERIFY(!controller->hasFsAvailable(99));
        QCOMPARE(controller->getEventService(), QString());
        world.host.registry = nullptr;
        controller->trackApp(QStringLiteral("game"), 12);
        QVERIFY(world.appHost.events.empty());
    }
};

QTEST_MAIN(AppControllerTest)
#include "app_controller_test.moc"
