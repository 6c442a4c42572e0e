/*
 * Checks SysMonController against a machine made of files: init() writes small /proc and /sys
 * trees, and the monitor's own thread samples them every few milliseconds. ScriptedFrames and
 * ScriptedCounters replace the frame source and the GPU counters where a test needs exact figures
 * or refusals. Starts and stops are counted, and the thread runs only while the monitor is
 * available, enabled and has a start outstanding. Since samples arrive from that thread, the tests
 * wait for signals, properties or log lines before they compare.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>

#include "controllers/sys_mon_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/presentmon/scripted_presentmon.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

using namespace std::chrono_literals;

namespace {

// The scripted frame source, with its refusals and the tracking it was asked for.
class ScriptedFrames : public presentmon::ScriptedApi {
public:
    // The three statuses let a test refuse one step at a time: opening the session, registering
    // the query or tracking a process.
    presentmon::Status openStatus = presentmon::success;
    presentmon::Status registerStatus = presentmon::success;
    presentmon::Status trackStatus = presentmon::success;
    // Guards `tracking`, which the monitor's thread extends while the test may be reading it.
    std::mutex mutex;
    QStringList tracking;

    presentmon::Status openSession() override { return openStatus; }
    presentmon::Status registerFrameQuery(presentmon::QueryElement* elements, std::uint64_t count,
                                          std::uint32_t& recordSize) override {
        // Any non-zero status refuses before the scripted base sees the query; with zero the base
        // does the real registration, which the frame tests need.
        return registerStatus ? registerStatus : ScriptedApi::registerFrameQuery(elements, count, recordSize);
    }
    presentmon::Status startTrackingProcess(std::uint32_t pid) override {
        std::lock_guard lock(mutex);
        // Written down even when the status refuses the request, so a test can count attempts as
        // well as successes.
        tracking << QStringLiteral("start %1").arg(pid);
        return trackStatus;
    }
    presentmon::Status stopTrackingProcess(std::uint32_t pid) override {
        std::lock_guard lock(mutex);
        tracking << QStringLiteral("stop %1").arg(pid);
        return presentmon::success;
    }
    // Returns a copy made under the lock, so the caller can compare it while the thread goes on.
    QStringList calls() {
        std::lock_guard lock(mutex);
        return tracking;
    }
};

// Counters that answer each read with the next list of engine values (the last one again when done).
class ScriptedCounters : public pdh::Api {
public:
    std::mutex mutex;
    std::deque<std::vector<double>> reads;
    QStringList paths;

    // The comma operator first stores the handle 1 and then returns success.
    pdh::Status openQuery(pdh::QueryHandle& query) override { return query = 1, pdh::success; }
    pdh::Status addEnglishCounter(pdh::QueryHandle, const QString& path,
                                  pdh::CounterHandle& counter) override {
        std::lock_guard lock(mutex);
        paths << path;
        // The handle is the path's position counted from 1, so the first counter gets 1 and no
        // counter gets 0.
        counter = static_cast<pdh::CounterHandle>(paths.size());
        return pdh::success;
    }
    pdh::Status collectQueryData(pdh::QueryHandle) override { return pdh::success; }
    // With reads of {100.0, 30.4} and {12.5}, the first call gives the first list and later calls
    // give {12.5}. Nothing scripted gives an empty list, still with success.
    pdh::Status getFormattedCounterArray(pdh::CounterHandle, std::uint32_t,
                                         std::vector<double>& values) override {
        std::lock_guard lock(mutex);
        values = reads.empty() ? std::vector<double>{} : reads.front();
        // The last list is kept, so the figures stay steady however many more samples the thread
        // takes.
        if (reads.size() > 1) {
            reads.pop_front();
        }
        return pdh::success;
    }
    pdh::Status removeCounter(pdh::CounterHandle) override { return pdh::success; }
    pdh::Status closeQuery(pdh::QueryHandle) override { return pdh::success; }
};

}  // namespace

class SysMonControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    std::unique_ptr<QTemporaryDir> tree_;
    HostRoots roots_;
    // Filled by the log capture that init() sets up and cleanup() takes down.
    std::vector<std::string> lines_;
    std::shared_ptr<ScriptedFrames> frames_;
    std::shared_ptr<ScriptedCounters> counters_;

    // The monitor's thread reads these files every few milliseconds: a file rewritten in place
    // would be read empty between its truncation and its text, and /proc never reads so.
    void write(const QString& path, const QByteArray& text) {
        const QString full = tree_->path() + "/" + path;
        // Drops the last path section: for "proc/stat" this creates the "proc" directory under the
        // temporary tree.
        QDir().mkpath(full.section('/', 0, -2));
        QSaveFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // commit() puts the finished file in the place of the old one in one step, so a reader
        // sees either the old text or the new.
        QVERIFY(file.commit());
    }
    std::unique_ptr<SysMonController> make() {
        // This machine may be a virtual one: the fixture's is not.
        return std::make_unique<SysMonController>(&settings_->storage(), roots_, 5ms, nullptr,
                                                  SysMonSources{{}, [] { return false; }, {}, {}});
    }
    // A monitor over scripted sources on a machine that is no virtual one.
    std::unique_ptr<SysMonController> makeScripted(std::chrono::milliseconds interval = 5ms) {
        // The sources are shared with the fixture, so a test can change their answers while the
        // monitor lives and read what they recorded afterwards.
        return std::make_unique<SysMonController>(
            &settings_->storage(), roots_, interval, nullptr,
            SysMonSources{{}, [] { return false; }, frames_, counters_});
    }
    // Compares whole lines, so the text must match exactly, including the status number.
    bool logged(const std::string& line) const { return std::count(lines_.begin(), lines_.end(), line) > 0; }
    void enable(bool on) { QVERIFY(settings_->storage().sys_monitor.is_enabled.write(on)); }

private slots:
    void init() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        // The state file lies in the data directory made just above, so that directory has to
        // exist first; clear() then removes whatever an earlier test injected.
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        tree_ = std::make_unique<QTemporaryDir>();
        roots_.proc = tree_->path() + "/proc";
        roots_.sys = tree_->path() + "/sys";
        write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU 3000\ncpu MHz\t\t: 2999.9\n");
        // The first reading, with 800 of 1000 ticks idle. Usage comes from the difference between
        // two readings, so this one alone yields none.
        write("proc/stat", "cpu  100 0 100 800 0 0 0 0\n");
        write("proc/meminfo", "MemTotal: 16661504 kB\nMemAvailable: 4165376 kB\n");
        write("sys/class/drm/card0/device/product_name", "Test GPU\n");
        lines_.clear();
        captureLogLines(lines_);
        frames_ = std::make_shared<ScriptedFrames>();
        counters_ = std::make_shared<ScriptedCounters>();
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
        // This placeholder in the model field counts as having no name at all.
        write("proc/cpuinfo", "processor\t: 0\nmodel name\t: UNKNOWN_CPU\n");
        enable(true);
        auto monitor = make();
        QVERIFY(!monitor->available());
        QVERIFY(logged(
            "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)"));
        lines_.clear();
        // Enabled but unavailable: start() must neither run a thread nor write another line.
        monitor->start();
        QVERIFY(!monitor->isRunning());
        QVERIFY(lines_.empty());
    }

    void startsAreCountedAndTheLastStopEndsTheThread() {
        enable(true);
        auto monitor = make();
        QVERIFY(monitor->available());
        QCOMPARE(monitor->cpuName(), QStringLiteral("Test CPU 3000"));
        // A stop without a start must not push the count below zero, or the first start after it
        // would not bring the thread up.
        monitor->stop();  // nothing outstanding
        QVERIFY(lines_.empty());
        monitor->start();
        monitor->start();
        QVERIFY(monitor->isRunning());
        monitor->stop();
        QVERIFY(monitor->isRunning());
        // The first of two stops only lowers the count from 2 to 1; the thread must not even begin
        // to stop.
        QVERIFY(!logged("[SystemMonitor] stopping..."));
        monitor->stop();
        QVERIFY(!monitor->isRunning());
        const std::vector<std::string> expected{"[SystemMonitor] started", "[SystemMonitor] stopping...",
                                                "[SystemMonitor] stopped"};
        // The thread's own lines (tracking, the sources' answers) aside.
        std::vector<std::string> states;
        std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(states), [&](const std::string& line) {
            return std::find(expected.begin(), expected.end(), line) != expected.end();
        });
        QCOMPARE(states, expected);
        // A full stop is not final: the next start brings up a thread again.
        monitor->start();
        QVERIFY(monitor->isRunning());
    }

    // The count goes 1 with the refused start, 2 with the second start, 1 and then 0 with the
    // stops. If the refused start were not counted, the first stop would already end the thread.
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
        // Ends the thread but leaves the count at 2, which is why switching on again needs no new
        // start(), and why two stops are needed at the end.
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
        // One signal for switching on and one for the reset. The reset made while already off
        // added none.
        QCOMPARE(changed.size(), 2);
        QVERIFY(!changed.back().front().toBool());
        QVERIFY(!monitor->enabled());
    }

    void samplesReachTheProperties() {
        // The first module has a capacity but no maker or part number; the name has to come from
        // the second, which has both.
        wmi_standin::setObjects(
            "ROOT\\CIMV2", "Win32_PhysicalMemory",
            QJsonArray{QJsonObject{{"Capacity", "8589934592"}},
                       QJsonObject{{"Manufacturer", "Kingston"}, {"PartNumber", "KHX3200C16D4"}}});
        enable(true);
        auto monitor = make();
        QSignalSpy usage(monitor.get(), &SysMonController::cpuUsageChanged);
        QSignalSpy total(monitor.get(), &SysMonController::ramTotalChanged);
        monitor->start();
        // The first ramTotal signal shows that a sample has arrived, so the memory and frequency
        // figures can be compared directly after it.
        QTRY_COMPARE(total.size(), 1);
        // 16661504 kB / 1024 is 16271 MB. In use are 16661504 - 4165376 = 12496128 kB, which is
        // 12203 MB with the fraction cut off, and 75 percent of the total.
        QCOMPARE(monitor->ramTotal(), 16271);
        QCOMPARE(monitor->ramUsed(), 12203);
        QCOMPARE(monitor->ramUsage(), 75);
        // The file says 2999.9; the fraction is cut off, not rounded.
        QCOMPARE(monitor->cpuFreq(), 2999);
        QTRY_COMPARE(monitor->gpuName(), QStringLiteral("Test GPU"));
        QTRY_COMPARE(monitor->ramName(), QStringLiteral("Kingston KHX3200C16D4"));
        QCOMPARE(monitor->gpuUsage(), 0);
        QCOMPARE(usage.size(), 0);                            // the counters have not moved yet
        // The total goes from 1000 to 1600 ticks and idle from 800 to 1000, so 400 of 600 were
        // busy: 66.7 percent, shown as 66.
        write("proc/stat", "cpu  400 0 200 1000 0 0 0 0\n");  // 400 of 600 ticks busy
        QTRY_COMPARE(monitor->cpuUsage(), 66);
        QCOMPARE(total.size(), 1);  // unchanged figures are not announced again
        monitor->stop();
    }

    void aFailedMemoryModuleLookupIsNotRepeated() {
        // The failure is set for ten connections, far more than needed, so a second lookup would
        // fail and log its line again.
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
        // One line over two starts: the failed lookup is remembered beyond the thread that made
        // it.
        QCOMPARE(
            std::count(lines_.begin(), lines_.end(), "[SystemMonitor] some RAM information is unavailable"),
            1);
        QCOMPARE(monitor->ramName(), QString());
    }

    void availabilityIsCheckedInOrder_data() {
        // Each row names the check that fails and the log line it must leave. An empty line means
        // that the monitor is expected to be available.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("line");
        QTest::newRow("counters off")
            << "counters"
            << "[SystemMonitor] Not available, because performance counters are disabled";
        QTest::newRow("virtual machine") << "vm"
                                         << "[SystemMonitor] Not available, because virtual machine detected";
        QTest::newRow("no session") << "session"
                                    << "[SystemMonitor] Not available: status=14";
        QTest::newRow("no processor name") << "name"
                                           << "[SystemMonitor] Not available, because of empty cpu name "
                                              "(performance counters unavailable?)";
        QTest::newRow("queries refused") << "queries"
                                         << "[SystemMonitor] Register frame query failed: status=14";
        QTest::newRow("a machine test that throws") << "vm throws"
                                                    << "";
    }
    void availabilityIsCheckedInOrder() {
        QFETCH(QString, failing);
        QFETCH(QString, line);
        // Shows the order of the checks: with the counters disabled, the virtual machine question
        // must not be asked at all.
        bool vmAsked = false;
        SysMonSources sources{[&] { return failing == "counters"; },
                              [&]() -> bool {
                                  vmAsked = true;
                                  if (failing == "vm throws") {
                                      // A machine test that throws counts as "not virtual", so
                                      // this row ends with an available monitor.
                                      throw std::runtime_error("no DMI");
                                  }
                                  return failing == "vm";
                              },
                              frames_, counters_};
        frames_->openStatus = failing == "session" ? presentmon::invalidSession : presentmon::success;
        frames_->registerStatus = failing == "queries" ? presentmon::invalidSession : presentmon::success;
        // Another spelling of the placeholder, with spaces around it, must be taken for a missing
        // name as well.
        frames_->cpuName = failing == "name" ? " UNKOWN_CPU " : "Scripted CPU";
        // All checks happen in the constructor, so the result can be read without a start().
        SysMonController monitor(&settings_->storage(), roots_, 5ms, nullptr, sources);
        QCOMPARE(monitor.available(), line.isEmpty());
        QCOMPARE(vmAsked, failing != "counters");
        if (!line.isEmpty()) {
            QCOMPARE(QString::fromStdString(lines_.back()), line);
        }
        // The name read before a failure stays.
        QCOMPARE(monitor.cpuName(),
                 failing == "queries" || line.isEmpty() ? QStringLiteral("Scripted CPU") : QString());
    }

    void framesAndEngineCountersReachTheProperties() {
        // The first 39 frames carry 1.0 everywhere and only the last has the expected figures, so
        // taking an older frame or an average would show.
        for (int i = 0; i < 40; ++i) {
            frames_->frames.push_back({i == 39 ? 41.9 : 1.0, i == 39 ? 3600.7 : 1.0, i == 39 ? 1500.2 : 1.0});
        }
        frames_->fps = 143.6;
        // The second list stays in place after it is reached. Its repeats are not announced again,
        // so exactly two GPU signals come.
        counters_->reads = {{100.0, 30.4}, {12.5}};
        enable(true);
        auto monitor = makeScripted();
        QSignalSpy gpu(monitor.get(), &SysMonController::gpuUsageChanged);
        monitor->start();
        QVERIFY(QTest::qWaitFor([&] { return gpu.size() == 2; }, 5000));
        QCOMPARE(gpu[0][0].toInt(), 100);
        // GPU usage is rounded, 12.5 becoming 13, while the frame figures lose their fraction:
        // 41.9 gives 41 and 143.6 gives 143.
        QCOMPARE(gpu[1][0].toInt(), 13);
        QCOMPARE(monitor->cpuUsage(), 41);
        // The frame source wins over /proc/cpuinfo, which would have given 2999.
        QCOMPARE(monitor->cpuFreq(), 3600);
        QCOMPARE(monitor->gpuFreq(), 1500);
        QCOMPARE(monitor->fps(), 143);
        monitor->stop();
        // Frames are taken in batches of at most 32, so 40 arrive as 32 and 8, and the newest
        // frame is in the second batch.
        QCOMPARE(frames_->consumed.at(0), 32u);
        QCOMPARE(frames_->consumed.at(1), 8u);
        // No overlay process was set, so tracking uses PID 0 and the counter path covers the
        // engines of all processes.
        QCOMPARE(counters_->paths.value(0), QStringLiteral("\\GPU Engine(*)\\Utilization Percentage"));
        QCOMPARE(frames_->calls(), (QStringList{"start 0", "stop 0"}));
    }

    // The overlay's process is taken at the deadline: only its last value counts.
    void trackingFollowsTheOverlaysLastProcess() {
        enable(true);
        // The long interval lets both setOverlayProcess() calls below fall between two deadlines,
        // so the 0 in between is not acted on.
        auto monitor = makeScripted(300ms);
        monitor->setOverlayProcess(4000);
        monitor->start();
        QVERIFY(QTest::qWaitFor([&] { return logged("[SystemMonitor] now monitoring PID 4000"); }, 5000));
        monitor->setOverlayProcess(0);
        monitor->setOverlayProcess(5000);
        QVERIFY(QTest::qWaitFor([&] { return logged("[SystemMonitor] now monitoring PID 5000"); }, 5000));
        monitor->stop();
        // The old process is released before the new one is tracked, and stop() releases the last
        // one. PID 0 does not appear.
        QCOMPARE(frames_->calls(), (QStringList{"start 4000", "stop 4000", "start 5000", "stop 5000"}));
        // With a process set, the path is narrowed to that PID and its 3D engines, and a change of
        // process adds a new counter.
        QCOMPARE(counters_->paths,
                 (QStringList{"\\GPU Engine(pid_4000_*engtype_3D)\\Utilization Percentage",
                              "\\GPU Engine(pid_5000_*engtype_3D)\\Utilization Percentage"}));
    }

    void aRefusedTrackingStallsUntilTheUsersReturn() {
        frames_->trackStatus = presentmon::invalidSession;
        enable(true);
        auto monitor = makeScripted();
        monitor->start();
        QVERIFY(
            QTest::qWaitFor([&] { return logged("[SystemMonitor] could not start monitoring: 14"); }, 5000));
        // About ten sampling intervals, enough for a thread that did not stall to take frames or
        // ask again.
        QTest::qWait(50);
        QCOMPARE(frames_->consumed.size(), size_t(0));
        monitor->start();  // only counted
        QCOMPARE(frames_->calls(), QStringList{"start 0"});
        // Both users have to leave before the thread ends; only the thread brought up by the next
        // start tries to track again.
        monitor->stop();
        monitor->stop();
        // Changed while no monitor thread runs, so the field needs no lock.
        frames_->trackStatus = presentmon::success;
        monitor->start();
        QVERIFY(QTest::qWaitFor([&] { return logged("[SystemMonitor] now monitoring PID 0"); }, 5000));
        monitor->stop();
        QVERIFY(!frames_->consumed.empty());
    }

    void destructionEndsARunningMonitor() {
        enable(true);
        auto monitor = make();
        monitor->start();
        monitor.reset();
        // The line is there as soon as reset() returns, so the destructor waits for the thread
        // even though stop() was not called.
        QVERIFY(logged("[SystemMonitor] stopped"));
    }
};

QTEST_GUILESS_MAIN(SysMonControllerTest)
#include "sys_mon_controller_test.moc"
