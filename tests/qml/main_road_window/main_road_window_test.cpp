// The main road through the real client's window as a new user walks it, with the local
// service in this process: an empty data directory, the onboarding, the sign-in form with the
// demo account, the loading screen, the home page, the search, the game page of Counter-Strike 2,
// a manual route applied, the proxy running with the game on, log out, and the quit.
// Each step is a test function run in order; once one fails the rest are skipped, since they
// stand on it. A picture of each step goes to artefacts/main-road/.
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "controllers/app_controller.h"
#include "controllers/game_page_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "relay/login_controller.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/client_window.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

using client_window::findShown;
using client_window::findShownText;

// The names of this process's threads, as the system lists them. Qt's D-Bus connection thread,
// once the tray asked for it, stays to the end of the process whatever the program does.
QStringList threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    names.removeAll(QStringLiteral("QDBusConnection"));
    names.sort();
    return names;
}

// "table:name" of every stored setting, and "table" of every table, read through a connection
// of its own beside the store's.
QSet<QString> storedRows(const QString& file) {
    QSet<QString> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("main-road-check"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), db);
            QStringList names;
            while (tables.next())
                names << tables.value(0).toString();
            for (const QString& table : names) {
                rows.insert(table);
                QSqlQuery entries(db);
                if (!entries.exec(QStringLiteral("SELECT name FROM \"%1\"").arg(table)))
                    continue;
                while (entries.next())
                    rows.insert(table + QLatin1Char(':') + entries.value(0).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("main-road-check"));
    return rows;
}

// Stored settings rows only: "table:name" entries.
QStringList settingRows(const QSet<QString>& rows) {
    QStringList found;
    for (const QString& row : rows) {
        if (row.contains(QLatin1Char(':')))
            found << row;
    }
    found.sort();
    return found;
}

}  // namespace

class MainRoadWindowTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    std::unique_ptr<testing_support::LibraryWithLocalService> local_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    App* game_ = nullptr;
    QStringList threadsBeforeStart_;
    int shot_ = 0;
    bool roadBroken_ = false;

    template <typename T>
    T* singleton(const char* name) {
        return engine_->singletonInstance<T*>(qmlTypeId("morvane", 1, 0, name));
    }
    QQuickItem* root() const { return window_->contentItem(); }
    QQuickItem* named(const char* name) const { return client_window::findNamed(root(), QString::fromLatin1(name)); }
    QQuickItem* shown(const char* name) const { return findShown(root(), QString::fromLatin1(name)); }
    QQuickItem* pagesLoader() const { return named("pagesLoader"); }
    QString currentPage() const {
        QQuickItem* loader = pagesLoader();
        return loader ? loader->property("currentPage").toString() : QString();
    }
    QQuickItem* page() const { return qvariant_cast<QQuickItem*>(pagesLoader()->property("item")); }
    QString storageFile() const { return settings_->folder() + QStringLiteral("/storage.db"); }

    void click(QQuickItem* item) { client_window::click(window_, item); }
    void typeText(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window_, c.toLatin1());
    }
    void typeInto(const char* field, const QString& text) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2((item = shown(field)) != nullptr, field);
        click(item);
        QTRY_VERIFY(item->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_, Qt::Key_Backspace);
        typeText(text);
        QTRY_COMPARE(item->property("text").toString(), text);
    }
    void shoot(const char* step) {
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral("artefacts/main-road"));
        window_->grabWindow().save(QStringLiteral("artefacts/main-road/%1-%2.png")
                                       .arg(++shot_, 2, 10, QLatin1Char('0'))
                                       .arg(QLatin1String(step)));
    }
    // Whatever notice or welcome covers the window goes the way a user sends it: by its close
    // mark, or "Explore on my own".
    void closeWhatCovers() {
        QTest::qWait(1000);
        if (QQuickItem* explore = shown("exploreButton"))
            click(explore);
        if (QQuickItem* mark = shown("closeMark"))
            click(mark);
        QTRY_VERIFY(!shown("exploreButton"));
    }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        local_ = testing_support::LibraryWithLocalService::withOptions(testing_support::localServiceOptions());
        useFrameFilterKit(true);
        settings_ = std::make_unique<testing_support::TempSettings>();
        threadsBeforeStart_ = threadNames();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, localServiceCommandLine(*local_));
        installInterfaceFonts();
    }
    void init() {
        if (roadBroken_)
            QSKIP("an earlier step of the road failed");
    }
    void cleanup() {
        if (QTest::currentTestFailed()) {
            roadBroken_ = true;
            printLogLinesOnFailure(lines_);
            if (window_)
                shoot("failed");
        }
    }
    void cleanupTestCase() {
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

    // The first start opens on the onboarding's first page; the store holds only what the start
    // itself writes, since reading a setting writes nothing.
    void firstStartShowsTheOnboarding() {
        // As the program starts: the window is loaded between the application's init and its
        // queued start, whose signal the window waits for.
        QSignalSpy started(app_.get(), &MorvaneApp::started);
        app_->init(&settings_->storage());
        engine_ = std::make_unique<QQmlApplicationEngine>();
        QString failure;
        window_ = client_window::open(*app_, *engine_, failure);
        QVERIFY2(window_, qPrintable(failure));
        QTRY_COMPARE(started.count(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QQuickItem* onboarding = named("modalGeneralOnboarding");
        QVERIFY(onboarding);
        QTRY_VERIFY(onboarding->property("active").toBool());
        QTRY_COMPARE(named("onboardingStackLayout")->property("currentIndex").toInt(), 0);
        shoot("onboarding");

        const QStringList rows = settingRows(storedRows(storageFile()));
        QCOMPARE(rows, (QStringList{QStringLiteral("general__integer:autostart_default_applied"),
                                    QStringLiteral("general__integer:window_size")}));
    }

    // Through the onboarding's pages to "Login", which hands over to the sign-in form.
    void onboardingLeadsToTheSignInForm() {
        QQuickItem* stack = named("onboardingStackLayout");
        click(named("nextPageButton"));
        QTRY_COMPARE(stack->property("currentIndex").toInt(), 1);
        click(named("nextPageButton"));
        QTRY_COMPARE(stack->property("currentIndex").toInt(), 2);
        shoot("survey");
        click(named("nextPageButton"));
        QTRY_VERIFY(!named("modalGeneralOnboarding")->property("active").toBool());
        QTRY_COMPARE(currentPage(), QStringLiteral("Login"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        QVERIFY(shown("buttonLogin"));
        shoot("sign-in-form");
    }

    // The demo account typed in and sent: the loading screen while the network map runs, then
    // the home page with its sidebar and navigation bar, and the proxy running.
    void demoAccountSignsIn() {
        const auto& data = local_->service().data();
        typeInto("textFieldEmail", QString::fromStdString(data.demo_email));
        typeInto("textFieldPassword", QString::fromStdString(data.demo_password));
        click(shown("buttonLogin"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("loadingProgress") != nullptr || currentPage() == QStringLiteral("HomePage"),
                                 30000);
        if (shown("loadingProgress"))
            shoot("loading");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("HomePage"), 90000);
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->proxyRunning(), 30000);
        closeWhatCovers();
        QTRY_VERIFY(shown("sidebar_home") != nullptr);
        QTRY_VERIFY(shown("navbarSearch") != nullptr);
        shoot("home");

        // The session's tables are made and no secret is readable in the store or the log.
        const QSet<QString> rows = storedRows(storageFile());
        QVERIFY2(rows.contains(QStringLiteral("apps")), qPrintable(QStringList(rows.values()).join(',')));
        QVERIFY2(rows.contains(QStringLiteral("icons")), qPrintable(QStringList(rows.values()).join(',')));
        QFile file(storageFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(QByteArray::fromStdString(data.demo_password)));
        for (const auto& line : lines_)
            QVERIFY2(line.find(data.demo_password) == std::string::npos, line.c_str());
    }

    // "Counter" in the navigation bar's search finds the game; its result opens the game page.
    void searchOpensTheGamePage() {
        click(shown("navbarSearch"));
        typeText(QStringLiteral("Counter"));
        QQuickItem* result = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((result = shown("searchResult_Counter-Strike 2")) != nullptr, 10000);
        shoot("search");
        click(result);
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        QTRY_VERIFY(findShownText(page(), QStringLiteral("Counter-Strike 2")));
        game_ = findApp(*app_->appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game_);
        QVERIFY(!game_->is_enabled());
        shoot("game-page");
    }

    // Manual → Europe → "Frankfurt #1": back on the game page with the route diagram, its first
    // legs measured to the bridges.
    void manualServerDrawsTheRoutes() {
        click(findShown(page(), QStringLiteral("step2")));
        QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("regionSelection"));
        click(findShown(page(), QStringLiteral("card_manual")));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShown(page(), QStringLiteral("serversDropdownManual"))) && list->width() > 0);
        shoot("manual");
        QQuickItem* region = nullptr;
        QTRY_VERIFY((region = findShownText(list, QStringLiteral("Europe"))) != nullptr);
        click(region);
        QQuickItem* server = nullptr;
        QTRY_VERIFY((server = findShownText(list, QStringLiteral("Frankfurt #1"))) != nullptr);
        QTest::qWait(500);  // the list unfolds before the row rests where it is clicked
        server = findShownText(list, QStringLiteral("Frankfurt #1"));
        click(server);
        // A server without its ping measured asks for it first; it is picked once the ping shows.
        if (!QTest::qWaitFor([this] { return currentPage() == QStringLiteral("GamePage"); }, 3000)) {
            QTest::qWait(5000);
            if (QQuickItem* again = findShownText(findShown(page(), QStringLiteral("serversDropdownManual")),
                                                  QStringLiteral("Frankfurt #1")))
                click(again);
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("GamePage"), 30000);

        auto* controller = singleton<GamePageController>("GamePageController");
        QTRY_VERIFY_WITH_TIMEOUT(controller->diagramVisible() && !controller->routes().isEmpty(), 30000);
        QTRY_VERIFY(findShownText(page(), QStringLiteral("Frankfurt #1")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QQuickItem* leg = findShown(page(), QStringLiteral("pingLeftSide"));
                bool number = false;
                if (leg)
                    leg->property("ping").toString().toInt(&number);
                return number;
            }(),
            30000);
        shoot("routes");
    }

    // "Apply routes": the game on, the proxy running, the connections page opened.
    void applyRoutesTurnsTheGameOn() {
        click(findShown(page(), QStringLiteral("applyRoutesButton")));
        QTRY_VERIFY_WITH_TIMEOUT(game_->is_enabled(), 10000);
        QVERIFY(singleton<AppController>("AppController")->proxyRunning());
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionPage"));
        shoot("applied");
    }

    // Back on the game page through the search, its power button switches the game off; with
    // no traffic of the game yet there is nothing to confirm.
    void powerButtonSwitchesTheGameOff() {
        click(shown("navbarSearch"));
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Counter"));
        QQuickItem* result = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((result = shown("searchResult_Counter-Strike 2")) != nullptr, 10000);
        click(result);
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QQuickItem* power = nullptr;
        QTRY_VERIFY((power = findShown(page(), QStringLiteral("disableButtonMouseArea"))) != nullptr);
        shoot("running");
        click(power);
        QTRY_VERIFY_WITH_TIMEOUT(!game_->is_enabled(), 10000);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Routes disabled successfully.")));
        shoot("switched-off");
    }

    // Log out: the sign-in form again, the game's session ended.
    void logOutReturnsToTheSignInForm() {
        QVERIFY(QMetaObject::invokeMethod(singleton<LoginController>("LoginController"), "logout", Q_ARG(bool, true)));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!singleton<AppController>("AppController")->proxyRunning(), 30000);
        shoot("logged-out");
    }

    // Quit: the window and the application object go, and every thread they started with them.
    void quitLeavesNothingRunning() {
        engine_.reset();
        window_ = nullptr;
        dismissAllDialogs(*ErrorInterface::instance());
        app_.reset();
        QTRY_VERIFY2_WITH_TIMEOUT(threadNames() == threadsBeforeStart_,
                                  qPrintable(threadNames().join(',') + QStringLiteral(" now, before the start: ") +
                                             threadsBeforeStart_.join(',')),
                                  40000);
    }
};

QTEST_APPLESS_MAIN(MainRoadWindowTest)
#include "main_road_window_test.moc"
