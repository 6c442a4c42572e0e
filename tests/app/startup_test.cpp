#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Runs the real client executable in its own data, runtime and temporary
// folders, the way a user starts it.
class StartupTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> root_;

    QString dir(const QString& name) const { return root_->filePath(name); }

    QProcess* client(const QStringList& args) {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir("config"));
        env.insert("XDG_RUNTIME_DIR", dir("runtime"));
        env.insert("TMPDIR", dir("tmp"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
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

    void stop(QProcess* p) {
        p->terminate();
        QVERIFY(p->waitForFinished(5000));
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

    void badCommandLineStopsStartUp() {
        QProcess* p = client({"--ws"});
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

        QProcess* second = client({"--logging"});
        second->start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        // The second instance neither took over the log nor stopped the first.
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

    void verifyProxyRuleShowsTheVerdictInsteadOfTheInterface() {
        QFile rules(dir("work/game.rules"));
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write("default { tcp_bridges: 2; }\ndefault { tcp_bridges: 3; }\n");
        rules.close();
        QProcess* p = client({"--logging", "--verify-proxy-rule", "game.rules"});
        p->start();
        // The verdict box waits for the user; the log shows what it says.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("[Info ] Error:\r\nAllow only one default rule"), 10000);
        QCOMPARE(p->state(), QProcess::Running);
        stop(p);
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

    void unusableDataDirectoryStopsStartUp() {
        // A file where the configuration folder should be: the data directory cannot be made.
        QFile blocker(dir("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess* p = client({});
        QProcessEnvironment env = p->processEnvironment();
        env.insert("XDG_CONFIG_HOME", dir("blocked"));
        p->setProcessEnvironment(env);
        p->start();
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitCode(), 1);
        QVERIFY(p->readAllStandardError().contains("Cannot open disk storage: "));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
