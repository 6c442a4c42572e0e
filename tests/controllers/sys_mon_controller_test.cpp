#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "controllers/sys_mon_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

using namespace std::chrono_literals;

class SysMonControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    std::unique_ptr<QTemporaryDir> tree_;
    HostRoots roots_;
    std::vector<std::string> lines_;

    void write(const QString& path, const QByteArray& text) {
        const QString full = tree_->path() + "/" + path;
        QDir().mkpath(full.section('/', 0, -2));
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::unique_ptr<SysMonController> make() {
        return std::make_unique<SysMonController>(&settings_->storage(), roots_, 5ms);
    }
    bool logged(const std::string& line) const { return std::count(lines_.begin(), lines_.end(), line) > 0; }
    void enable(bool on) { QVERIFY(settings_->storage().sys_monitor.is_enabled.write(on)); }

private slots:
    void init() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        tree_ = std::make_unique<QTemporaryDir>();
        roots_.proc = tree_->path() + "/proc";
        roots_.sys = tree_->path() + "/sys";
        write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU 3000\ncpu MHz\t\t: 2999.9\n");
        write("proc/stat", "cpu  100 0 100 800 0 0 0 0\n");
        write("proc/meminfo", "MemTotal: 16661504 kB\nMemAvailable: 4165376 kB\n");
        write("sys/class/drm/card0/device/product_name", "Test GPU\n");
        lines_.clear();
        captureLogLines(lines_);
    }
    void cleanup() {
        Log::resetForTesting();
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        tree_.reset();
        dataDir_.reset();
        settings_.reset();
    }

    void withoutAProcessorNameTheMonitorIsUnavailable() {
        write("proc/cpuinfo", "processor\t: 0\nmodel name\t: UNKNOWN_CPU\n");
        enable(true);
        auto monitor = make();
        QVERIFY(!monitor->available());
        QVERIFY(logged(
            "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)"));
        lines_.clear();
        monitor->start();
        QVERIFY(!monitor->isRunning());
        QVERIFY(lines_.empty());
    }

    void startsAreCountedAndTheLastStopEndsTheThread() {
        enable(true);
        auto monitor = make();
        QVERIFY(monitor->available());
        QCOMPARE(monitor->cpuName(), QStringLiteral("Test CPU 3000"));
        monitor->stop();  // nothing outstanding
        QVERIFY(lines_.empty());
        monitor->start();
        monitor->start();
        QVERIFY(monitor->isRunning());
        monitor->stop();
        QVERIFY(monitor->isRunning());
        QVERIFY(!logged("[SystemMonitor] stopping..."));
        monitor->stop();
        QVERIFY(!monitor->isRunning());
        const std::vector<std::string> expected{"[SystemMonitor] started", "[SystemMonitor] stopping...",
                                                "[SystemMonitor] stopped"};
        QCOMPARE(lines_, expected);
        monitor->start();
        QVERIFY(monitor->isRunning());
    }

    void aStartWhileDisabledIsCountedSoItsStopReleasesOnlyItself() {
        auto monitor = make();
        QVERIFY(!monitor->enabled());
        monitor->start();
        QVERIFY(!monitor->isRunning());
        QVERIFY(logged("[SystemMonitor] Won't be started because it's disabled"));
        monitor->setEnabled(true);  // the user counted while disabled is served now
        QVERIFY(monitor->isRunning());
        monitor->start();
        monitor->stop();  // the first user's stop leaves the second one's start outstanding
        QVERIFY(monitor->isRunning());
        monitor->stop();
        QVERIFY(!monitor->isRunning());
    }

    void switchingOffStopsTheThreadAndKeepsTheUsers() {
        enable(true);
        auto monitor = make();
        QSignalSpy changed(monitor.get(), &SysMonController::enabledChanged);
        monitor->start();
        monitor->start();
        monitor->setEnabled(false);
        QVERIFY(!monitor->isRunning());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.front().front().toBool(), false);
        QCOMPARE(monitor->enabled(), false);
        monitor->setEnabled(true);
        QVERIFY(monitor->isRunning());
        monitor->setEnabled(true);  // on again while on: the users keep their thread
        QVERIFY(monitor->isRunning());
        monitor->stop();
        QVERIFY(monitor->isRunning());
        monitor->stop();
        QVERIFY(!monitor->isRunning());
        lines_.clear();
        monitor->stop();  // nothing outstanding
        QVERIFY(lines_.empty());
    }

    void resetSwitchesOffOnlyWhatIsOn() {
        auto monitor = make();
        QSignalSpy changed(monitor.get(), &SysMonController::enabledChanged);
        monitor->resetEnabled();
        QCOMPARE(changed.size(), 0);
        monitor->setEnabled(true);
        monitor->resetEnabled();
        QCOMPARE(changed.size(), 2);
        QVERIFY(!changed.back().front().toBool());
        QVERIFY(!monitor->enabled());
    }

    void samplesReachTheProperties() {
        wmi_standin::setObjects(
            "ROOT\\CIMV2", "Win32_PhysicalMemory",
            QJsonArray{QJsonObject{{"Capacity", "8589934592"}},
                       QJsonObject{{"Manufacturer", "Kingston"}, {"PartNumber", "KHX3200C16D4"}}});
        enable(true);
        auto monitor = make();
        QSignalSpy usage(monitor.get(), &SysMonController::cpuUsageChanged);
        QSignalSpy total(monitor.get(), &SysMonController::ramTotalChanged);
        monitor->start();
        QTRY_COMPARE(total.size(), 1);
        QCOMPARE(monitor->ramTotal(), 16271);
        QCOMPARE(monitor->ramUsed(), 12203);
        QCOMPARE(monitor->ramUsage(), 75);
        QCOMPARE(monitor->cpuFreq(), 2999);
        QTRY_COMPARE(monitor->gpuName(), QStringLiteral("Test GPU"));
        QTRY_COMPARE(monitor->ramName(), QStringLiteral("Kingston KHX3200C16D4"));
        QCOMPARE(monitor->gpuUsage(), 0);
        QCOMPARE(usage.size(), 0);                            // the counters have not moved yet
        write("proc/stat", "cpu  400 0 200 1000 0 0 0 0\n");  // 400 of 600 ticks busy
        QTRY_COMPARE(monitor->cpuUsage(), 66);
        QCOMPARE(total.size(), 1);  // unchanged figures are not announced again
        monitor->stop();
    }

    void aFailedMemoryModuleLookupIsNotRepeated() {
        StandInState::instance().injectFailure("wmi.connectServer", static_cast<int>(0x8004100E), 10);
        enable(true);
        auto monitor = make();
        QSignalSpy total(monitor.get(), &SysMonController::ramTotalChanged);
        monitor->start();
        QTRY_COMPARE(total.size(), 1);
        monitor->stop();
        monitor->start();
        QTRY_VERIFY(logged("[SystemMonitor] started"));
        monitor->stop();
        QCOMPARE(
            std::count(lines_.begin(), lines_.end(), "[SystemMonitor] some RAM information is unavailable"),
            1);
        QCOMPARE(monitor->ramName(), QString());
    }

    void destructionEndsARunningMonitor() {
        enable(true);
        auto monitor = make();
        monitor->start();
        monitor.reset();
        QVERIFY(logged("[SystemMonitor] stopped"));
    }
};

QTEST_GUILESS_MAIN(SysMonControllerTest)
#include "sys_mon_controller_test.moc"
