// The games library in the real client's window, signed in to the local service in this process,
// on the fixture machine of tests/games: the two games its Steam folders hold are found by the
// scan and listed first, the search narrows the grid, a tile opens its game's page and a request
// for a missing game reaches the service, at both scales; then a fullscreen "TL.exe" window shows
// the overlay HUD at the top of the screen. Pictures into artefacts/games-library-window-*.png.
#include <QAbstractItemModel>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

#include "controllers/app_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "models/apps_model.h"
#include "platform/win/standin_state.h"
#include "tests/games/fixture_machine.h"
#include "tests/games/x11_game_window.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShownText;

}  // namespace

class GamesLibraryWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;

public:
    GamesLibraryWindowTest() : WindowTestCase({.prefix = "games-library-window", .closeToasts = true}) {}

private:
    // The names the grid lists, in its order.
    QStringList listed() const {
        QQuickItem* grid = page() ? findNamed(page(), QStringLiteral("gamesRepeater")) : nullptr;
        auto* model = grid ? qvariant_cast<QAbstractItemModel*>(grid->property("model")) : nullptr;
        QStringList names;
        for (int row = 0; model && row < model->rowCount(); ++row)
            names << model->index(row, 0).data(AppsModel::Name).toString();
        return names;
    }
    void search(const QString& text) {
        QQuickItem* field = shown(QStringLiteral("textFieldSearchLibrary"));
        QVERIFY(field);
        click(field);
        client_window::replaceText(window(), field, text);
    }
    bool requestSent(const std::string& name) const {
        for (const auto& body : client_.local().service().recorder().sink_bodies("game_requests")) {
            if (body.find("official_game_name") != std::string::npos && body.find(name) != std::string::npos)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        client_.start(
            lines_, testing_support::localServiceOptions(),
            [this](testing_support::LibraryWithLocalService&, testing_support::TempSettings&,
                   CommandLineInterface&) {
                StandInState::instance().setPath(dirs_.data.path() + QStringLiteral("/standin.json"));
                QVERIFY(games_testing::seedFixtureMachine());
            });
        QVERIFY(window());
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        StandInState::instance().setPath(QString());
    }

    void library_data() {
        QTest::addColumn<int>("windowSize");
        QTest::newRow("compact") << 1;
        QTest::newRow("full") << 0;
    }
    // The installed games first, the search, a tile to its page and a request sent.
    void library() {
        QFETCH(int, windowSize);
        auto* controller = client_.singleton<AppController>("AppController");
        controller->setApplicationWindowSize(windowSize);
        QTRY_COMPARE(window()->width(), windowSize == 0 ? 1440 : 1080);
        client_window::openFromSidebar(window(), QStringLiteral("sidebar_library"),
                                       QStringLiteral("GamesLibrary"));
        // 570 in C:'s Steam folder, 730 in the library D: holds; the scan reads past D:'s broken one.
        QTRY_COMPARE_WITH_TIMEOUT(listed().mid(0, 2), (QStringList{"Counter-Strike 2", "Dota 2"}), 30000);
        shoot("installed-first");
        // Every letter of the index stands inside the window, down to "Z".
        QQuickItem* last = shown(QStringLiteral("indexLetter_Z"));
        QVERIFY(last);
        QVERIFY2(last->mapToScene(QPointF(0, last->height())).y() <= window()->height(),
                 qPrintable(QString::number(last->mapToScene(QPointF(0, last->height())).y())));

        // "Games" in the side menu leaves out the browser, installed games still first.
        click(shown(QStringLiteral("sideMenuEntry_game")));
        QTRY_VERIFY(!listed().isEmpty() && !listed().contains(QStringLiteral("Chrome")));
        QCOMPARE(listed().mid(0, 2), (QStringList{"Counter-Strike 2", "Dota 2"}));
        click(shown(QStringLiteral("sideMenuEntry_all")));
        QTRY_VERIFY(listed().contains(QStringLiteral("Chrome")));

        search(QStringLiteral("dota"));
        QTRY_COMPARE(listed(), QStringList{"Dota 2"});
        QVERIFY(!shown(QStringLiteral("librarySearchEmptyState")));
        search(QStringLiteral("no such game"));
        QTRY_VERIFY(shown(QStringLiteral("librarySearchEmptyState")));
        QVERIFY(findShownText(root(), QStringLiteral("We could not find \"no such game\".")));
        shoot("no-results");
        search(QStringLiteral("dota"));
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = shown(QStringLiteral("gameTile_5"))) != nullptr);
        click(findNamed(tile, QStringLiteral("tileMouseArea")));
        QTRY_COMPARE(client_window::currentPage(window()), QStringLiteral("GamePage"));
        QCOMPARE(page()->property("appId").toInt(), 5);

        // Back in the library, a fresh page: the search has gone and the pop-up opens empty.
        client_window::openFromSidebar(window(), QStringLiteral("sidebar_library"),
                                       QStringLiteral("GamesLibrary"));
        click(shown(QStringLiteral("buttonRequest")));
        QQuickItem* name = nullptr;
        QTRY_VERIFY((name = shown(QStringLiteral("tfOfficialName"))) != nullptr);
        const QString game = QStringLiteral("Shooter %1").arg(windowSize);
        click(name);
        client_window::typeText(window(), game);
        QQuickItem* website = shown(QStringLiteral("tfWebsite"));
        click(website);
        client_window::typeText(window(), QStringLiteral("https://shooter.example"));
        QQuickItem* send = shown(QStringLiteral("requestButton"));
        QTRY_VERIFY(send && send->isEnabled());
        shoot("request");
        click(send);
        QTRY_VERIFY_WITH_TIMEOUT(requestSent(game.toStdString()), 30000);
        QTRY_VERIFY(!shown(QStringLiteral("tfOfficialName")));
        shoot("request-sent");
    }

    // Application 1518's overlay on and its game's window, "TL.exe", filling the screen with the
    // focus: the HUD shows centred 5 px below the screen's top, and goes with the game's window.
    void overlayHudOverAFullscreenGame() {
        App* game = client_.app().appsRegistry()->find_app(1518);
        QVERIFY(game);
        game->set_enable_overlay(true);  // as its game page's switch does
        auto* hud = client_.engine().rootObjects().first()->findChild<QQuickWindow*>(QStringLiteral("hud"));
        QVERIFY(hud);
        QVERIFY(!hud->isVisible());
        const QRect screen = window()->screen()->geometry();
        {
            games_testing::GameWindow tl(QStringLiteral(MORVANE_X11_WINDOW_HELPER), screen.width(),
                                         screen.height());
            QVERIFY(!tl.id().isEmpty());
            QVERIFY(tl.focus());
            QTRY_VERIFY_WITH_TIMEOUT(hud->isVisible(), 5000);
            QCOMPARE(hud->y(), screen.y() + 5);
            QCOMPARE(hud->x(),
                     static_cast<int>(std::trunc(screen.x() + screen.width() / 2.0 - hud->width() / 2.0)));
            pictures_.take(hud, QStringLiteral("hud"));
            // The game keeps the keyboard.
            QProcess focus;
            focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            QVERIFY(focus.waitForFinished());
            QCOMPARE(QString::fromLatin1(focus.readAll()).trimmed(), tl.id());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!hud->isVisible(), 5000);
        game->set_enable_overlay(false);
    }
};

QTEST_APPLESS_MAIN(GamesLibraryWindowTest)
#include "games_library_window_test.moc"
