// The RAM cleaner over children copied from sleep only, with the kernel's memory figures from a file of
// the test's (as /proc/meminfo has them).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <memory>

#include "controllers/ram_optimizer.h"
#include "core/settings/disk_storage.h"
#include "platform/win/standin_state.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/performance/child_processes.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

// A child that maps a file, reads every page of it into its resident set, says so through a pipe
// and waits to be killed; pid is 0 when that failed.
struct ResidentChild {
    ResidentChild(const QString& path, std::size_t size) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        const QByteArray name = QFile::encodeName(path);
        const pid_t forked = ::fork();
        if (forked == 0) {
            ::close(ready[0]);
            const int fd = ::open(name.constData(), O_RDONLY);
            void* mapped = fd < 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
            if (mapped == MAP_FAILED) {
                ::_exit(1);
            }
            unsigned sum = 0;
            for (std::size_t at = 0; at < size; at += 4096) {
                sum += static_cast<const volatile unsigned char*>(mapped)[at];
            }
            const char byte = static_cast<char>(sum);
            (void)::write(ready[1], &byte, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char byte = 0;
        if (forked > 0 && ::read(ready[0], &byte, 1) == 1) {
            pid = forked;
        } else if (forked > 0) {
            ::waitpid(forked, nullptr, 0);
        }
        ::close(ready[0]);
    }
    ~ResidentChild() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    pid_t pid = 0;
};

}  // namespace

class RamOptimizerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<controllers_testing::TestControllersHost> host_;
    std::unique_ptr<ChildProcesses> children_;

    void writeMemory(int totalMiB, int usedMiB) {
        QFile meminfo(children_->roots.proc + "/meminfo");
        QVERIFY(meminfo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        meminfo.write(QStringLiteral("MemTotal: %1 kB\nMemFree: 1 kB\nMemAvailable: %2 kB\n")
                          .arg(totalMiB * 1024)
                          .arg((totalMiB - usedMiB) * 1024)
                          .toLatin1());
    }
    QString stored() const { return settings_->storage().ram_optimizer.exceptions_json.read().toString(); }

private slots:
    void init() {
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        settings_ = std::make_unique<testing_support::TempSettings>();
        host_ = std::make_unique<controllers_testing::TestControllersHost>();
        host_->settings = &settings_->storage();
        children_ = std::make_unique<ChildProcesses>();
    }
    void cleanup() {
        children_.reset();
        host_.reset();
        settings_.reset();
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        dataDir_.reset();
    }

    void exceptionsAreKeptOnceEachAndStored() {
        QVERIFY(settings_->storage().ram_optimizer.exceptions_json.write(QByteArray(
            R"([{"name":"Game","path":"/opt/game/game.exe"},{"name":"","path":"/opt/game/game.exe"},)"
            R"({"path":""},7,{"path":"/usr/bin/tool"},{"path":"/opt/odd/50% #1?.exe"}])")));
        RamOptimizer optimizer(children_->roots);
        const QJsonArray rows = optimizer.exceptions();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0]["name"].toString(), QStringLiteral("Game"));
        QCOMPARE(rows[1]["name"].toString(), QStringLiteral("tool"));
        // The icon provider decodes its id: the path comes back whole.
        for (int row : {1, 2}) {
            const QString icon = rows[row]["icon"].toString();
            QVERIFY(icon.startsWith(QStringLiteral("image://icon/")));
            QCOMPARE(QUrl::fromPercentEncoding(icon.mid(13).toUtf8()), rows[row]["path"].toString());
            QVERIFY(!icon.contains(QLatin1Char('#')) && !icon.contains(QLatin1Char('?')));
        }
        QVERIFY(optimizer.removeExceptions({"/opt/odd/50% #1?.exe"}));

        QVERIFY(!optimizer.addExceptions({"/opt/game/game.exe"}));
        QVERIFY(optimizer.addExceptions({"/usr/bin/other", "/usr/bin/tool"}));
        QCOMPARE(optimizer.exceptions().size(), 3);
        QVERIFY(optimizer.removeExceptions({"/opt/game/game.exe", "/nowhere"}));
        QCOMPARE(
            stored(),
            QStringLiteral(R"([{"name":"","path":"/usr/bin/tool"},{"name":"","path":"/usr/bin/other"}])"));
        QVERIFY(!optimizer.removeExceptions({"/opt/game/game.exe"}));
        QSignalSpy changed(&optimizer, &RamOptimizer::exceptionsChanged);
        optimizer.clearExceptions();
        QCOMPARE(stored(), QStringLiteral("[]"));
        QCOMPARE(changed.count(), 1);
        // An empty list: no signal and nothing written (a value put there by hand stays).
        QVERIFY(settings_->storage().ram_optimizer.exceptions_json.write(QByteArray("untouched")));
        optimizer.clearExceptions();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored(), QStringLiteral("untouched"));
    }

    void figuresFollowTheKernel() {
        RamOptimizer optimizer(children_->roots);
        if (!optimizer.isAvailable()) {
            QSKIP("the clean-up needs CAP_SYS_NICE and CAP_SYS_ADMIN");
        }
        children_->start("child");
        writeMemory(16301, 10340);
        QSignalSpy used(&optimizer, &RamOptimizer::ramUsedChanged);
        optimizer.updateStats();
        QCOMPARE(optimizer.ramUsed(), 10340);
        QCOMPARE(optimizer.ramTotal(), 16301);
        QCOMPARE(optimizer.ramUsagePerc(), 63);
        QCOMPARE(optimizer.workingSetSizePerc(), 0);
        QCOMPARE(optimizer.ramOptimizationNeeded(), false);
        optimizer.updateStats();
        QCOMPARE(used.count(), 1);
    }

    // A run reports what the trim took from the processes' resident sets: here a child's 64 MiB
    // of file pages, which stay in the page cache, so the used memory the kernel reports (written
    // here to say nothing moved) is not the figure. A stopped run reports nothing.
    void aRunReportsWhatItTookFromTheResidentSetsOrNothingWhenStopped() {
        RamOptimizer optimizer(children_->roots);
        if (!optimizer.isAvailable()) {
            QSKIP("the clean-up needs CAP_SYS_NICE and CAP_SYS_ADMIN");
        }
        writeMemory(16301, 10340);
        QTemporaryFile file;
        QVERIFY(file.open());
        QVERIFY(file.resize(qint64{64} << 20));
        ResidentChild child(file.fileName(), std::size_t{64} << 20);
        QVERIFY2(child.pid > 0, "the child did not map its file");
        children_->show(static_cast<std::uint32_t>(child.pid));
        QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
        QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
        QVERIFY(optimizer.optimizeRam());
        QVERIFY(!optimizer.optimizeRam());
        QVERIFY(QTest::qWaitFor([&] { return done.count() == 1; }, 10000));
        QCOMPARE(done[0][0].toBool(), true);
        QVERIFY2(done[0][1].toInt() >= 48 && done[0][1].toInt() <= 80, qPrintable(done[0][1].toString()));
        QCOMPARE(running.count(), 2);

        QVERIFY(optimizer.optimizeRam());
        optimizer.abortOptimization();
        QVERIFY(QTest::qWaitFor([&] { return !optimizer.optimizationRunning(); }, 10000));
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
    }
};

QTEST_MAIN(RamOptimizerTest)
#include "ram_optimizer_test.moc"
