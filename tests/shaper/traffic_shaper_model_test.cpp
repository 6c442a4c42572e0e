/*
 * Checks how the process model merges the rules of the current shaper with snapshots of running
 * processes into one row per class, and how the filter model orders and narrows those rows. Each
 * test starts with a fresh shaper placed in the shared ShaperAccess, where the model finds it.
 * Snapshots are written by hand or gathered from a fake process tree. Edits go through the model
 * to the shaper, and the tests look at both ends: the stored rule and the signals and data of the
 * row.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "core/static_data.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "shaper/traffic_shaper_filter_model.h"
#include "shaper/traffic_shaper_model.h"
#include "tests/support/fake_proc_tree.h"

// The process model and its filter over scripted snapshots and a shaper without a kit.

namespace {

using Model = TrafficShaperModel;
using ProcessesData = TrafficShaperModel::ProcessesData;

// A snapshot in which each entry is one process of a class with the name given.
struct Process {
    std::uint32_t pid;
    QString classId;
    QString name;
};
// Processes are keyed by pid and class infos by class id, so several processes of one class share
// one info, that of the last entry. Two browser pids give two processes but a single class, which
// is what the model counts from.
ProcessesData snapshot(const QList<Process>& processes) {
    ProcessesData data;
    for (const Process& process : processes) {
        data.processes[process.pid] = RunningProcess{process.pid, 1, process.name};
        data.processClasses[process.pid] = {process.pid, process.classId};
        data.classInfos.insert(process.classId,
                               {process.name, process.name, processIconUrl(process.classId)});
    }
    return data;
}

// Names in row order, so that one comparison checks both which rows a model or filter shows and
// how it sorts them.
QStringList names(const QAbstractItemModel& model) {
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        result << model.index(row, 0).data(Model::Name).toString();
    }
    return result;
}

}  // namespace

class TrafficShaperModelTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<TrafficShaper> shaper;

    // Row numbers shift as classes come and go, so tests look a row up by its class id again after
    // each change. The result is -1 when the class has no row.
    int rowOf(const Model& model, const QString& id) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data(Model::Id).toString() == id) {
                return row;
            }
        }
        return -1;
    }

private slots:
    // Qt Test calls this before each test slot. Both global limits are 10,000, the ceiling that
    // the custom limits in the tests are measured against.
    void init() {
        shaper = std::make_shared<TrafficShaper>();
        shaper->set_download_limit(10'000);
        shaper->set_upload_limit(10'000);
        ShaperAccess::instance().set_shaper(shaper);
    }
    // The access object outlives the test, so the shaper is taken out of it before the next one
    // starts.
    void cleanup() { ShaperAccess::instance().set_shaper(nullptr); }

    void rowsFollowRulesAndRunningClasses() {
        QVERIFY(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::Block, 0, 0}, "Game"));
        QVERIFY(shaper->set_rule("C:\\Apps\\quiet.exe", {ShapingPolicy::SecondaryPrio, 100, 0}, ""));
        Model model;
        QCOMPARE(model.rowCount(), 2);
        // Only the Block rule counts here; the secondary one gets a row but is not a blocked rule.
        QCOMPARE(model.numBlockedRules(), 1);
        const int game = rowOf(model, "C:\\Games\\game.exe");
        QCOMPARE(model.index(game).data(Model::Name).toString(), QString("Game"));
        QCOMPARE(model.index(game).data(Model::NumProcesses).toULongLong(), 0ull);

        // The spy starts after the model has its rule rows, so it sees only what the snapshot
        // removes.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.applyProcessesData(snapshot({{10, "C:\\Apps\\browser.exe", "Browser"},
                                           {11, "C:\\Apps\\browser.exe", "Browser"},
                                           {12, "C:\\Games\\game.exe", "Game"}}));
        QCOMPARE(removed.count(), 1);  // the rule-less secondary row without processes goes
        // Two rows before, the browser added and the quiet one removed: two again.
        QCOMPARE(model.rowCount(), 2);
        const int browser = rowOf(model, "C:\\Apps\\browser.exe");
        QCOMPARE(model.index(browser).data(Model::NumProcesses).toULongLong(), 2ull);
        QCOMPARE(model.index(rowOf(model, "C:\\Games\\game.exe")).data(Model::NumProcesses).toULongLong(),
                 1ull);

        // The browser ends; its row goes, the blocked game stays without processes.
        model.applyProcessesData(snapshot({}));
        // An empty snapshot is a valid one and means that nothing runs. Rows that a blocking rule
        // holds outlive it, with a count of 0.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(Model::NumProcesses).toULongLong(), 0ull);
        QCOMPARE(model.totDownloadSpeed(), 0ull);
    }

    // Replacing the shaper must neither double the row of a class both shapers know nor leave the
    // old policy in it. The count of blocked rules has to follow too, from 1 to 0.
    void aSecondShaperReusesTheRowsOfItsClasses() {
        QVERIFY(shaper->set_rule("C:\\Games\\game.exe", {ShapingPolicy::Block, 0, 0}, "Game"));
        Model model;
        QCOMPARE(model.rowCount(), 1);
        // A sign-out and the next sign-in: the same stored rules come with a new shaper.
        auto next = std::make_shared<TrafficShaper>();
        QVERIFY(next->set_rule("C:\\Games\\game.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, "Game"));
        // The model is alive during the swap and takes over the new shaper's rules without being
        // rebuilt.
        ShaperAccess::instance().set_shaper(next);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(Model::Policy).toInt(), int(ShapingPolicy::PrimaryPrio));
        QCOMPARE(model.numBlockedRules(), 0);
    }

    void rulesGoThroughTheShaperAndRefusalsChangeNothing() {
        Model model;
        model.applyProcessesData(snapshot({{10, "C:\\Apps\\browser.exe", "Browser"}}));
        // A plain QModelIndex is not updated when rows move. It can be kept through this test
        // because no step adds or removes a row.
        const QModelIndex row = model.index(0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setRule(row, ShapingPolicy::CustomLimit, 2000, 500));
        QCOMPARE(shaper->get_rule("C:\\Apps\\browser.exe")->rule,
                 (ShapingRule{ShapingPolicy::CustomLimit, 2000, 500}));
        QCOMPARE(shaper->get_rule("C:\\Apps\\browser.exe")->label, QString());
        // 20,000 is more than the global 10,000, so the shaper refuses. The row keeps 2000 and no
        // dataChanged is sent, which keeps the view in step with the rule really in force.
        QVERIFY(!model.setRule(row, ShapingPolicy::CustomLimit, 20'000, 500));  // above the global limit
        QCOMPARE(row.data(Model::DownloadLimit).toULongLong(), 2000ull);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.setRule(row, ShapingPolicy::CustomLimit, 2000, 500));  // the same rule: true, no call
        QCOMPARE(changed.count(), 1);

        QVERIFY(model.setData(row, int(ShapingPolicy::Block), Model::Policy));
        QCOMPARE(shaper->get_rule("C:\\Apps\\browser.exe")->label,
                 QString("Browser"));  // setData labels with the name
        QCOMPARE(model.numBlockedRules(), 1);
        // A policy number outside the accepted ones is refused before it can reach the row.
        QVERIFY(!model.setData(row, 9, Model::Policy));
        // Text that is no number converts to 0 and is accepted as that limit, so the call succeeds
        // and the limit reads 0.
        QVERIFY(model.setData(row, "not a number", Model::DownloadLimit));
        QCOMPARE(row.data(Model::DownloadLimit).toULongLong(), 0ull);
        // The name is not an editable role.
        QVERIFY(!model.setData(row, 1, Model::Name));

        // The reset clears both sides: the shaper's stored rules and the policies shown. The
        // browser still runs, so its row stays and falls back to policy 0.
        model.resetRules();
        QCOMPARE(row.data(Model::Policy).toInt(), 0);
        QCOMPARE(model.numBlockedRules(), 0);
        QVERIFY(shaper->get_rules().empty());
    }

    void aLoweredGlobalLimitShowsInTheRow() {
        Model model;
        model.applyProcessesData(snapshot({{10, "C:\\Apps\\browser.exe", "Browser"}}));
        QVERIFY(model.setRule(model.index(0), ShapingPolicy::CustomLimit, 5000, 0));
        // The shaper lowers live classes only: the row learns it through the signal.
        emit shaper->class_rate_reduced("C:\\Apps\\browser.exe", {ShapingPolicy::CustomLimit, 3000, 0});
        // The signal is handled within the emit, with no event loop turn in between, so the new
        // limit can be read at once.
        QCOMPARE(model.index(0).data(Model::DownloadLimit).toULongLong(), 3000ull);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit shaper->class_rate_reduced("C:\\Apps\\browser.exe", {ShapingPolicy::CustomLimit, 3000, 0});
        // A repeat with the same rule must not make the views redraw.
        QCOMPARE(changed.count(), 0);
    }

    // The process name is needed only where two classes carry the same display name. One Tool
    // alone shows no process name; when a second class called Tool starts, both rows do.
    void equalNamesShowTheirProcessNames() {
        Model model;
        model.applyProcessesData(snapshot({{10, "C:\\A\\tool.exe", "Tool"}}));
        QCOMPARE(model.index(0).data(Model::ShowProcessName).toBool(), false);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.applyProcessesData(
            snapshot({{10, "C:\\A\\tool.exe", "Tool"}, {11, "C:\\B\\tool.exe", "Tool"}}));
        QCOMPARE(model.index(0).data(Model::ShowProcessName).toBool(), true);
        QCOMPARE(model.index(1).data(Model::ShowProcessName).toBool(), true);
        // Only the row that was already there changes. The new one is inserted with the flag set,
        // so it needs no signal of its own.
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged holds the changed roles, and nothing but the flag
        // differs for the old row.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{Model::ShowProcessName});
    }

    // Covers the path from the process tree to the rows in two steps: first one snapshot collected
    // directly, then the monitor that repeats this and applies the results to a model.
    void theMonitorSortsTheMachinesProcessesIntoClasses() {
        testing_support::FakeProcTree tree;
        tree.run(100, "C:\\Apps\\browser.exe");
        tree.setParent(100, 1);
        tree.run(101, "C:\\Apps\\browser.exe");
        tree.setParent(101, 1);
        tree.run(200, "C:\\Morvane\\morvane.exe");
        tree.setParent(200, 1);
        // A process without an image path is put into the class @winapp.
        tree.run(300, "");
        tree.setParent(300, 1);
        auto classified =
            std::make_shared<TrafficShaper>(nullptr, std::make_shared<ProcessClassifier>(tree.roots));
        // The second argument is the pid to leave out of the classes. Process 200 is still listed
        // among the four processes but has no class, which leaves two class infos: the browser's
        // and @winapp's.
        const ProcessesData data = collectProcessesData(classified, 200);
        QCOMPARE(data.processes.size(), 4u);
        QCOMPARE(data.processClasses.count(200), 0u);  // the program's own process
        QCOMPARE(data.processClasses.at(101).classId, QString("C:\\Apps\\browser.exe"));
        QCOMPARE(data.classInfos.size(), 2);
        QCOMPARE(data.classInfos.value("C:\\Apps\\browser.exe").name, QString("browser.exe"));
        QCOMPARE(data.classInfos.value("@winapp").processName, QString("@winapp"));

        ShaperAccess::instance().set_shaper(classified);
        QVERIFY(classified->set_rule("C:\\Rules\\kept.exe", {ShapingPolicy::Block, 0, 0}, "Kept"));
        Model model(nullptr, std::chrono::milliseconds(20));
        model.startProcessMonitor();
        model.startProcessMonitor();  // one monitor
        // Here the program is the test: the copy of the client named 200 gets a row.
        QVERIFY(QTest::qWaitFor([&] { return model.rowCount() == 4; }));
        QCOMPARE(model.index(rowOf(model, "C:\\Apps\\browser.exe")).data(Model::NumProcesses).toULongLong(),
                 2ull);
        // One of the two browser processes ends, so the count has to fall from 2 to 1 while the
        // row stays.
        tree.end(101);
        QVERIFY(QTest::qWaitFor([&] {
            return model.index(rowOf(model, "C:\\Apps\\browser.exe"))
                       .data(Model::NumProcesses)
                       .toULongLong() == 1;
        }));
        model.stopProcessMonitor();
        QCOMPARE(names(model), QStringList{"Kept"});  // back to the rule rows
        // Waits three times the 20 ms given to the model, long enough for a monitor still at work
        // to show itself.
        QTest::qWait(60);
        QCOMPARE(model.rowCount(), 1);  // a late snapshot changes nothing
    }

    void iconUrlsAreEncoded() {
        // The space, the # and the % are escaped, since in a URL a bare # starts the fragment and
        // a bare % an escape. The colon and the backslashes stay as they are.
        QCOMPARE(processIconUrl("C:\\Odd #1\\100%.exe"), QString("image://icon/C:\\Odd%20%231\\100%25.exe"));
        // The system class has no executable to take an icon from, so it gets a bundled image.
        QCOMPARE(processIconUrl("@winapp"),
                 QString("qrc:/qt/qml/morvane/content/assets/images/icons/windows.png"));
        QCOMPARE(processDisplayName("@winapp", 0), QString("Windows Process"));
        QCOMPARE(processDisplayName("C:\\Apps\\plain.exe", 0), QString("plain.exe"));
    }

    // Its name is made with the row, or read back from a rule saved while another language was on.
    void systemRowFollowsALanguageSwitch() {
        QVERIFY(shaper->set_rule("@winapp", {ShapingPolicy::SecondaryPrio, 100, 0}, "Windows Process"));
        Model model;
        const int row = rowOf(model, "@winapp");
        QCOMPARE(model.index(row).data(Model::Name).toString(), QString("Windows Process"));
        QTranslator chinese;
        QVERIFY(chinese.load(QLocale(QStringLiteral("zh_TW")), "morvane", "_", translationCatalogues()));
        const QString translated = chinese.translate("TrafficShaperModel", "Windows Process");
        // If the catalogue had no entry, or the same text, the later comparison would prove
        // nothing about the switch.
        QVERIFY(!translated.isEmpty() && translated != u"Windows Process");

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCoreApplication::installTranslator(&chinese);
        QTRY_COMPARE(model.index(row).data(Model::Name).toString(), translated);
        // The switch touches the system row alone, in one signal; names of other classes are not
        // translated.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), row);
        QCoreApplication::removeTranslator(&chinese);
        QTRY_COMPARE(model.index(row).data(Model::Name).toString(), QString("Windows Process"));
    }

    // The four rows cover the cases that matter to the filter: a prioritised and running class, a
    // limited and running one, one without a rule, and a blocked one that does not run.
    void filterSearchesModesAndSortsOptimisedFirst() {
        QVERIFY(shaper->set_rule("C:\\Rules\\blocked.exe", {ShapingPolicy::Block, 0, 0}, "Blocked"));
        QVERIFY(shaper->set_rule("C:\\Rules\\first.exe", {ShapingPolicy::PrimaryPrio, 0, 0}, "First"));
        Model model;
        TrafficShaperFilterModel filter(&model);
        model.applyProcessesData(snapshot({{10, "C:\\Apps\\beta.exe", "beta"},
                                           {11, "C:\\Apps\\alpha.exe", "Alpha"},
                                           {12, "C:\\Rules\\first.exe", "First"}}));
        QVERIFY(model.setRule(model.index(rowOf(model, "C:\\Apps\\beta.exe")), ShapingPolicy::CustomLimit,
                              100, 0));
        // Policy ranks before name: beta has a custom limit and so precedes Alpha, which has no
        // rule. The blocked row comes last, and descending order is the exact reverse.
        QCOMPARE(names(filter), (QStringList{"First", "beta", "Alpha", "Blocked"}));
        filter.setSortAscending(false);
        QCOMPARE(names(filter), (QStringList{"Blocked", "Alpha", "beta", "First"}));
        filter.setSortAscending(true);

        QSignalSpy searched(&filter, &TrafficShaperFilterModel::searchChanged);
        // The search ignores case, as ALP finds Alpha. Setting the same text again sends no second
        // signal.
        filter.setSearch("ALP");
        QCOMPARE(names(filter), QStringList{"Alpha"});
        filter.setSearch("ALP");
        QCOMPARE(searched.count(), 1);
        filter.setSearch("");
        filter.setViewMode(Model::ModeMyPriorities);
        // Alpha drops out here because it has no rule. In the next mode it is back, and Blocked
        // drops out because it has no process.
        QCOMPARE(names(filter), (QStringList{"First", "beta", "Blocked"}));
        filter.setViewMode(Model::ModeRunningProcesses);
        QCOMPARE(names(filter), (QStringList{"First", "beta", "Alpha"}));
        // The filter may update this flag later than the rows, so the test lets the event loop run
        // until it changes.
        QVERIFY(QTest::qWaitFor([&] { return filter.customRulesEnabled(); }));
        model.resetRules();
        QVERIFY(QTest::qWaitFor([&] { return !filter.customRulesEnabled(); }));
        QCOMPARE(filter.numOptimized(), 0);
        QCOMPARE(filter.numBlockedRules(), 0);
    }
};

// Provides a QCoreApplication, which the waits and the translator need, without any GUI platform.
QTEST_GUILESS_MAIN(TrafficShaperModelTest)
#include "traffic_shaper_model_test.moc"
