/*
 * Runs ScannerController through whole scans with tests whose end the script chooses, and checks
 * the returned state, the signals, the report and the stored history. Tests gives the controller a
 * factory for ScriptedTest objects; finishRunning() then ends the one that has started, and within
 * that same call the controller moves to its next test or closes the scan. A failure, a missing
 * result or a stop closes the scan early, leaving an empty row for the test concerned. One case
 * uses the real tests against a missing resolver file and a refusing port, and another watches the
 * history through a QML binding.
 */
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include <QTemporaryDir>

#include "controllers/scanner_controller.h"
#include "core/settings/disk_storage.h"
#include "diagnostics/speedtest.h"
#include "diagnostics/speedtest_settings.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/temp_settings.h"

namespace {

using Test = ScannerController::Test;

// A test the scanner runs; the test script decides when and how it ends, through the frame's
// own stop and error paths.
class ScriptedTest final : public DiagnosticTest {
    Q_OBJECT
public:
    // Its JSON has the key "value" even when the number is 0, so a row with a result can be told
    // from the empty object of a failed test.
    struct Value final : Result {
        QJsonObject toJson() const override { return {{QStringLiteral("value"), value}}; }
        int value = 0;
    };

    // The parent comes from whoever calls the factory, so the test can be deleted from outside;
    // that is why Tests holds these objects through QPointer.
    ScriptedTest(Test kind, QObject* parent) : DiagnosticTest(parent), kind(kind) {}
    // The pointer leads into this object and is good only as long as the test lives. Null stands
    // for a test that ended with nothing to report.
    Result* result() override { return withoutResult ? nullptr : &value_; }
    // The value is stored before stop(), because the scanner reacts to the end inside that call
    // and takes the result then.
    void succeed(int value) {
        value_.value = value;
        stop();
    }
    // Only emits the error signal; the value and the flags stay as they are.
    void fail(const QString& message) { emit errorOccurred(message); }

    const Test kind;
    // Set by onStart() alone. The scanner makes its tests before it runs them, so this flag
    // separates the test in progress from those still waiting.
    bool started = false;
    bool withoutResult = false;

protected:
    void onStart() override { started = true; }

private:
    Value value_;
};

// Makes scripted tests and keeps them, in the order the scanner asked for them.
struct Tests {
    ScannerController::TestFactory factory() {
        // The lambda holds a pointer to this Tests object, which therefore has to stay alive and
        // at the same address as long as the scanner may call the factory.
        return [this](Test kind, QObject* parent) {
            auto* test = new ScriptedTest(kind, parent);
            made.push_back(test);
            return test;
        };
    }
    // Gives the first test, in creation order, that still exists, has started and is not marked
    // finished. With dns finished and mtr started, the search passes over dns and returns mtr; a
    // test made but not started is passed over too.
    ScriptedTest* running() const {
        for (const auto& test : made) {
            // The QPointer is checked first, since the scanner may have deleted the test by now.
            if (test && test->started && !finishedOnes.contains(test.data())) {
                return test;
            }
        }
        return nullptr;
    }
    // Needs a test in progress: the pointer from running() is used without a check.
    void finishRunning(int value) {
        ScriptedTest* test = running();
        // Marked before succeed(), which can start the next test before it returns; from then on
        // running() has to find that one.
        finishedOnes.insert(test);
        test->succeed(value);
    }
    // An entry turns null when its test is deleted but keeps its place, so the size still tells
    // how many tests were asked for.
    std::vector<QPointer<ScriptedTest>> made;
    QSet<ScriptedTest*> finishedOnes;
};

// Lists the "test" field of each row in report order. A report without a "tests" array gives an
// empty list, so comparing with this list checks the number of rows as well as their order.
QStringList testNames(const QJsonObject& report) {
    QStringList names;
    for (const auto& row : report.value(QStringLiteral("tests")).toArray()) {
        names << row.toObject().value(QStringLiteral("test")).toString();
    }
    return names;
}

}  // namespace

class ScannerControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::TempSettings> settings_;

private slots:
    // Qt Test calls this before each test function, so no scan history carries over from one to
    // the next.
    void init() { settings_ = std::make_unique<testing_support::TempSettings>(); }
    void cleanup() { settings_.reset(); }

    // The four flags of start() choose dns, ping, speedtest and mtr, in that order. Here the first
    // and the last are set, so mtr must follow dns directly.
    void testsRunInTheirFixedOrder() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QSignalSpy done(&scanner, &ScannerController::testDone);
        QVERIFY(scanner.start(true, false, false, true));
        QCOMPARE(scanner.currentTest(), Test::Dns);
        QVERIFY(!scanner.start(true, true, true, true));  // one scan at a time
        tests.finishRunning(1);
        QCOMPARE(scanner.currentTest(), Test::Mtr);
        tests.finishRunning(2);
        // No event loop turn is needed: the scan has closed by the time the last finishRunning()
        // returns.
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(done.count(), 2);
        // The first index picks the emission, the second the signal's argument.
        const QJsonObject report = finished.at(0).at(0).toJsonObject();
        QCOMPARE(testNames(report), (QStringList{"dns", "mtr"}));
        QCOMPARE(report.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(report.value(QStringLiteral("isp")).toString(), QStringLiteral("Test ISP"));
        QCOMPARE(report.value(QStringLiteral("ip")).toString(), QStringLiteral("1.2.3.4"));
        // Row 1 is mtr, which ended with 2; dns ended with 1, so a mix-up of rows or results would
        // show here.
        const QJsonObject row = report.value(QStringLiteral("tests")).toArray().at(1).toObject();
        QCOMPARE(row.value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toInt(), 2);
        QCOMPARE(scanner.getHistory().size(), 1);
    }

    void nothingToRunOrNothingRunning() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        // With no test chosen start() refuses, and the stop() after it has no scan to end, so
        // neither may leave a report in the history.
        QVERIFY(!scanner.start(false, false, false, false));
        scanner.stop();
        QVERIFY(scanner.getHistory().isEmpty());
        // Without the tests of this machine nothing can start.
        ScannerController bare(&settings_->storage());
        QVERIFY(!bare.start(true, false, false, false));
        QCOMPARE(bare.currentTest(), Test::NoTest);
    }

    // Chooses ping and mtr and lets ping fail. The scan must close with ping's row alone, and mtr
    // must not run.
    void anErrorEndsTheScanAndALateResultIsIgnored() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QSignalSpy errors(&scanner, &ScannerController::errorOccurred);
        QVERIFY(scanner.start(false, true, false, true));
        // A QPointer, because the scanner may delete the failed test at a moment the script does
        // not control; the check further down relies on it turning null.
        QPointer<ScriptedTest> ping = tests.running();
        // Marked by hand, since the test ends through fail() and not through finishRunning().
        // Otherwise running() could return it again during the second scan.
        tests.finishedOnes.insert(ping.data());
        // The test ends (without a result) before it reports its error; the report still
        // carries the error, beside the failed test's empty row.
        ping->fail(QStringLiteral("no route"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(finished.count(), 1);
        const QJsonObject report = finished.at(0).at(0).toJsonObject();
        QCOMPARE(report.value(QStringLiteral("error")).toString(), QStringLiteral("no route"));
        QCOMPARE(testNames(report), QStringList{"ping"});
        // The next scan starts clean; the ended scan's test reporting late changes nothing.
        QVERIFY(scanner.start(true, false, false, false));
        // Whether the old test still exists here depends on when the scanner deletes it. If it
        // does, it reports both a result and an error, and neither may reach the new scan.
        if (ping) {
            ping->succeed(9);
            emit ping->errorOccurred(QStringLiteral("late"));
        }
        QTest::qWait(0);  // nor does the end the failed test's scan deferred
        QCOMPARE(scanner.currentTest(), Test::Dns);
        QCOMPARE(errors.count(), 1);
        // By now ping, mtr and dns have been made in that order. Ping is marked or gone and mtr
        // did not start, so this ends dns.
        tests.finishRunning(3);
        QCOMPARE(finished.count(), 2);
        const QJsonObject second = finished.at(1).at(0).toJsonObject();
        QCOMPARE(testNames(second), QStringList{"dns"});
        // The text "no route" from the first scan must not be carried into this report.
        QCOMPARE(second.value(QStringLiteral("error")).toString(), QString());
    }

    // Covers a test that stops by itself with a null result and no error signal. The scan ends
    // there, and ping, though chosen, does not start.
    void aTestWithoutResultEndsTheScanWithItsEmptyRow() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(true, true, false, false));
        ScriptedTest* dns = tests.running();
        tests.finishedOnes.insert(dns);
        // Has to be set before stop(), as the scanner may ask for the result during that call.
        dns->withoutResult = true;
        dns->stop();
        // Waits for the signal, so the check holds whether the scanner closes such a scan at once
        // or on a later turn of the event loop.
        QTRY_COMPARE(finished.count(), 1);
        const QJsonObject report = finished.at(0).at(0).toJsonObject();
        QCOMPARE(testNames(report), QStringList{"dns"});
        QVERIFY(report.value(QStringLiteral("tests"))
                    .toArray()
                    .at(0)
                    .toObject()
                    .value("result")
                    .toObject()
                    .isEmpty());
        QCOMPARE(report.value(QStringLiteral("error")).toString(), QString());
        // Both chosen tests were made when the scan started, although only dns ran. The second is
        // either deleted already or was not started.
        QCOMPARE(tests.made.size(), 2u);
        QVERIFY(tests.made.back().isNull() || !tests.made.back()->started);
    }

    // A cancelled scan keeps its finished rows and gives the test it interrupted an empty one, so
    // that the history shows it failed rather than as a complete scan of fewer tests.
    void stoppedScanKeepsItsRowsAndMarksTheInterruptedTest() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        // Chooses dns, speedtest and mtr. The stop comes during speedtest, so mtr, which was still
        // waiting, gets no row at all.
        QVERIFY(scanner.start(true, false, true, true));
        tests.finishRunning(1);
        QCOMPARE(scanner.currentTest(), Test::Speedtest);
        scanner.stop();
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        const QJsonObject report = scanner.getHistory().at(0).toObject();
        QCOMPARE(testNames(report), (QStringList{"dns", "speedtest"}));
        const QJsonArray rows = report.value(QStringLiteral("tests")).toArray();
        QVERIFY(!rows.at(0).toObject().value("result").toObject().isEmpty());
        QVERIFY(rows.at(1).toObject().value("result").toObject().isEmpty());
    }

    // The real tests of this machine, each failing as a user would see it: no system DNS servers
    // (at once, inside start), a speed-test service that does not answer (after its retries).
    void aRealFailingTestEndsTheScanWithItsError() {
        QTemporaryDir dir;
        DiagnosticsConfig config;
        // The directory is new and the file is not created in it, so the DNS test finds no servers
        // whatever this machine's own configuration is.
        config.resolvConf = dir.filePath(QStringLiteral("no-resolv.conf"));
        // Bound and never listening for the whole test, so no other test's listener takes the port.
        const testing_support::RefusingTcpPort closed;
        const quint16 port = closed.port();
        QVERIFY(port != 0);
        SpeedtestSettings silent;
        silent.configUrl = QStringLiteral("https://127.0.0.1:%1/speedtest/config.xml").arg(port);
        // These settings are shared beyond this object, which is why the end of the test puts the
        // defaults back.
        setSpeedtestSettings(silent);
        // Each case names the tests to switch on, the error text expected in both the signal and
        // the report, and the rows that must remain.
        const struct {
            const char* name;
            bool dns, speedtest;
            QString error;
            QStringList rows;
        } cases[] = {
            {"NoSystemDns", true, false, QStringLiteral("Cannot determine the system DNS servers"), {"dns"}},
            {"SilentSpeedService",
             false,
             true,
             QStringLiteral("Could not retrieve the speedtest configuration"),
             {"speedtest"}},
        };
        ScannerController scanner(&settings_->storage());
        Tests scripted;
        bool real = true;
        // The factory reads `real` by reference at each call, so one scanner can alternate between
        // a real failing scan and a scripted clean one without being set up again.
        scanner.setTestFactory([&](Test kind, QObject* parent) {
            return real ? ScannerController::makeTest(kind, parent, config)
                        : scripted.factory()(kind, parent);
        });
        QStringList order;
        QJsonObject report;
        QString error;
        QList<int> states;
        // Connected before any scan starts, because the DNS case fails inside start() and its
        // signals would otherwise be missed.
        connect(&scanner, &ScannerController::testDone, this, [&](Test, const QJsonObject& row) {
            order << QStringLiteral("testDone %1")
                         .arg(row.value("result").toObject().isEmpty() ? "empty" : "full");
        });
        // Only the return to NoTest is recorded. The changes that announce a starting test would
        // otherwise mix into the order checked below.
        connect(&scanner, &ScannerController::currentTestChanged, this, [&](Test test) {
            if (test == Test::NoTest) {
                order << QStringLiteral("NoTest");
            }
        });
        connect(&scanner, &ScannerController::finished, this, [&](const QJsonObject& value) {
            order << QStringLiteral("finished");
            report = value;
        });
        connect(&scanner, &ScannerController::errorOccurred, this, [&](Test, const QString& text) {
            order << QStringLiteral("errorOccurred");
            error = text;
        });
        connect(&scanner, &ScannerController::speedtestStateChanged, this,
                [&](int state) { states << state; });
        for (const auto& c : cases) {
            // Without this the errorOccurred left by the first case would satisfy the second
            // case's wait at once.
            order.clear();
            real = true;
            QVERIFY2(scanner.start(c.dns, false, c.speedtest, false), c.name);
            // Returns immediately when the error came inside start(); the ten seconds leave room
            // for the speed test's retries.
            QVERIFY2(QTest::qWaitFor([&] { return order.contains(QStringLiteral("errorOccurred")); }, 10000),
                     c.name);
            // The error comes last, so whoever handles it finds the scan closed and its report
            // delivered.
            QCOMPARE(order, (QStringList{"testDone empty", "NoTest", "finished", "errorOccurred"}));
            QCOMPARE(error, c.error);
            QCOMPARE(report.value(QStringLiteral("error")).toString(), c.error);
            QCOMPARE(testNames(report), c.rows);
            // The last entry is the one to look at, since the history also holds the earlier scans
            // of this loop.
            QCOMPARE(testNames(scanner.getHistory().last().toObject()), c.rows);
            // The next scan starts clean.
            real = false;
            QVERIFY2(scanner.start(true, false, false, false), c.name);
            scripted.finishRunning(1);
            QCOMPARE(report.value(QStringLiteral("error")).toString(), QString());
        }
        // The speed test's stages reached the scanner, the last being its end.
        QCOMPARE(states, (QList<int>{int(Speedtest::State::FetchConfig), int(Speedtest::State::Done)}));
        QCOMPARE(scanner.speedtestState(), int(Speedtest::State::Done));
        setSpeedtestSettings({});
    }

    // A view bound to the history, as the scanner tab's is, follows each stored scan: the first
    // scan of a session must already make the history available.
    void boundHistoryFollowsEachScan() {
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        QQmlEngine engine;
        // The context does not take ownership of the scanner. The engine and the view are declared
        // after it and so are destroyed first, and no binding outlives the object it reads.
        engine.rootContext()->setContextProperty(QStringLiteral("scanner"), &scanner);
        QQmlComponent component(&engine);
        // The binding reads scanner.history, so it is evaluated again when the property's change
        // signal comes. slice() copies the list before reverse() turns it, which puts the newest
        // scan at index 0; an empty history gives -1 as newest.
        component.setData(R"(
            import QtQml
            QtObject {
                property var historyData: scanner.history.slice().reverse()
                readonly property int count: historyData.length
                readonly property int newest: count > 0 ? historyData[0].tests[0].result.value : -1
            })",
                          QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("count").toInt(), 0);
        QSignalSpy changed(&scanner, &ScannerController::historyChanged);
        QSignalSpy finished(&scanner, &ScannerController::finished);
        // No scan count is -1, so a missing finished signal makes the comparison in the loop fail.
        int countAtFinish = -1;
        // With the view as context object, the connection goes away together with the view.
        connect(&scanner, &ScannerController::finished, view.get(),
                [&] { countAtFinish = view->property("count").toInt(); });
        // The scans end with 10 and 20, so `newest` shows that the view has the latest report and
        // not merely the right number of them.
        for (int scan = 1; scan <= 2; ++scan) {
            QVERIFY(scanner.start(true, false, false, false));
            tests.finishRunning(10 * scan);
            QCOMPARE(changed.count(), scan);
            QCOMPARE(view->property("count").toInt(), scan);
            QCOMPARE(view->property("newest").toInt(), 10 * scan);
            // Whoever handles the end of the scan finds it stored already.
            QCOMPARE(countAtFinish, scan);
        }
        // A scan that never starts stores nothing.
        QVERIFY(!scanner.start(false, false, false, false));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(finished.count(), 2);
    }

    void historyKeepsTwentyReports() {
        // Valid JSON, but an object where the history is a list. It must be read as an empty
        // history and must not keep later scans from being stored.
        QVERIFY(settings_->storage().internet_diagnostic.scanner_result.write(
            QStringLiteral(R"({"not":"a list"})")));
        Tests tests;
        ScannerController scanner(&settings_->storage());
        scanner.setTestFactory(tests.factory());
        QVERIFY(scanner.getHistory().isEmpty());
        // The 21 scans carry the values 0 to 20. Keeping twenty drops the oldest, value 0, so the
        // first remaining report holds 1.
        for (int scan = 0; scan < 21; ++scan) {
            QVERIFY(scanner.start(true, false, false, false));
            tests.finishRunning(scan);
        }
        const QJsonArray history = scanner.getHistory();
        QCOMPARE(history.size(), 20);
        const auto firstValue = history.at(0)
                                    .toObject()
                                    .value(QStringLiteral("tests"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("result"))
                                    .toObject()
                                    .value(QStringLiteral("value"))
                                    .toInt();
        QCOMPARE(firstValue, 1);
    }
};

// Runs with a QCoreApplication: there is an event loop for timers and sockets, but no display is
// needed.
QTEST_GUILESS_MAIN(ScannerControllerTest)
#include "scanner_controller_test.moc"
