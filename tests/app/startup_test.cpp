#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

#include "app/instance_channel.h"
#include "core/settings/disk_storage.h"
#include "performance/journaled_tweak.h"
#include "performance/tweak_journal.h"
#include "platform/win/process_handle.h"
#include "tests/app/x_desktop.h"
#include "tests/support/sleeping_child.h"

// Runs the real client executable in its own data, runtime and temporary
// folders, the way a user starts it: with no screen, or on the virtual X server
// the test runs on where its windows matter.
constexpr QFile::Permissions allAccess = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions ownerAccess = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

enum class Screen { None, Desktop };

const QString windowTitle = QStringLiteral("Morvane");

template <typename Test>
int pixelsWhere(const QImage& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += test(picture.pixelColor(x, y));
        }
    }
    return count;
}

// The program's mark is red on dark: an icon showing it has red in it.
bool showsTheLogo(const QImage& picture) {
    const auto red = [](const QColor& c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; };
    return pixelsWhere(picture, red) >= 8;
}

// A window that has drawn its page: light text on the dark background.
bool showsAPage(const QImage& picture) {
    const auto light = [](const QColor& c) { return c.lightness() > 200; };
    return pixelsWhere(picture, light) >= 200;
}

class StartupTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> root_;

    QString dir(const QString& name) const { return root_->filePath(name); }

    QProcess* client(const QStringList& args, Screen screen = Screen::None) {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir("config"));
        env.insert("XDG_RUNTIME_DIR", dir("runtime"));
        env.insert("TMPDIR", dir("tmp"));
        if (screen == Screen::Desktop) {
            env.insert("QT_QPA_PLATFORM", "xcb");
            // The tray is the X server's alone, not one that a session bus may offer.
            env.remove("DBUS_SESSION_BUS_ADDRESS");
        } else {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        }
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir("work"));
        p->setProgram(MORVANE_BINARY);
        p->setArguments(args);
        return p;
    }

    QString logText() const {
        QFile file(dir("work/client.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // SIGTERM, which the client answers with its whole quit.
    void stop(QProcess* p) {
        p->terminate();
        QVERIFY(p->waitForFinished(20000));
    }

    // A failure that stops start-up shows in a box that waits for the user (and goes to the log): whoever
    // started the client from a menu reads no stderr.
    void expectFailureBox(QProcess* p, const QString& text) {
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[Error] UI-message: " + text), 10000);
        QTest::qWait(300);
        QCOMPARE(p->state(), QProcess::Running);
        stop(p);
    }

private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        for (const char* sub : {"config", "runtime", "tmp", "work"}) {
            QVERIFY(QDir(root_->path()).mkpath(sub));
        }
        QFile::setPermissions(dir("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void versionPrintsBuildAndEnds() {
        QProcess* p = client({"--version", "--logging"});
        p->start();
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(out.startsWith("Morvane v5.20.1 Release\nBuild date: "), qPrintable(out));
        QVERIFY(!QFile::exists(dir("work/client.log")));
    }

    void badCommandLineStopsStartUp_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing value") << QStringList{"--ws"};
        QTest::newRow("port out of range") << QStringList{"--ws=127.0.0.1:99999"};
        QTest::newRow("no host") << QStringList{"--diagnostics=:::::"};
    }
    void badCommandLineStopsStartUp() {
        QFETCH(QStringList, args);
        QProcess* p = client(args);
        p->start();
        QVERIFY(p->waitForFinished(10000));
        QVERIFY(p->exitCode() != 0);
        QVERIFY(p->readAllStandardError().contains("Failed to parse command-line arguments: "));
    }

    void firstInstanceLogsHeaderAndSecondHandsOver() {
        QProcess* first = client({"--logging", "--minimized"});
        first->start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Arguments: --logging --minimized \n"), 10000);
        const QString log = logText();
        QVERIFY(log.contains("[Info ] Started: "));
        QVERIFY(log.contains("[Info ] Version: 5.20.1\n"));
        QVERIFY(log.contains("[Info ] Hardware concurrency: "));
        // The settings store opens after the log header is written.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir("config/Morvane/storage.db")), 10000);
        // Other local users read none of it.
        QCOMPARE(QFileInfo(dir("config/Morvane")).permissions() & allAccess, ownerAccess);
        QCOMPARE(QFileInfo(dir("config/Morvane/storage.db")).permissions() & allAccess, ownerReadWrite);
        QCOMPARE(QFileInfo(dir("work/client.log")).permissions() & allAccess, ownerReadWrite);

        QProcess* second = client({"--logging"});
        second->start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        // The second instance neither took over the log nor stopped the first.
        QVERIFY(logText().contains("Arguments: --logging --minimized \n"));
        QCOMPARE(first->state(), QProcess::Running);

        // From another session (its own runtime directory) the profile is still taken.
        QVERIFY(QDir(root_->path()).mkpath("runtime2"));
        QFile::setPermissions(dir("runtime2"), ownerAccess);
        QProcess* otherSession = client({"--logging"});
        QProcessEnvironment env = otherSession->processEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir("runtime2"));
        otherSession->setProcessEnvironment(env);
        otherSession->start();
        QVERIFY(otherSession->waitForFinished(10000));
        QCOMPARE(otherSession->exitStatus(), QProcess::NormalExit);
        QCOMPARE(otherSession->exitCode(), 0);
        QVERIFY(otherSession->readAllStandardError().contains("Morvane already runs on this profile"));
        QVERIFY(logText().contains("Arguments: --logging --minimized \n"));
        QCOMPARE(first->state(), QProcess::Running);
        stop(first);

        // With the first gone the lock is free again.
        QProcess* third = client({});
        third->start();
        QTest::qWait(1500);
        QCOMPARE(third->state(), QProcess::Running);
        stop(third);
    }

    // A start while the running instance is being killed: the kernel still holds its lock and its
    // channel takes the connection, but the instance reads nothing and ends. The new client must
    // take its place rather than hand its start to an instance that is gone.
    void startWhileTheRunningInstanceEndsTakesItsPlace() {
        const QString lockPath = dir("runtime/{40a0c09c-965f-4cc1-9c33-27055e8d75c4}.lock");
        const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        bool ended = false;
        const auto release = qScopeGuard([&] {
            if (!ended) {
                ::close(lock);
            }
        });
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        QLocalServer channel;
        QVERIFY(channel.listen(dir("runtime/") + QLatin1String(instanceServerName)));
        connect(&channel, &QLocalServer::newConnection, this, [&] {
            // What the kernel does once the killed instance's files close: the lock goes, the
            // connection ends unread.
            ::close(lock);
            QLocalSocket* connection = channel.nextPendingConnection();
            connection->abort();
            connection->deleteLater();
            ended = true;
        });
        QProcess* p = client({"--logging"});
        p->start();
        QVERIFY(p->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(ended, 15000);
        channel.close();
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("RHI backend: ") || p->state() != QProcess::Running,
                                 30000);
        QVERIFY2(p->state() == QProcess::Running, "the start was handed to an instance that had ended");
        // It is the running instance now: the next start hands over to it.
        QProcess* second = client({"--logging"});
        second->start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(p->state(), QProcess::Running);
        stop(p);
    }

    // The client's main window once it is on the screen; 0 when it does not come in time.
    static xcb_window_t shownWindow(XDesktop& desktop, const QProcess& client, int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        xcb_window_t window = 0;
        while (!(window = desktop.viewableWindowOf(client.processId(), windowTitle)) &&
               !deadline.hasExpired()) {
            QTest::qWait(50);
        }
        return window;
    }

    // A picture of the whole screen, for a person to look at.
    static void shoot(XDesktop& desktop, const char* name) {
        QTest::qWait(500);
        QDir().mkpath(QStringLiteral("artefacts"));
        desktop.screenPicture().save(QStringLiteral("artefacts/%1.png").arg(QLatin1String(name)));
    }

    // Started to the tray, the program shows its mark there; starting it again brings its window
    // to the front with the input, and × sends it back to the tray (minimising on close is on in a
    // fresh store).
    void secondStartBringsTheWindowBackFromTheTray() {
        XDesktop desktop;
        QVERIFY(desktop.ok());
        desktop.provideTray();
        QProcess* first = client({"--minimized"}, Screen::Desktop);
        first->start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.dockedIcons().empty(), 30000);
        const xcb_window_t icon = desktop.dockedIcons().front();
        QTRY_VERIFY_WITH_TIMEOUT(showsTheLogo(desktop.picture(icon)), 10000);
        QTest::qWait(1000);
        QCOMPARE(desktop.viewableWindowOf(first->processId(), windowTitle), 0u);

        QProcess* second = client({}, Screen::Desktop);
        second->start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        const xcb_window_t window = shownWindow(desktop, *first, 10000);
        QVERIFY(window);
        QTRY_COMPARE(desktop.inputFocus(), window);
        QTRY_VERIFY_WITH_TIMEOUT(showsAPage(desktop.picture(window)), 15000);
        shoot(desktop, "window-back-after-second-start");

        desktop.requestClose(window);
        QTRY_VERIFY(!desktop.viewable(window));
        QCOMPARE(first->state(), QProcess::Running);
        // Back in the tray, it comes out with the next start as well.
        QProcess* third = client({}, Screen::Desktop);
        third->start();
        QVERIFY(third->waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.viewable(window), 10000);
        stop(first);
    }

    // A desktop without a tray would leave a hidden window nothing to come back by: started to
    // the tray or closed with ×, the window goes to the taskbar instead and stays on the screen
    // (this one has no window manager to take it off).
    void withoutTrayTheWindowIsMinimisedInsteadOfHidden() {
        XDesktop desktop;
        QVERIFY(desktop.ok());
        QProcess* p = client({"--minimized"}, Screen::Desktop);
        p->start();
        QVERIFY(p->waitForStarted());
        const xcb_window_t window = shownWindow(desktop, *p, 30000);
        QVERIFY(window);

        desktop.requestClose(window);
        const auto askedToMinimise = [&] {
            const auto& asked = desktop.minimiseRequests();
            return std::find(asked.begin(), asked.end(), window) != asked.end();
        };
        QTRY_VERIFY(askedToMinimise());
        QVERIFY(desktop.viewable(window));
        QCOMPARE(p->state(), QProcess::Running);
        stop(p);
    }

    // Root loads with every native registration and host in place: its window is up, no type or
    // singleton is missing, and the client keeps running.
    void rootLoadsWithTheNativeTypes() {
        QProcess* p = client({"--logging"});
        p->start();
        QVERIFY(p->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("RHI backend: "), 30000);
        QTest::qWait(1500);
        QCOMPARE(p->state(), QProcess::Running);
        const QString log = logText();
        for (const char* failure :
             {"is not a type", "\" is not installed", "No QML singleton", "needs the settings store",
              "Loading of module", "Could not determine app window"}) {
            QVERIFY2(!log.contains(QString::fromLatin1(failure)), failure);
        }
        for (const char* name :
             {"AppController", "GeneralSettingsController", "GamePageController", "NetworkMapController",
              "OnBoardingController", "ProfileController", "BuildInfo", "BlurInterface"}) {
            QVERIFY2(!log.contains(QString::fromLatin1(name) + " is not defined"), name);
        }
        stop(p);
        const QString errors = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error:"),
                 qPrintable(errors));
    }

    // A quit signal takes the window's way out: the loop ends, the engine and its controllers go, the
    // settings store is flushed, and the process ends with 0 as after the tray's Quit.
    void quitSignalEndsThroughTheQuitPath_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM";
        QTest::newRow("SIGINT") << SIGINT << "SIGINT";
        QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP";
    }
    void quitSignalEndsThroughTheQuitPath() {
        QFETCH(int, signalNumber);
        QFETCH(QString, name);
        QProcess* p = client({"--logging"});
        p->start();
        QVERIFY(p->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("RHI backend: "), 30000);
        QCOMPARE(::kill(static_cast<pid_t>(p->processId()), signalNumber), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString log = logText();
        const auto order = {"[Signals] " + name + ": quitting", QStringLiteral("About to quit"),
                            QStringLiteral("QApplication::exec returned"),
                            QStringLiteral("[Settings] Settings store flushed")};
        qsizetype at = 0;
        for (const QString& line : order) {
            const qsizetype found = log.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable("missing, or out of order: " + line + "\n" + log));
            at = found;
        }
        const QString errors = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error:"),
                 qPrintable(errors));
    }

    static int niceOf(std::uint32_t processId) {
        errno = 0;
        return ::getpriority(PRIO_PROCESS, static_cast<id_t>(processId));
    }

    // A quit signal puts back the background programs the boost lowered before the process ends,
    // rather than leaving them at IDLE until the next start rolls the journal back.
    void quitSignalPutsTheLoweredProgramsBack() {
        const int idle = *niceOfPriorityClass(priority_class::idle);
        // Under `nice` the child cannot start above this process.
        const int start = std::max(4, niceOf(0));
        if (start >= idle) {
            QSKIP("at this nice value there is nothing to lower");
        }
        testing_support::SleepingChild listed(QStringLiteral("SearchIndexer.exe"), 120);
        QCOMPARE(::setpriority(PRIO_PROCESS, listed.id(), start), 0);
        // The client lowers only what it can raise back: without CAP_SYS_NICE (or a nice limit that
        // allows it) a lowered process stays lowered, so it lowers nothing at all.
        QCOMPARE(::setpriority(PRIO_PROCESS, listed.id(), idle), 0);
        const bool mayRaiseBack = ::setpriority(PRIO_PROCESS, listed.id(), start) == 0;
        if (!mayRaiseBack) {
            QSKIP(
                "putting a lowered process back needs CAP_SYS_NICE, so the client lowers none here "
                "(performance_process_tweaker_test checks that it keeps them)");
        }
        {
            QVERIFY(QDir(dir("config")).mkpath("Morvane"));
            DiskStorage storage(nullptr);
            QString error;
            QVERIFY2(storage.open(QDir(dir("config/Morvane")), error), qPrintable(error));
            QVERIFY(storage.fps_boost.deprioritize_system.write(true));
        }
        QProcess* p = client({"--logging"});
        p->start();
        QVERIFY(p->waitForStarted());
        // The boost's first tick comes 15 s after the start.
        const QString lowered =
            QStringLiteral("Priority of process %1 (searchindexer.exe) has been decreased to IDLE")
                .arg(listed.id());
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(lowered), 60000);
        QCOMPARE(niceOf(listed.id()), idle);

        QCOMPARE(::kill(static_cast<pid_t>(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().right(3000).constData());
        QCOMPARE(niceOf(listed.id()), start);
        // Undone, not left for the next start to roll back.
        QVERIFY(
            !TweakJournal(dir("config/Morvane/tweak-journal.json")).holds(tweak_names::deprioritizeSystem));
    }

    void consoleAloneCreatesNoLog() {
        QProcess* p = client({"--log-to-console"});
        p->start();
        QVERIFY(p->waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(p->state(), QProcess::Running);
        stop(p);
        QVERIFY(!QFile::exists(dir("work/client.log")));
        QVERIFY(!p->readAllStandardError().contains("Started: "));
    }

    // The verdict goes to the output, the log and a box instead of the client, which never starts
    // (no settings store); closing the box ends the run with the verdict's exit status.
    void verifyProxyRuleShowsTheVerdictInsteadOfTheClient_data() {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("sound") << QByteArray("default { tcp_bridges: 2; }\n") << "Success" << 0;
        QTest::newRow("two defaults")
            << QByteArray("default { tcp_bridges: 2; }\ndefault { tcp_bridges: 3; }\n")
            << "Error:\r\nAllow only one default rule" << 1;
        QTest::newRow("missing") << QByteArray() << "Exception opening/reading file" << 2;
    }
    void verifyProxyRuleShowsTheVerdictInsteadOfTheClient() {
        QFETCH(QByteArray, rules);
        QFETCH(QString, verdict);
        QFETCH(int, exitCode);
        if (!rules.isEmpty()) {
            QFile file(dir("work/game.rules"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(rules);
        }
        XDesktop desktop;
        QVERIFY(desktop.ok());
        QProcess* p = client({"--logging", "--verify-proxy-rule", "game.rules"}, Screen::Desktop);
        p->start();
        QVERIFY(p->waitForStarted());
        xcb_window_t box = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box = desktop.viewableWindowOf(p->processId(), QStringLiteral("Verify proxy rule file"))) != 0,
            15000);
        QCOMPARE(p->state(), QProcess::Running);
        desktop.requestClose(box);
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), exitCode);
        QVERIFY(QString::fromUtf8(p->readAllStandardOutput()).startsWith(verdict));
        QVERIFY(logText().contains("[Info ] " + verdict));
        QVERIFY(!QFile::exists(dir("config/Morvane/storage.db")));
    }

    void diagnosticsLinkCarriesStartEventsAndTheLog() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        QTcpSocket* peer = nullptr;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, this, [&] { received += peer->readAll(); });
            peer->write("MorvaneDiagLink v1\n");
        });
        QProcess* p = client({"--diagnostics=127.0.0.1:" + QString::number(server.serverPort())});
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(received.contains("Arguments: --diagnostics"), 15000);
        QVERIFY(received.startsWith("OK\n"));
        const auto start = received.indexOf("|start|");
        const auto adapters = received.indexOf("|network_adapters|");
        const auto header = received.indexOf("Version: 5.20.1");
        QVERIFY(start > 0);
        QVERIFY(adapters > start);
        QVERIFY(header > adapters);
        QVERIFY(received.contains("\"version\":\"5.20.1\""));
        QVERIFY(!QFile::exists(dir("work/client.log")));
        stop(p);
    }

    // The box names the file, and the file stays as it was.
    void damagedSettingsDatabaseIsShownInABox() {
        QVERIFY(QDir(dir("config")).mkpath("Morvane"));
        const QString database = dir("config/Morvane/storage.db");
        const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x42');
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        QProcess* p = client({"--logging"});
        p->start();
        expectFailureBox(p, "Cannot open disk storage: Cannot open `" + database + "`: ");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    }

    void unusableDataDirectoryStopsStartUp() {
        // A file where the configuration folder should be: the data directory cannot be made.
        QFile blocker(dir("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess* p = client({"--logging"});
        QProcessEnvironment env = p->processEnvironment();
        env.insert("XDG_CONFIG_HOME", dir("blocked"));
        p->setProcessEnvironment(env);
        p->start();
        expectFailureBox(
            p, "Cannot open disk storage: Cannot open `" + dir("blocked/Morvane/storage.db") + "`: ");
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
