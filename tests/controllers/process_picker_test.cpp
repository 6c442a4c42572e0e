#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "controllers/process_picker.h"
#include "models/process_picker_model.h"
#include "platform/win/processes.h"
#include "platform/win/standin_state.h"
#include "tests/support/fake_proc_tree.h"

namespace {

using Machine = testing_support::FakeProcTree;

QStringList paths(const ProcessPicker& picker) {
    QStringList rows;
    for (int row = 0; row < picker.model()->rowCount(); ++row) {
        rows << picker.model()->index(row, 0).data(ProcessPickerModel::ExePath).toString();
    }
    return rows;
}

void tick(ProcessPicker& picker, int row) {
    QVERIFY(picker.model()->setData(picker.model()->index(row, 0), true, Qt::CheckStateRole));
}

}  // namespace

class ProcessPickerTest : public QObject {
    Q_OBJECT
private slots:
    void listsEachProgramOnceInPidOrder() {
        Machine machine;
        machine.run(300, "/opt/game/Game.bin");
        machine.run(20, "/opt/game/Game.bin");
        machine.run(100, "/opt/tools/Tool.bin");
        machine.run(101, "/opt/tools/IGNORED.bin");
        machine.run(102, "/opt/tools/ignored.bin");
        machine.run(4, "/opt/system.bin");
        machine.run(55, QString());  // no readable image
        machine.run(currentProcessId(), "/opt/self.bin");
        ProcessPicker picker;
        picker.setHostRoots(machine.roots);
        picker.startMonitor(QStringList{"/opt/tools/ignored.bin"});
        QCOMPARE(paths(picker),
                 (QStringList{"/opt/game/Game.bin", "/opt/tools/Tool.bin", "/opt/tools/IGNORED.bin"}));
        QCOMPARE(picker.model()->index(0, 0).data(ProcessPickerModel::FirstPid).toUInt(), 20u);
        picker.stopMonitor();
    }

    void laterProgramsAppearAndTheFirstListHolds() {
        Machine machine;
        machine.run(10, "/opt/a.bin");
        ProcessPicker picker;
        picker.setHostRoots(machine.roots);
        picker.setScanInterval(10);
        picker.startMonitor(QStringList{"/opt/b.bin"});
        QVERIFY(picker.isMonitoring());
        // A second start keeps the first ignore list and the rows.
        picker.startMonitor(QStringList{"/opt/a.bin"});
        QCOMPARE(paths(picker), QStringList{"/opt/a.bin"});
        machine.run(11, "/opt/b.bin");
        machine.run(12, "/opt/c.bin");
        QTRY_COMPARE(paths(picker), (QStringList{"/opt/a.bin", "/opt/c.bin"}));
        // A reused pid is not examined again during this run.
        machine.end(12);
        machine.run(12, "/opt/d.bin");
        QTest::qWait(50);
        QCOMPARE(paths(picker).size(), 2);
        picker.stopMonitor();
        QVERIFY(!picker.isMonitoring());
    }

    // Dropped and chosen files come as encoded URLs; the allow list compares decoded paths.
    void localFilePathDecodes_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("spaces and signs") << "file:///opt/My%20Games/50%25%20%231.exe"
                                          << "/opt/My Games/50% #1.exe";
        QTest::newRow("plain") << "file:///opt/game.exe"
                               << "/opt/game.exe";
        QTest::newRow("share") << "file://host/share/game.exe"
                               << "//host/share/game.exe";
        QTest::newRow("web address") << "https://example.test/game.exe" << QString();
        QTest::newRow("no scheme") << "game.exe" << QString();
    }
    void localFilePathDecodes() {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(ProcessPicker().localFilePath(QUrl(url)), QDir::toNativeSeparators(path));
    }

    void ticksAndClear() {
        Machine machine;
        machine.run(10, "/opt/a.bin");
        machine.run(11, "/opt/b.bin");
        ProcessPicker picker;
        picker.setHostRoots(machine.roots);
        picker.setScanInterval(10);
        QSignalSpy selected(&picker, &ProcessPicker::numSelectedProcessesChanged);
        QVERIFY(picker.getSelectedProcesses().isEmpty());
        picker.startMonitor();
        tick(picker, 1);
        QCOMPARE(picker.numSelected(), 1u);
        QCOMPARE(selected.last().at(0).toUInt(), 1u);
        picker.stopMonitor();
        // Ticks survive a stop.
        QCOMPARE(picker.getSelectedProcesses(), QStringList{"/opt/b.bin"});
        const auto infos = picker.getSelectedProcessInfos();
        QCOMPARE(infos.size(), std::size_t{1});
        QCOMPARE(infos[0].pid, 11u);
        // A new start lists everything again and drops the ticks.
        picker.startMonitor();
        QCOMPARE(paths(picker).size(), 2);
        QCOMPARE(picker.numSelected(), 0u);
        // Clear empties the list until a new process starts.
        picker.clear();
        QTest::qWait(50);
        QCOMPARE(picker.model()->rowCount(), 0);
        machine.run(12, "/opt/c.bin");
        QTRY_COMPARE(paths(picker), QStringList{"/opt/c.bin"});
    }

    void unreadableProcessListChangesNothing() {
        Machine machine;
        machine.run(10, "/opt/a.bin");
        ProcessPicker picker;
        HostRoots missing = machine.roots;
        missing.proc = machine.proc.path() + "/absent";
        picker.setHostRoots(missing);
        picker.startMonitor();
        QCOMPARE(picker.model()->rowCount(), 0);
        QVERIFY(picker.isMonitoring());
    }
};

QTEST_GUILESS_MAIN(ProcessPickerTest)
#include "process_picker_test.moc"
