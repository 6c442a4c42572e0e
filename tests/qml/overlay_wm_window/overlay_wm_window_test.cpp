// The overlay HUD in the real client's window on a desktop with a window manager (openbox on a
// virtual X server of the test's own): a fullscreen program named like a catalogue game ("TL.exe")
// gets the HUD at the tracker's next tick, keeps the active window, the input focus and the
// keys typed while the HUD is up, and the HUD goes at the next tick once the program leaves
// fullscreen. Skipped with its reason where openbox or Xvfb cannot run.
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "games/game_overlay.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "tests/games/x11_game_window.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/openbox_session.h"

namespace {

// The tracker's ticks from now to the HUD's next change of visibility. The tick that sees the
// change is the first or, when the test saw it just as a tick was already past its X queries, the
// second; counting ticks instead of milliseconds keeps that true on a machine too busy to keep
// the timer's 500 ms.
class TicksToChange {
public:
    TicksToChange(QQuickWindow* hud, QTimer* poll) {
        QObject::connect(poll, &QTimer::timeout, &context_, [this] { ++ticks_; });
        QObject::connect(hud, &QWindow::visibleChanged, &context_, [this] {
            if (atChange_ < 0)
                atChange_ = ticks_;
        });
    }
    // Ticks finished before the one that made the change.
    int before() const { return atChange_; }

private:
    QObject context_;
    int ticks_ = 0;
    int atChange_ = -1;
};

constexpr int atTheFirstOrSecondTick = 1;

}  // namespace

class OverlayWindowManagerTest : public WindowTestCase {
    Q_OBJECT
    testing_support::OpenboxSession desktop_{QSize(1600, 1000)};

public:
    OverlayWindowManagerTest() : WindowTestCase({.prefix = "overlay-wm-window"}) {
        if (desktop_.running())
            desktop_.useDisplay();
    }

private:
    QQuickWindow* hud() {
        return client_.engine().rootObjects().first()->findChild<QQuickWindow*>(QStringLiteral("hud"));
    }
    // The tracker's poll, which runs while any game's overlay is on.
    QTimer* poll() {
        return client_.app().gameOverlay()->findChild<QTimer*>(QStringLiteral("foregroundPoll"));
    }
    // Whether the window covers the whole screen under the manager.
    bool fillsScreen(std::uint32_t window) const {
        const auto frame = desktop_.geometry(desktop_.topLevelOf(window));
        return frame && *frame == (testing_support::OpenboxSession::Rect{0, 0, 1600, 1000});
    }

private slots:
    void initTestCase() {
        if (!desktop_.running())
            QSKIP(qPrintable(desktop_.skipReason()));
        client_.start(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
    }

    // A case that fails half-way leaves the overlay on and the HUD up for the next.
    void cleanup() {
        WindowTestCase::cleanup();
        if (App* game = client_.app().appsRegistry()->find_app(1518))
            game->set_enable_overlay(false);
        if (QQuickWindow* display = hud())
            QTRY_VERIFY_WITH_TIMEOUT(!display->isVisible(), 5000);
    }

    void theGameKeepsTheKeyboardWhileTheHudIsUp() {
        App* game = client_.app().appsRegistry()->find_app(1518);
        QVERIFY(game);
        game->set_enable_overlay(true);  // as its game page's switch does
        QQuickWindow* display = hud();
        QVERIFY(display);
        QVERIFY(!display->isVisible());

        games_testing::GameWindow tl(QStringLiteral(MORVANE_X11_WINDOW_HELPER), 800, 600,
                                     QStringLiteral("fullscreen"));
        QVERIFY(!tl.id().isEmpty());
        const std::uint32_t id = tl.id().toUInt();
        // The manager maps it fullscreen and gives it the focus, as it does a new window.
        QTRY_VERIFY_WITH_TIMEOUT(fillsScreen(id) && desktop_.activeWindow() == id, 10000);
        {
            QVERIFY(poll());
            const TicksToChange ticks(display, poll());
            QTRY_VERIFY_WITH_TIMEOUT(display->isVisible() && display->isExposed(), 5000);
            QVERIFY2(ticks.before() <= atTheFirstOrSecondTick, qPrintable(QString::number(ticks.before())));
        }
        QCOMPARE(display->y(), 5);

        // The HUD takes nothing from the game: the active window, the focus and the keys stay
        // with it, and the HUD stands above it.
        QCOMPARE(desktop_.activeWindow(), id);
        QCOMPARE(desktop_.topLevelOf(desktop_.inputFocus()), desktop_.topLevelOf(id));
        QVERIFY(games_testing::xdotool(
            {QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QTRY_COMPARE(tl.keys(), (QStringList{"0x61", "0x62", "0x63"}));
        QCOMPARE(desktop_.activeWindow(), id);
        const std::vector<std::uint32_t> stack = desktop_.stacking();
        const auto hudAt =
            std::find(stack.begin(), stack.end(), static_cast<std::uint32_t>(display->winId()));
        const auto gameAt = std::find(stack.begin(), stack.end(), desktop_.topLevelOf(id));
        QVERIFY(hudAt != stack.end() && gameAt != stack.end());
        QVERIFY2(hudAt > gameAt, "the HUD is drawn over the fullscreen game");
        pictures_.take(display, QStringLiteral("hud"));

        // Out of fullscreen, the HUD goes within a tick.
        tl.setFullscreen(false);
        QTRY_VERIFY_WITH_TIMEOUT(!fillsScreen(id), 10000);
        {
            QVERIFY(poll());
            const TicksToChange ticks(display, poll());
            QTRY_VERIFY_WITH_TIMEOUT(!display->isVisible(), 5000);
            QVERIFY2(ticks.before() <= atTheFirstOrSecondTick, qPrintable(QString::number(ticks.before())));
        }
        QCOMPARE(desktop_.activeWindow(), id);

        // Back to fullscreen and the HUD comes again; a click on it for a drag takes no focus.
        tl.setFullscreen(true);
        QTRY_VERIFY_WITH_TIMEOUT(display->isVisible() && display->isExposed(), 5000);
        const QPoint onHud = display->geometry().center();
        QVERIFY(games_testing::xdotool({QStringLiteral("mousemove"), QString::number(onHud.x()),
                                        QString::number(onHud.y()), QStringLiteral("click"),
                                        QStringLiteral("1")}));
        QVERIFY(games_testing::xdotool({QStringLiteral("key"), QStringLiteral("d")}));
        QTRY_COMPARE(tl.keys().value(3), QStringLiteral("0x64"));
        QCOMPARE(desktop_.activeWindow(), id);
        game->set_enable_overlay(false);
        QTRY_VERIFY(!display->isVisible());
    }

    // The manager exits and leaves its _NET_ACTIVE_WINDOW on the root, naming the game: the
    // tracker follows the focus instead, and the next manager's active window after that.
    void aChangeOfWindowManagerIsFollowed() {
        App* game = client_.app().appsRegistry()->find_app(1518);
        QVERIFY(game);
        game->set_enable_overlay(true);
        QQuickWindow* display = hud();
        games_testing::GameWindow tl(QStringLiteral(MORVANE_X11_WINDOW_HELPER), 800, 600,
                                     QStringLiteral("fullscreen"));
        const std::uint32_t id = tl.id().toUInt();
        QTRY_VERIFY_WITH_TIMEOUT(fillsScreen(id) && desktop_.activeWindow() == id, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(display->isVisible(), 5000);

        // The manager gives the window its normal size back as it leaves; the game fills the
        // screen again by itself and has the focus: the HUD is back.
        QVERIFY(desktop_.stopWindowManager());
        qInfo("active window after the manager left: %u (the game: %u)", desktop_.activeWindow(), id);
        QVERIFY(games_testing::xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), tl.id(),
                                        QStringLiteral("0"), QStringLiteral("0")}));
        QVERIFY(games_testing::xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), tl.id(),
                                        QStringLiteral("1600"), QStringLiteral("1000")}));
        QVERIFY(tl.focus());
        QTRY_VERIFY_WITH_TIMEOUT(fillsScreen(id), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(display->isVisible(), 5000);
        // The focus moves to the client's window, whatever the old property still names.
        QVERIFY(games_testing::xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window()->winId())}));
        QTRY_VERIFY_WITH_TIMEOUT(!display->isVisible(), 5000);

        QVERIFY(desktop_.startWindowManager());
        QVERIFY(tl.focus());
        QTRY_VERIFY_WITH_TIMEOUT(desktop_.activeWindow() == id, 10000);
        tl.setFullscreen(false);
        QTRY_VERIFY_WITH_TIMEOUT(!fillsScreen(id), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!display->isVisible(), 5000);
        game->set_enable_overlay(false);
    }
};

QTEST_APPLESS_MAIN(OverlayWindowManagerTest)
#include "overlay_wm_window_test.moc"
