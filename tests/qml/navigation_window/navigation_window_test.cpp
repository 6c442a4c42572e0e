// Every sidebar entry and every button that opens a page, clicked in the real client's window
// signed in to the local service in this process. A page the module holds opens; a page still
// to come leaves the page on screen and the sidebar's mark where they were, and the log names
// it. On a virtual X server, as a user clicks.
#include <QFile>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/recent_apps_controller.h"
#include "controllers/sys_mon_controller.h"
#include "core/log_feeders.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findObject;
using client_window::findShown;

// Whether the module holds the page's document; `document` as the interface names it,
// relative to the module's content folder.
bool pageBuilt(const QString& document) {
    const QUrl content(QStringLiteral("qrc:/qt/qml/morvane/content/"));
    return QFile::exists(QLatin1Char(':') + content.resolved(QUrl(document)).path());
}

QVariant plain(QVariant value) {
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

}  // namespace

class NavigationWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    SharedLogLines* log_ = nullptr;

    // The sidebar's entries: the page list, then Profile.
    QVariantList sidebarPages() const {
        QVariantList entries =
            plain(findNamed(root(), QStringLiteral("sidebar"))->property("pages")).toList();
        entries << QVariantMap{{QStringLiteral("nameInEvent"), QStringLiteral("profile")},
                               {QStringLiteral("stackPage"), QStringLiteral("Profile")},
                               {QStringLiteral("qmlDocument"), QStringLiteral("views/Profile/Profile.qml")}};
        return entries;
    }
    // The entries that mark themselves as the page shown.
    QStringList markedEntries() const {
        QStringList marked;
        for (const QVariant& entry : sidebarPages()) {
            const QString name =
                QStringLiteral("sidebar_") + entry.toMap().value(QStringLiteral("nameInEvent")).toString();
            QQuickItem* item = findNamed(root(), name);
            if (item && item->property("isCurrent").toBool())
                marked << name;
        }
        return marked;
    }
    void openPage(const char* sidebarEntry, const QString& pageName) {
        click(shown(QString::fromLatin1(sidebarEntry)));
        QTRY_COMPARE(currentPage(), pageName);
    }

    // `press` clicks something that opens `pageName` from `document`. A page the module holds
    // must open; one still to come must leave the window as it was and be named in the log.
    void pressToward(const std::function<void()>& press, const QString& pageName, const QString& document) {
        const QString before = currentPage();
        QQuickItem* const pageBefore = page();
        const QStringList markBefore = markedEntries();
        const std::string logged = "[PagesLoader] Cannot open the page " + pageName.toStdString() + ": ";
        const auto timesLogged = [&] {
            const auto lines = log_->lines();
            return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(logged) != std::string::npos;
            });
        };
        const auto loggedBefore = timesLogged();
        press();
        if (QTest::currentTestFailed())
            return;
        if (pageBuilt(document)) {
            QTRY_COMPARE(currentPage(), pageName);
            return;
        }
        // The click has done all it does before it returns; a moment more for anything queued.
        QTest::qWait(100);
        QCOMPARE(currentPage(), before);
        QCOMPARE(page(), pageBefore);
        QVERIFY(page() && page()->isVisible());
        QCOMPARE(markedEntries(), markBefore);
        QVERIFY2(timesLogged() == loggedBefore + 1, logged.c_str());
    }
    void clickToward(const QString& objectName, const QString& pageName, const QString& document) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2((item = shown(objectName)) != nullptr, qPrintable(objectName));
        pressToward([&] { click(item); }, pageName, document);
    }

private slots:
    void initTestCase() {
        // The machines these tests run on are virtual ones; the monitor shows their figures all the same.
        SysMonController::setInstanceSources({{}, [] { return false; }, {}, {}});
        client_.start(lines_, testing_support::localServiceOptions(),
                      [this](testing_support::LibraryWithLocalService&, testing_support::TempSettings&,
                             CommandLineInterface&) {
                          // The program's log takes the interface's messages as start-up sets it.
                          log_ = Log::create()->addWriter<SharedLogLines>().get();
                          installQtMessageHandler();
                      });
        QVERIFY(window());
        // The service's community servers show their entry.
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->numCommunityServers() > 0, 30000);
    }
    void init() { QVERIFY(window()); }

    // Each entry from the home page: it opens its page, or the window stays where it was.
    void everySidebarEntry() {
        for (const QVariant& value : sidebarPages()) {
            const QVariantMap entry = value.toMap();
            const QString name =
                QStringLiteral("sidebar_") + entry.value(QStringLiteral("nameInEvent")).toString();
            openPage("sidebar_home", QStringLiteral("HomePage"));
            QVERIFY2(shown(name), qPrintable(name));
            const QString document = entry.value(QStringLiteral("qmlDocument")).toString();
            clickToward(name, entry.value(QStringLiteral("stackPage")).toString(), document);
            if (QTest::currentTestFailed())
                return;
            if (pageBuilt(document))
                QCOMPARE(markedEntries(), QStringList{name});
            // A page's tour opens over the window on the first visit; a user puts it off.
            if (QQuickItem* later = shown(QStringLiteral("laterLink")))
                click(later);
            QTRY_VERIFY(!shown(QStringLiteral("laterLink")));
        }
    }

    // A new user's home page: "Optimize", the empty last session's "Add connection" and the
    // hardware block's "Go to General Settings".
    void homePageButtons() {
        openPage("sidebar_home", QStringLiteral("HomePage"));
        const QString library = QStringLiteral("../content/views/GamesLibrary/GamesLibrary.qml");
        clickToward(QStringLiteral("optimizeButton"), QStringLiteral("GamesLibrary"), library);
        if (QTest::currentTestFailed())
            return;
        // Back home the page slides in again from the right.
        openPage("sidebar_home", QStringLiteral("HomePage"));
        QQuickItem* empty = nullptr;
        QTRY_VERIFY((empty = shown(QStringLiteral("lastSessionEmptyState"))) != nullptr);
        pressToward(
            [&] { client_window::clickLink(window(), findShown(empty, QStringLiteral("emptyStateAux"))); },
            QStringLiteral("GamesLibrary"), library);
        if (QTest::currentTestFailed())
            return;
        // The hardware block shows while its monitor is on and this machine's processor has a name.
        auto* monitor = singleton<SysMonController>("SysMonController");
        monitor->setEnabled(true);
        openPage("sidebar_home", QStringLiteral("HomePage"));
        if (!monitor->available())
            return;
        QQuickItem* link = nullptr;
        QTRY_VERIFY((link = shown(QStringLiteral("generalSettingsLink"))) != nullptr);
        // Scrolled into the window, as a user scrolls down to it.
        QQuickItem* flickable = findNamed(page(), QStringLiteral("pageFlickable"));
        QVERIFY(flickable);
        const qreal top = link->mapToItem(flickable, QPointF()).y();
        flickable->setProperty("contentY",
                               flickable->property("contentY").toReal() + top - flickable->height() / 2);
        clickToward(QStringLiteral("generalSettingsLink"), QStringLiteral("GeneralSettings"),
                    QStringLiteral("views/GeneralSettings/GeneralSettings.qml"));
    }

    // The search's "Request application" when nothing matches: the library with its request
    // pop-up over it, which a user cancels before going elsewhere.
    void requestApplication() {
        openPage("sidebar_home", QStringLiteral("HomePage"));
        QQuickItem* search = shown(QStringLiteral("navbarSearch"));
        click(search);
        QTRY_VERIFY(search->hasActiveFocus());
        client_window::typeText(window(), QStringLiteral("zzqqxx"));
        clickToward(QStringLiteral("requestApplication"), QStringLiteral("GamesLibrary"),
                    QStringLiteral("../content/views/GamesLibrary/GamesLibrary.qml"));
        if (QTest::currentTestFailed())
            return;
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = findObject(page(), QStringLiteral("popupRequestGame"))) != nullptr);
        click(qobject_cast<QQuickItem*>(findObject(popup, QStringLiteral("cancelButton"))));
        QTRY_VERIFY(!findObject(page(), QStringLiteral("popupRequestGame"), false));
    }

    // The connections page with a recent application: its "Add" card, and the tour's last
    // dialog's "Add another game".
    void connectionsPageButtons() {
        singleton<RecentAppsController>("RecentAppsController")->addApp(1);
        openPage("sidebar_connections", QStringLiteral("ConnectionPage"));
        const QString library = QStringLiteral("views/GamesLibrary/GamesLibrary.qml");
        clickToward(QStringLiteral("addButtonMousearea"), QStringLiteral("GamesLibrary"), library);
        openPage("sidebar_connections", QStringLiteral("ConnectionPage"));
        window()->setProperty("shouldShowFtueCompletionModal", true);
        clickToward(QStringLiteral("exploreButton"), QStringLiteral("GamesLibrary"), library);
    }
};

QTEST_APPLESS_MAIN(NavigationWindowTest)
#include "navigation_window_test.moc"
