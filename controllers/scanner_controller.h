#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

#include "diagnostics/diagnostic_test.h"
#include "diagnostics/diagnostics_config.h"

class DiskStorage;
class QJSEngine;
class QQmlEngine;

// The diagnostics page's network scanner: runs the chosen tests one after the other,
// gathers their results into one report and keeps the last 20 reports.
class ScannerController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Test currentTest READ currentTest NOTIFY currentTestChanged)
    Q_PROPERTY(int speedtestState READ speedtestState NOTIFY speedtestStateChanged)
    // The stored reports as getHistory() gives them, for views that follow each finished scan.
    Q_PROPERTY(QJsonArray history READ getHistory NOTIFY historyChanged)
public:
    enum class Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 };
    Q_ENUM(Test)

    // Makes the test of one kind with the scanner as parent; null when that kind cannot run here.
    using TestFactory = std::function<DiagnosticTest*(Test test, QObject* parent)>;

    explicit ScannerController(DiskStorage* storage, QObject* parent = nullptr);
    ~ScannerController() override;
    // The QML singleton; its tests are the real ones, configured by the controllers host.
    static ScannerController* create(QQmlEngine*, QJSEngine*);
    // The real test of that kind, configured by config, with parent.
    static DiagnosticTest* makeTest(Test test, QObject* parent, const DiagnosticsConfig& config);
    // The tests a scan runs; none can run until one is installed.
    void setTestFactory(TestFactory factory) { factory_ = std::move(factory); }

    Test currentTest() const { return currentTest_; }
    int speedtestState() const { return speedtestState_; }

    Q_INVOKABLE bool start(bool dns, bool ping, bool speedtest, bool mtr);
    Q_INVOKABLE void stop();
    Q_INVOKABLE QJsonArray getHistory() const;

    static QString testName(Test test);

signals:
    void currentTestChanged(ScannerController::Test value);
    void speedtestStateChanged(int value);
    void testDone(ScannerController::Test test, QJsonObject result);
    void errorOccurred(ScannerController::Test test, QString error);
    void finished(QJsonObject report);
    // A report was stored; emitted before the scan's finished().
    void historyChanged();

private:
    using Clock = std::chrono::steady_clock;

    void runNext();
    void onTestFinished(DiagnosticTest* test, DiagnosticTest::Result* result);
    void recordResult(const QJsonObject& result);
    void reset();
    void appendHistory(const QJsonObject& report);
    void setCurrentTest(Test test);

    DiskStorage* storage_;
    TestFactory factory_;
    Test currentTest_ = Test::NoTest;
    int speedtestState_ = 0;
    std::vector<std::pair<Test, DiagnosticTest*>> queue_;
    int nextIndex_ = 0;
    // Counts the ended scans, so that an end deferred from one scan never ends the next.
    quint64 scanSerial_ = 0;
    QJsonArray results_;
    QString error_;
    Clock::time_point scanStart_;
    Clock::time_point testStart_;
};
