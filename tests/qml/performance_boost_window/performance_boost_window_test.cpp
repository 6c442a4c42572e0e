// The PC boost page in the real client's window, signed in to the local service in this process:
// a system tweak applied to the stand-ins and undone exactly, the RAM cleaner's figures and a
// clean-up, and the add-app drawer putting a started child on the allow list. The cleaner and
// the drawer see the test's children alone (a /proc of their own), never the machine's other
// processes. Compact scale first, then the full one in the same window; pictures into
// artefacts/performance-boost-window-*.png.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/fps_boost_controller.h"
#include "controllers/process_picker.h"
#include "controllers/ram_optimizer.h"
#include "core/paths.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "tests/performance/child_processes.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"
#include "ui_support/qml_registration.h"

namespace {

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownText;

constexpr int localMachine = 0;

QByteArray registryState() {
    return QJsonDocument(StandInState::instance().section(QStringLiteral("registry"))).toJson();
}

// The most cores the power plan may park, in percent; 99 when unreadable.
std::uint32_t coreParkingMax() {
    RegistryKey key;
    std::uint32_t value = 99;
    if (!key.open(localMachine,
                  L"SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-"
                  L"47b60b740d00\\"
                  L"0cc5b647-c1df-4637-891a-dec35c318583",
                  false, 0) ||
        !key.queryDword(L"ValueMax", value))
        return 99;
    return value;
}

}  // namespace

class PerformanceBoostWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;
    ChildProcesses children_;
    std::unique_ptr<RamOptimizer> ram_;
    std::unique_ptr<ProcessPicker> picker_;

public:
    PerformanceBoostWindowTest()
        : WindowTestCase({.prefix = "performance-boost-window", .closeToasts = true}) {}

private:
    // A fresh visit of the page.
    void openBoost() {
        if (currentPage() == QStringLiteral("PerformanceBoost"))
            client_window::openFromSidebar(window(), QStringLiteral("sidebar_home"),
                                           QStringLiteral("HomePage"));
        client_window::openFromSidebar(window(), QStringLiteral("sidebar_performance_boost"),
                                       QStringLiteral("PerformanceBoost"));
    }
    void openTab(int index) {
        QQuickItem* tab = findShown(page(), QStringLiteral("performanceBoostTab%1").arg(index));
        QVERIFY(tab);
        click(tab);
        QTRY_COMPARE(
            findNamed(page(), QStringLiteral("performanceBoostTabBar"))->property("currentIndex").toInt(),
            index);
    }
    QObject* drawer() const {
        return findNamed(page(), QStringLiteral("addAppDrawer"))->property("item").value<QObject*>();
    }
    QQuickItem* drawerContent() const { return drawer()->property("contentItem").value<QQuickItem*>(); }
    void openDrawer() {
        click(findShown(page(), QStringLiteral("addAppButton")));
        QTRY_VERIFY(drawer() && drawer()->property("opened").toBool());
    }

private slots:
    void initTestCase() {
        // The memory figures are the machine's; the processes are the test's children.
        QVERIFY(
            QFile::link(QStringLiteral("/proc/meminfo"), children_.roots.proc + QStringLiteral("/meminfo")));
        ram_ = std::make_unique<RamOptimizer>(children_.roots);
        picker_ = std::make_unique<ProcessPicker>();
        picker_->setHostRoots(children_.roots);
        registerMorvaneQmlTypes();
        // Registered after the program's own types, in their names, so the window takes these.
        qmlRegisterSingletonInstance("morvane", 1, 0, "RamOptimizer", ram_.get());
        qmlRegisterSingletonInstance("morvane", 1, 0, "ProcessPicker", picker_.get());
        client_.start(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
        QCOMPARE(client_.singleton<RamOptimizer>("RamOptimizer"), ram_.get());
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        picker_.reset();
        ram_.reset();
    }

    // "Keep all cores active" writes the core-parking values; switched off, the registry is as it
    // was, and the restart it needs is offered.
    void tweakAppliedAndUndone() {
        openBoost();
        shoot("tweaks");
        auto* boost = client_.singleton<FpsBoostController>("FpsBoostController");
        QVERIFY(boost);
        QTRY_COMPARE(coreParkingMax(), 100u);
        const QByteArray before = registryState();
        QQuickItem* cores = findShown(page(), QStringLiteral("tweakSwitch_disableCoreParking"));
        client_window::scrollTo(window(), cores);
        click(cores);
        QTRY_VERIFY(boost->property("disableCoreParking").toBool());
        QTRY_COMPARE(coreParkingMax(), 0u);
        QVERIFY(registryState() != before);
        QTRY_VERIFY(window()->property("needsRestartToast").toBool());
        shoot("cores-active");
        click(cores);
        QTRY_VERIFY(!boost->property("disableCoreParking").toBool());
        QTRY_COMPARE(registryState(), before);
        // The journal's entry goes once the prior state is back.
        QTRY_VERIFY([] {
            QFile journal(dataDirectory().filePath(QStringLiteral("tweak-journal.json")));
            return !journal.open(QIODevice::ReadOnly) || !journal.readAll().contains("0cc5b647");
        }());
    }

    // The drawer lists a started child; confirmed, it stands on the allow list, and a clean-up
    // over the children runs to its end.
    void ramCleanerAndDrawer() {
        auto& kept = children_.start(QStringLiteral("keepme.exe"));
        children_.start(QStringLiteral("trimme.exe"));
        openBoost();
        openTab(1);
        if (!ram_->isAvailable())
            QSKIP("the RAM cleaner needs CAP_SYS_NICE to trim other processes");
        QTRY_VERIFY(ram_->ramTotal() > 0);
        QTRY_VERIFY(
            findShownText(page(), QStringLiteral("%1 GB total").arg(qRound(ram_->ramTotal() / 1024.0))));
        shoot("ram");

        openDrawer();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findShownText(drawerContent(), QStringLiteral("(keepme.exe)"))) != nullptr);
        // A program without an icon of its own shows the default picture (Image.Ready).
        QTRY_COMPARE(findNamed(row->parentItem(), QStringLiteral("processIcon"))->property("status").toInt(),
                     1);
        shoot("drawer");
        click(row);
        QQuickItem* confirm = findShown(drawerContent(), QStringLiteral("addAppConfirm"));
        QTRY_VERIFY(confirm->isEnabled());
        click(confirm);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Allow list updated!")));
        QTRY_COMPARE(ram_->exceptions().size(), 1);
        QCOMPARE(ram_->exceptions()[0].toObject()[QStringLiteral("path")].toString(), kept.program());
        QTRY_VERIFY(!findNamed(page(), QStringLiteral("addAppDrawer"))->property("active").toBool());
        QTRY_VERIFY(findShownText(page(), kept.program()));
        shoot("allow-list");

        QQuickItem* clean = findShown(page(), QStringLiteral("ramCleanButton"));
        QVERIFY(clean);
        click(clean);
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(root(), QStringLiteral("Memory cleaned successfully")), 20000);
        QTRY_VERIFY(!ram_->optimizationRunning());
    }

    // The same page at the full scale, in the same window.
    void fullScale() {
        auto* app = client_.singleton<AppController>("AppController");
        app->setApplicationWindowSize(0);
        QTRY_COMPARE(window()->width(), 1440);
        openBoost();
        shoot("tweaks");
        openTab(1);
        if (!ram_->isAvailable()) {
            // A normal user's RAM cleaner: the page says that it is blocked, and why is a click away.
            QTRY_VERIFY(findShownText(page(), QStringLiteral("This feature is blocked on your system")));
            QVERIFY(!findShown(page(), QStringLiteral("addAppButton")));
            shoot("ram-blocked");
            app->setApplicationWindowSize(1);
            QSKIP("the allow list's drawer needs the RAM cleaner, which needs CAP_SYS_NICE");
        }
        openDrawer();
        // What stands on the allow list is not offered again: the list holds the paths as the
        // processes report them.
        QTRY_VERIFY(findShownText(drawerContent(), QStringLiteral("(trimme.exe)")));
        QVERIFY(!findShownText(drawerContent(), QStringLiteral("(keepme.exe)")));
        shoot("drawer");
        click(findShown(drawerContent(), QStringLiteral("addAppCancel")));
        QTRY_VERIFY(!findNamed(page(), QStringLiteral("addAppDrawer"))->property("active").toBool());
        app->setApplicationWindowSize(1);
    }
};

QTEST_APPLESS_MAIN(PerformanceBoostWindowTest)
#include "performance_boost_window_test.moc"
