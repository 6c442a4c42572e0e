#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "models/process_picker_model.h"
#include "platform/win/file_versions.h"
#include "platform/win/standin_state.h"
#include "tests/support/fake_proc_tree.h"

namespace {

using Machine = testing_support::FakeProcTree;

}  // namespace

class ProcessPickerModelTest : public QObject {
    Q_OBJECT
private slots:
    void oneRowPerExactPath();
    void ticksCountSelected();
};

void ProcessPickerModelTest::oneRowPerExactPath() {
    Machine machine;
    machine.run(100, "/opt/game/Game.bin");
    machine.run(101, "/opt/game/Game.bin");
    machine.run(102, "/opt/GAME/Game.bin");
    machine.run(103, "/opt/odd/50%#1?.bin");
    file_version_standin::setResource("/opt/game/Game.bin", {1, 0, 0, 0}, {{}}, "Great Game");
    ProcessPickerModel model;
    model.setHostRoots(machine.roots);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (std::uint32_t pid : {100u, 101u, 102u, 103u}) {
        model.addProcess(
            pid,
            QFile::symLinkTarget(machine.proc.path() + "/" + QString::number(pid) + "/exe").toStdWString());
    }
    QCOMPARE(model.rowCount(), 3);
    const auto cell = [&](int row, int role) { return model.index(row, 0).data(role); };
    QCOMPARE(cell(0, ProcessPickerModel::FirstPid).toUInt(), 100u);
    QCOMPARE(cell(0, Qt::DisplayRole).toString(), QStringLiteral("Great Game (Game.bin)"));
    QCOMPARE(cell(1, Qt::DisplayRole).toString(), QStringLiteral("Game.bin (Game.bin)"));
    QCOMPARE(cell(1, ProcessPickerModel::Name).toString(), QString());
    QCOMPARE(cell(1, ProcessPickerModel::ExePath).toString(), QStringLiteral("/opt/GAME/Game.bin"));

    // The icon provider decodes its id: the path must come back whole.
    const QString source = cell(2, Qt::DecorationRole).toString();
    QVERIFY(source.startsWith(QStringLiteral("image://icon/")));
    const QString id = source.mid(QStringLiteral("image://icon/").size());
    QVERIFY(!id.contains(QLatin1Char('#')) && !id.contains(QLatin1Char('?')));
    QCOMPARE(QUrl::fromPercentEncoding(id.toUtf8()), QStringLiteral("/opt/odd/50%#1?.bin"));
    QVERIFY(!model.index(0, 0).data(Qt::UserRole + 9).isValid());
    QVERIFY(!model.roleNames().contains(ProcessPickerModel::FirstPid));
}

void ProcessPickerModelTest::ticksCountSelected() {
    Machine machine;
    machine.run(100, "/opt/a.bin");
    machine.run(101, "/opt/b.bin");
    ProcessPickerModel model;
    model.setHostRoots(machine.roots);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addProcess(100, L"/opt/a.bin");
    model.addProcess(101, L"/opt/b.bin");
    QSignalSpy selected(&model, &ProcessPickerModel::numSelectedProcessesChanged);
    QSignalSpy changed(&model, &ProcessPickerModel::dataChanged);

    QVERIFY(!model.setData(model.index(0), true, Qt::DisplayRole));
    QVERIFY(model.setData(model.index(0), true, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(0), true, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(1), true, Qt::CheckStateRole));
    QCOMPARE(model.numSelected(), 2u);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(model.index(0).data(Qt::CheckStateRole).toBool(), true);
    QVERIFY(model.setData(model.index(1), false, Qt::CheckStateRole));
    QCOMPARE(model.numSelected(), 1u);

    model.clear();
    QCOMPARE(model.numSelected(), 0u);
    model.clear();
    QCOMPARE(selected.size(), 5);
    QCOMPARE(selected.last().at(0).toUInt(), 0u);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(ProcessPickerModelTest)
#include "process_picker_model_test.moc"
