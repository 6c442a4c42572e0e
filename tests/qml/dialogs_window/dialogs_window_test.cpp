// The window's dialogs take turns, in the real client's window on a machine where no packet
// filter kit can start (no root): the sign-in's proxy error and the tour's welcome, then the game
// page's "Enable and Apply Routes" and the same error, the error while a page's own dialog stands.
// One dialog stands at a time, over its cover that no click passes, and the next comes once it
// has closed. On a virtual X server, with
// pictures into artefacts/dialogs-window-*.png.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "controllers/app_controller.h"
#include "controllers/game_page_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "relay/login_controller.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownText;

const QString ProxyError = QStringLiteral("No packet redirection methods available");
const QString Welcome = QStringLiteral("Welcome to Morvane");
const QString ProxyOff = QStringLiteral("The Morvane proxy is currently disabled");
const QString ResetSettings = QStringLiteral("Reset app settings");
constexpr int FrankfurtServer = 301;

}  // namespace

class DialogsWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;

public:
    DialogsWindowTest() : WindowTestCase({.prefix = "dialogs-window"}) {}

private:
    // The dialogs of this test that show now, by a text of each.
    QStringList standing() const {
        QStringList shown;
        for (const QString& text : {ProxyError, Welcome, ProxyOff, ResetSettings}) {
            if (findShownText(root(), text))
                shown << text;
        }
        return shown;
    }
    // Exactly the one dialog stands, over a cover that takes the clicks meant for the page: the
    // sidebar's profile entry opens nothing.
    void onlyOver(const QString& text) {
        QTRY_COMPARE(standing(), QStringList{text});
        QTest::qWait(300);  // a second dialog that opens at once would have opened by now
        QCOMPARE(standing(), QStringList{text});
        const QString before = currentPage();
        QQuickItem* entry = findShown(root(), QStringLiteral("sidebar_profile"));
        QVERIFY(entry);
        click(entry);
        QTest::qWait(300);
        QCOMPARE(currentPage(), before);
        QCOMPARE(standing(), QStringList{text});
    }

private slots:
    void initTestCase() {
        // Without a kit, as an unprivileged user's machine is: every start of the proxy fails.
        client_.open(lines_, testing_support::localServiceOptions(),
                     [](auto&, auto&, auto&) { useFrameFilterKit(false); });
        QVERIFY(window());
        client_.singleton<AppController>("AppController")->setApplicationWindowSize(1);
        QTRY_COMPARE(window()->width(), 1080);
    }

    void cleanup() {
        if (QTest::currentTestFailed() && window())
            shoot("failed");
        WindowTestCase::cleanup();
    }

    // A first sign-in: the proxy's error and the tour's welcome both ask for the window at the
    // end of the network map; one waits for the other.
    void signInErrorAndWelcomeTakeTurns() {
        client_.singleton<AppController>("AppController")->setGeneralOnboardingState(2);
        const auto& data = client_.local().service().data();
        QVERIFY(client_.singleton<LoginController>("LoginController")
                    ->startLogin(QString::fromStdString(data.demo_email),
                                 QString::fromStdString(data.demo_password), false));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("HomePage"), 90000);
        QTRY_VERIFY_WITH_TIMEOUT(!standing().isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->property("blur").toBool(), 30000);
        const QString first = standing().value(0);
        const QString second = first == ProxyError ? Welcome : ProxyError;
        for (const QString& turn : {first, second}) {
            onlyOver(turn);
            if (QTest::currentTestFailed())
                return;
            if (turn == ProxyError)
                QVERIFY(findShown(root(), QStringLiteral("overlayBlocker")));
            shoot(turn == first ? "first-dialog" : "second-dialog");
            if (turn == ProxyError)
                click(findShown(root(), QStringLiteral("modalRightButton")));
            else
                click(findShownText(root(), QStringLiteral("Explore on my own")));
        }
        QTRY_VERIFY(standing().isEmpty());
        QTRY_VERIFY(!findShown(root(), QStringLiteral("overlayBlocker")));
    }

    // "Apply routes" with the proxy off, then "Enable and Apply Routes": the proxy's error comes
    // once the offer has closed, over its own cover, and the advanced options' button under it
    // takes no click.
    void applyErrorWaitsForTheOffer() {
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        client_window::openGame(window(), *game);
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        // Manual → "Frankfurt #1" on the route selection, as its server list reports a pick.
        click(findNamed(page(), QStringLiteral("step2")));
        QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("regionSelection"));
        click(findNamed(page(), QStringLiteral("card_manual")));
        QQuickItem* servers = nullptr;
        QTRY_VERIFY((servers = findNamed(page(), QStringLiteral("serversDropdownManual"))) &&
                    servers->isVisible());
        QVERIFY(QMetaObject::invokeMethod(servers, "serverSelectionChanged",
                                          Q_ARG(QVariant, QStringLiteral("Frankfurt #1")),
                                          Q_ARG(QVariant, FrankfurtServer), Q_ARG(QVariant, false)));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        auto* controller = singleton<GamePageController>("GamePageController");
        QTRY_VERIFY_WITH_TIMEOUT(controller->enableApplyRoutes(), 30000);
        QQuickItem* apply = findNamed(page(), QStringLiteral("applyRoutesButton"));
        QVERIFY(apply);
        QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), 30000);
        QVERIFY(!client_.singleton<AppController>("AppController")->proxyRunning());
        click(apply);
        onlyOver(ProxyOff);
        if (QTest::currentTestFailed())
            return;
        shoot("proxy-off-offer");
        click(findShown(root(), QStringLiteral("proxyDisabledConfirm")));
        onlyOver(ProxyError);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(findShown(root(), QStringLiteral("overlayBlocker")));
        QQuickItem* advanced = findNamed(page(), QStringLiteral("advancedConfigurationsButton"));
        QVERIFY(advanced && advanced->isVisible());
        click(advanced);
        QTest::qWait(300);
        QObject* options = client_window::findObject(page(), QStringLiteral("popupAdvConfigs"), false);
        QVERIFY(options);
        QVERIFY2(!options->property("opened").toBool(), "the advanced options opened behind the error");
        shoot("apply-error");
        click(findShown(root(), QStringLiteral("modalRightButton")));
        QTRY_VERIFY(standing().isEmpty());
        QTRY_VERIFY(!findShown(root(), QStringLiteral("overlayBlocker")));
        QVERIFY(!game->is_enabled());
        // The page takes clicks again.
        click(advanced);
        QTRY_VERIFY(options->property("opened").toBool());
        QMetaObject::invokeMethod(options, "close");
        QTRY_VERIFY(!options->property("opened").toBool());
    }

    // A page's own dialog stands when the native side asks for one (the tray's menu starts the
    // proxy, which fails): the hub's error waits until the page's dialog has closed.
    void hubErrorWaitsForAPageDialog() {
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        click(findNamed(page(), QStringLiteral("buttonResetConfigs")));
        onlyOver(ResetSettings);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!client_.singleton<AppController>("AppController")->startProxy());
        onlyOver(ResetSettings);
        if (QTest::currentTestFailed())
            return;
        shoot("page-dialog-first");
        click(findShown(root(), QStringLiteral("modalLeftButton")));  // Cancel
        onlyOver(ProxyError);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(findShown(root(), QStringLiteral("overlayBlocker")));
        shoot("hub-error-after");
        click(findShown(root(), QStringLiteral("modalRightButton")));
        QTRY_VERIFY(standing().isEmpty());
        QTRY_VERIFY(!findShown(root(), QStringLiteral("overlayBlocker")));
    }
};

QTEST_APPLESS_MAIN(DialogsWindowTest)
#include "dialogs_window_test.moc"
