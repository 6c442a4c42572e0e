// The client's window on a desktop as a user has one: openbox manages the windows of a virtual
// X server of the test's own (tests/support/openbox_session.h), there is no system tray, and the
// pointer is the X server's own (xdotool's test input). A window dragged by its top strip stops where the
// button is released, and the window's × on this tray-less desktop minimises it (the default
// setting minimises on close) instead of hiding it where nothing could bring it back.
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "tests/qml/window_test_case.h"
#include "tests/support/openbox_session.h"
#include "tests/support/temp_dirs.h"

namespace {

// Runs xdotool with the arguments; false when it could not run or failed.
bool xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The window's place on the X server's screen, as the window manager has put it; none on failure.
QPoint serverPositionOf(WId window) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(window)});
    if (!tool.waitForFinished(10000))
        return {-1, -1};
    const QString text = QString::fromLatin1(tool.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(text);
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-1, -1);
}

bool movePointer(QPoint to) {
    return xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

}  // namespace

class DesktopWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::OpenboxSession desktop_{QSize(1600, 1000)};
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};

    // The strip at the window's top that a first start shows: the onboarding's, or the sign-in form's.
    QQuickItem* strip() const {
        QQuickItem* onboarding = shown(QStringLiteral("onboardingDragStrip"));
        return onboarding ? onboarding : shown(QStringLiteral("loginDragStrip"));
    }

    QPoint serverPosition() const { return serverPositionOf(window()->winId()); }

public:
    DesktopWindowTest() : WindowTestCase({.prefix = "desktop-window", .width = WindowShots::Width::Left}) {
        if (desktop_.running())
            desktop_.useDisplay();
    }

private slots:
    void initTestCase() {
        if (!desktop_.running())
            QSKIP(qPrintable(desktop_.skipReason()));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP(
                "xdotool is needed to drive the virtual display's pointer (scripts/setup-deps.sh installs "
                "it)");
        client_.open(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
        QTRY_VERIFY_WITH_TIMEOUT(strip(), 30000);
    }
    void init() { QVERIFY(window()); }

    // The window system moves the window from the press to the release, as a title bar moves it;
    // after the release the pointer goes on alone. The X server's geometry is the truth while
    // the move lasts: the window hears of its new place when the move ends.
    void dragByTheStripEndsAtTheRelease() {
        QQuickItem* strip = this->strip();
        QVERIFY(strip);
        const QPoint start = window()->position();
        const QPoint pressAt =
            strip->mapToGlobal(QPointF(strip->width() * 0.3, strip->height() / 2)).toPoint();
        const QPoint offset(120, 60);
        QVERIFY(movePointer(pressAt));
        QSignalSpy pressed(strip, SIGNAL(pressed(QQuickMouseEvent*)));
        QVERIFY(pressed.isValid());
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        // The strip hands the move over as it takes the press.
        QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, 5000);
        // In steps, as a hand moves it, each seen by the window manager before the next.
        for (int step = 1; step <= 6; ++step) {
            QVERIFY(movePointer(pressAt + offset * step / 6));
            QTest::qWait(30);
        }
        QTRY_COMPARE_WITH_TIMEOUT(serverPosition() - start, offset, 5000);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(window()->position() - start, offset, 5000);
        // A window still held by the move would follow this at once; the manager's answer to the
        // pointer's motion has nothing to wait on but time, so the check gives it some.
        QVERIFY(movePointer(pressAt + offset + QPoint(200, 150)));
        QTest::qWait(500);
        QCOMPARE(serverPosition() - start, offset);
        QCOMPARE(window()->position() - start, offset);
        shoot("after-drag");
    }

    // No tray on this desktop: the × with "minimise on close" on leaves the window minimised,
    // where the taskbar or the window manager brings it back.
    void closeWithoutATrayMinimises() {
        QObject* tray = client_window::findObject(window(), QStringLiteral("tray"), false);
        QVERIFY(tray);
        if (tray->property("available").toBool())
            QSKIP("this display has a system tray");
        QVERIFY(window()->isVisible());
        window()->close();
        QTRY_COMPARE_WITH_TIMEOUT(window()->visibility(), QWindow::Minimized, 5000);
        window()->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(strip());
    }
};

QTEST_APPLESS_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
