// Multi-internet in the real client's window (root only): the client and the local service in this
// process live in a network namespace with two uplinks, u1 (198.18.1.2) and u2 (198.18.2.2), on the
// socket-filter kit. Turned on, the page lists both with the provider and address the service saw
// each come from; the priorities drawer saves a new order into the stand-in metrics and the
// confirmation's "Yes" renews the addresses through the command runner; turned off, the panel is
// back. Each step is a test function run in order; they stand on each other. Pictures go to
// artefacts/multi-internet-window-<width>-*.png.
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "controllers/multi_internet_controller.h"
#include "platform/win/command_runner.h"
#include "platform/win/interface_metrics.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findObject;
using client_window::findShown;
using client_window::findShownText;

// What the local service's address table says of each uplink's network.
struct Uplink {
    const char* name;
    const char* address;
    const char* provider;
};
const Uplink uplinks[] = {{"u1", "198.18.1.2", "First Uplink Telecom"},
                          {"u2", "198.18.2.2", "Second Uplink Cable"}};

}  // namespace

class MultiInternetWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::unique_ptr<testing_support::NetnsUplinks> network_;
    std::unique_ptr<testing_support::EnteredNetns> home_;
    std::shared_ptr<RecordingCommandRunner> runner_ = std::make_shared<RecordingCommandRunner>();

public:
    // The window's width tells the two scales apart: 1080 below a 1920 screen, else 1440.
    MultiInternetWindowTest() : WindowTestCase({.prefix = "multi-internet-window"}) {}

private:
    MultiInternetController* controller() {
        return client_.singleton<MultiInternetController>("MultiInternetController");
    }
    // The controller's picture of the adapters by name: its entry, empty when it has none.
    QJsonObject entryOf(const char* name) {
        for (const auto& value : controller()->networkInterfacesModel()) {
            if (value.toObject().value("name").toString() == QLatin1String(name))
                return value.toObject();
        }
        return {};
    }

private slots:
    void initTestCase() {
        std::string whyNot;
        network_ = testing_support::NetnsUplinks::create(&whyNot);
        if (!network_)
            QSKIP(qPrintable(
                QStringLiteral("needs network namespaces (root): %1").arg(QString::fromStdString(whyNot))));
        QVERIFY(testing_support::run_ip({"-n", network_->home(), "link", "set", "lo", "up"}));
        // Before the service and the client start: their sockets and threads belong to the
        // namespace their thread was in.
        home_ = std::make_unique<testing_support::EnteredNetns>(network_->home_path());
        QVERIFY(home_->entered());
        setCommandRunner(runner_);
        client_.start(lines_, testing_support::localServiceOptions(),
                      [](testing_support::LibraryWithLocalService&, testing_support::TempSettings&,
                         CommandLineInterface&) { useSocketFilterKitAlone(); });
        QVERIFY(window());
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        nfapi::simulation::reset();
        nfapi::driver_service::reset();
        setCommandRunner(nullptr);
        home_.reset();
        network_.reset();
    }

    // Off, the page offers its power button; on, it identifies the connections and then lists
    // both uplinks as the service saw them.
    void turnedOnItListsBothUplinks() {
        // Just after a sign-in the proxy's cover may still take a click; a user clicks again.
        QVERIFY(QTest::qWaitFor(
            [this] {
                click(findShown(root(), QStringLiteral("sidebar_multi_internet")));
                return QTest::qWaitFor(
                    [this] {
                        return client_window::currentPage(window()) == QStringLiteral("MultiInternet") &&
                               page();
                    },
                    3000);
            },
            30000));
        QObject* title = nullptr;
        QTRY_VERIFY((title = onPage("powerTitle")) != nullptr);
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Click to turn on Multi Internet"));
        shoot("off");
        click(onPage("turnOnButtonMousearea"));
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Identifying connections"));
        QTRY_VERIFY(onPage("spinner"));
        shoot("identifying");
        QTRY_VERIFY_WITH_TIMEOUT(anyOnPage("multiInternetContentLoader")->property("active").toBool(), 20000);
        for (const auto& [name, address, provider] : uplinks) {
            QTRY_VERIFY2(findShownText(page(), QString::fromLatin1(name)), name);
            QVERIFY2(findShownText(page(), QString::fromLatin1(provider)), provider);
            const QJsonObject entry = entryOf(name);
            QCOMPARE(entry.value("publicIPv4").toString(), QString::fromLatin1(address));
            QCOMPARE(entry.value("ipv4").toString(), QString::fromLatin1(address));
            // A veth has no device behind it: the kernel's name, this namespace's, not the host's.
            QCOMPARE(entry.value("device").toString(), QString::fromLatin1(name));
            QVERIFY2(entry.value("active").toBool(), name);
        }
        QCOMPARE(controller()->numActiveInterfaces(), 2);
        shoot("on");
    }

    // The drawer puts u2 first: the metrics follow (priority + 9), the confirmation asks to renew
    // the addresses, and its "Yes" runs "ipconfig" "/release" then "/renew" through the runner.
    void theDrawerSavesNewPriorities() {
        QCOMPARE(entryOf("u1").value("priority").toInt(), 1);  // the default route's uplink
        click(onPage("buttonAdvSettingsMouseArea"));
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = anyOnPage("interfacesPopupItem")->property("item").value<QObject*>()) &&
                    popup->property("opened").toBool());
        shoot("drawer");
        const int first = entryOf("u1").value("index").toInt();
        const int second = entryOf("u2").value("index").toInt();
        // The drawer lists the adapters in the page's order: u1, then u2.
        QVERIFY(QMetaObject::invokeMethod(popup, "choosePriority", Q_ARG(QVariant, 0), Q_ARG(QVariant, 2)));
        QVERIFY(QMetaObject::invokeMethod(popup, "choosePriority", Q_ARG(QVariant, 1), Q_ARG(QVariant, 1)));
        click(findObject(qobject_cast<QQuickItem*>(popup->property("contentItem").value<QObject*>()),
                         QStringLiteral("saveButtonMouseArea")));
        QObject* loader = nullptr;
        QTRY_VERIFY((loader = anyOnPage("modalPrimaryConfirmationLoader")) &&
                    loader->property("active").toBool());
        QObject* dialog = loader->property("item").value<QObject*>();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("headerText").toString(), QStringLiteral("Network priorities changed"));
        shoot("priorities-changed");
        for (const auto& [index, metric] : {std::pair{first, 11u}, std::pair{second, 10u}}) {
            std::uint32_t saved = 0;
            QCOMPARE(ipInterfaceMetric(2, static_cast<std::uint32_t>(index), saved), 0);
            QCOMPARE(saved, metric);
        }
        click(findObject(qobject_cast<QQuickItem*>(dialog->property("footer").value<QObject*>()),
                         QStringLiteral("modalRightButton")));
        QTRY_VERIFY(!loader->property("active").toBool());
        QTRY_COMPARE(runner_->callsTo(QStringLiteral("ipconfig")).size(), 2u);
        const auto calls = runner_->callsTo(QStringLiteral("ipconfig"));
        QCOMPARE(calls[0].arguments, QStringList{QStringLiteral("/release")});
        QCOMPARE(calls[1].arguments, QStringList{QStringLiteral("/renew")});
        QTRY_COMPARE(entryOf("u2").value("priority").toInt(), 1);
        shoot("renewed");
    }

    // Turned off, the power panel is back.
    void turnedOffThePanelIsBack() {
        click(onPage("turnOffButtonMousearea"));
        QTRY_VERIFY(!controller()->enableMultiInternet());
        QObject* title = nullptr;
        QTRY_VERIFY((title = onPage("powerTitle")) != nullptr);
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Click to turn on Multi Internet"));
        shoot("off-again");
    }
};

QTEST_APPLESS_MAIN(MultiInternetWindowTest)
#include "multi_internet_window_test.moc"
