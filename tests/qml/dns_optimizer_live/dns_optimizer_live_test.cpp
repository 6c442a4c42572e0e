#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "app/qml_engine_setup.h"
#include "controllers/dns_optimizer.h"
#include "morvane_test_paths.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/dns_optimizer_fixture.h"
#include "tests/support/temp_settings.h"
#include "tools/devservice/dev_service.h"

using dns_optimizer_testing::AdapterFixture;

// The tab over the real optimiser, the local service's resolvers on loopback and a stand-in
// adapter: the test, the ranked list, a choice and a reset, with a picture of each state at both
// scales in artefacts/dns-optimizer-<state>-<scale>.png.
class DnsOptimizerLiveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing_support::TempSettings> settings_;
    // Holds a raw pointer into settings_, which is declared first and so destroyed last.
    std::unique_ptr<controllers_testing::TestControllersHost> host_;
    std::unique_ptr<AdapterFixture> adapters_;
    std::unique_ptr<devservice::DevService> service_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // Borrowed from engine_, which owns the root objects: not to be used once the engine is reset.
    QQuickWindow* window_ = nullptr;
    DnsOptimizer* optimizer_ = nullptr;
    // Primary then secondary, joined by a comma with no space; the reset is checked by comparing
    // this exact text.
    const QString before_ = QStringLiteral("10.9.8.7,10.9.8.6");

    // Read afresh on each call, and null until the window offers a tab, so the first wait checks
    // it before use.
    QQuickItem* tab() const { return window_->property("tab").value<QQuickItem*>(); }
    QVariantList toasts() const { return window_->property("toasts").toList(); }
    // The shown items of that name below the tab, in the visual tree (rows belong to their view).
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
        // Depth first, each match before its own descendants. Visibility is not tested, so hidden
        // items are found too and callers check isVisible themselves.
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name) {
                found << child;
            }
            collect(child, name, found);
        }
    }
    QList<QQuickItem*> allNamed(const QString& name) const {
        QList<QQuickItem*> found;
        collect(tab(), name, found);
        return found;
    }
    QQuickItem* named(const QString& name) const {
        const auto found = allNamed(name);
        return found.isEmpty() ? nullptr : found.front();
    }
    void setScale(qreal scale) {
        window_->setProperty("uiScale", scale);
        // Runs the event loop so that bindings and layout settle at the new scale before a picture
        // or a click.
        QTest::qWait(150);
    }
    // Both scales of the state as it stands.
    void shoot(const QString& state, bool keepPointer = false) {
        QDir().mkpath(QStringLiteral("artefacts"));
        if (!keepPointer) {
            // Parks the pointer two pixels inside the bottom right corner, so that hover effects
            // stay out of the picture; keepPointer is for a state that hovering itself brings
            // about.
            QTest::mouseMove(window_, QPoint(window_->width() - 2, window_->height() - 2));
        }
        for (const qreal scale : {1.0, 0.75}) {
            setScale(scale);
            QVERIFY(window_->grabWindow().save(QStringLiteral("artefacts/dns-optimizer-%1-%2.png")
                                                   .arg(state, scale < 1 ? "compact" : "full")));
        }
        setScale(1);
    }
    void click(QQuickItem* item) {
        QVERIFY(item);
        QVERIFY(item->isVisible() && item->isEnabled());
        // Mouse events take window coordinates: an unscaled 40 by 20 item at scene (100, 50) is
        // clicked at (120, 60).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
    }
    // The row of the first choose button from the top.
    QQuickItem* topChooseButton() const {
        // Tree order need not be the order on screen, so scene heights decide: buttons at y 120,
        // 60 and 180 give the one at 60. Null when none is visible, which click() reports as a
        // failure.
        QQuickItem* top = nullptr;
        for (QQuickItem* button : allNamed(QStringLiteral("dnsChooseButton"))) {
            if (button->isVisible() &&
                (!top || button->mapToScene({0, 0}).y() < top->mapToScene({0, 0}).y())) {
                top = button;
            }
        }
        return top;
    }
    bool waitForTestEnd() {
        QSignalSpy finished(optimizer_, &DnsOptimizer::testFinished);
        // A test that has already ended counts as success, since its signal would not come again.
        // This can happen: the pictures taken beforehand wait 3 x 150 = 450 ms. False means 15
        // seconds passed without the signal.
        return optimizer_->testRunning() ? finished.wait(15000) : true;
    }

private slots:
    void initTestCase() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        host_ = std::make_unique<controllers_testing::TestControllersHost>();
        host_->settings = &settings_->storage();
        adapters_ = std::make_unique<AdapterFixture>();
        AdapterFixture::setAdapterServers(QStringLiteral("lo"), before_);

        devservice::DevServiceOptions options;
        options.data_dir = MORVANE_DEVSERVICE_DATA_DIR;
        options.tls = {std::filesystem::path(MORVANE_DEVSERVICE_CERT_DIR) / "server.pem",
                       std::filesystem::path(MORVANE_DEVSERVICE_CERT_DIR) / "server.key"};
        options.bridges = false;
        options.speedtest_servers = false;
        options.dns_port = 0;  // the kernel's pick, so that no other test's socket takes it first
        service_ = std::make_unique<devservice::DevService>(options);
        QVERIFY2(service_->dns_error().empty(), service_->dns_error().c_str());

        // The build's own table, answered by the local service on its loopback addresses.
        DnsOptimizerConfig config = DnsOptimizerConfig::buildDefault();
        // The real port is known only once the service is built, because the options asked for
        // port 0.
        config.port = service_->dns_port();
        config.routeTable = adapters_->routeTable();
        config.resolvConf = adapters_->resolvConf();
        // Must precede the load below: the tab starts a DNS test on its own when it appears.
        setDnsOptimizerTestConfig(config);

        installInterfaceFonts();
        engine_ = std::make_unique<QQmlApplicationEngine>();
        prepareQmlEngine(*engine_);
        engine_->load(QUrl::fromLocalFile(QStringLiteral(MORVANE_SOURCE_DIR) +
                                          QStringLiteral("/tests/qml/dns_optimizer_live/LiveHost.qml")));
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        QVERIFY(window_);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        optimizer_ = DnsOptimizer::create(nullptr, nullptr);
    }

    void testsThenRanksThenChoosesAndResets() {
        // Nothing is clicked here; the wait covers both the tab's creation and the test it starts
        // itself.
        QVERIFY(QTest::qWaitFor([&] { return tab() && tab()->property("isTestingDns").toBool(); }, 5000));
        QVERIFY(named(QStringLiteral("dnsSpinner"))->isVisible());
        shoot(QStringLiteral("testing"));
        QVERIFY(waitForTestEnd());
        // The tab's own flag may follow the optimiser's signal a little later, hence a retrying
        // check.
        QTRY_VERIFY(!tab()->property("isTestingDns").toBool());
        QVERIFY(QTest::qWaitFor([&] { return named(QStringLiteral("listContainer"))->isVisible(); }, 2000));

        // The user's own servers are the Windows entry, current; the ten resolvers ranked below.
        QCOMPARE(optimizer_->currentServer()->name(), QStringLiteral("Windows"));
        QCOMPARE(optimizer_->servers().size(), 10);
        for (DnsServer* server : optimizer_->servers()) {
            QVERIFY2(server->responseTimeMs() < 201, qPrintable(server->name()));
        }
        DnsServer* fastest = optimizer_->servers().front();
        QVERIFY(fastest->isFastest());
        shoot(QStringLiteral("results"));
        QQuickItem* help = named(QStringLiteral("dnsHelpIcon"));
        QTest::mouseMove(window_, help->mapToScene(QPointF(help->width() / 2, help->height() / 2)).toPoint());
        QTest::qWait(300);
        shoot(QStringLiteral("help"), true);

        QQuickItem* choose = topChooseButton();
        // The topmost row must be the first of servers(): the toast, the adapter and the current
        // server below are all checked against fastest.
        click(choose);
        QTRY_COMPARE_WITH_TIMEOUT(toasts().size(), 1, 3000);
        QCOMPARE(toasts().front().toMap().value("contentString").toString(),
                 QStringLiteral("Fastest DNS applied!"));
        QCOMPARE(AdapterFixture::adapterServers(QStringLiteral("lo")),
                 fastest->primaryIp() + QLatin1Char(',') + fastest->secondaryIp());
        QCOMPARE(optimizer_->currentServer(), fastest);
        QVERIFY(named(QStringLiteral("dnsCurrentFastest"))->isVisible());
        shoot(QStringLiteral("chosen"));

        click(named(QStringLiteral("dnsResetButton")));
        QCOMPARE(AdapterFixture::adapterServers(QStringLiteral("lo")), before_);
        QCOMPARE(optimizer_->currentServer()->name(), QStringLiteral("Windows"));
        // With the user's own servers back there is nothing to undo, so the button must be
        // disabled.
        QVERIFY(!named(QStringLiteral("dnsResetButton"))->isEnabled());
        shoot(QStringLiteral("reset"));
    }

    void otherStates() {
        // A test ended by something else than the tab: the failure notice and the error.
        click(named(QStringLiteral("dnsRefreshButton")));
        QTRY_VERIFY(optimizer_->testRunning());
        optimizer_->stopTest();
        QTRY_VERIFY(named(QStringLiteral("emptyState"))->isVisible());
        // The last toast, because earlier ones, such as that of the applied choice, may still be
        // listed.
        QCOMPARE(toasts().last().toMap().value("contentString").toString(),
                 QStringLiteral("Something went wrong!"));
        shoot(QStringLiteral("failed"));

        window_->setProperty("hasInternet", false);
        QTRY_VERIFY(named(QStringLiteral("offlineLoader"))->isVisible());
        shoot(QStringLiteral("offline"));
        // Back online before the next state, so that the offline view does not stand in for it.
        window_->setProperty("hasInternet", true);

        // No adapter with a default route: the next showing finds nothing to optimise.
        adapters_->setAdapters({});
        auto* loader = window_->property("tabLoader").value<QQuickItem*>();
        // Setting an item visible when it already is changes nothing, so it is hidden first to
        // make a new showing.
        loader->setVisible(false);
        loader->setVisible(true);
        QTRY_VERIFY(named(QStringLiteral("ipv6OnlyEmptyState"))->isVisible());
        QVERIFY(!named(QStringLiteral("dnsHeader"))->isVisible());
        shoot(QStringLiteral("unsupported"));
    }

    void cleanupTestCase() {
        // The QML goes first, while the service, adapter and settings it works over still exist.
        engine_.reset();
        setDnsOptimizerTestConfig(std::nullopt);
    }
};

QTEST_MAIN(DnsOptimizerLiveTest)
#include "dns_optimizer_live_test.moc"
