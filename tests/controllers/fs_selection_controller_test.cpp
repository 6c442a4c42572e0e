/*
 * Checks how FsSelectionController lists servers, filters them and fills in ping estimates from a
 * worker thread. setFinalServers() shows the rows at once with ping 0 and starts a pass; its
 * results are posted back and applied when the event loop runs, which also sorts the rows again.
 * The tests steer this from outside: Threads counts the passes or refuses to start them, and the
 * gate in the route world holds an estimate until it is opened. Rows are compared as text in the
 * form of name and ping.
 */
#include <QSignalSpy>
#include <QTest>
#include <system_error>

#include "controllers/fs_selection_controller.h"
#include "models/fs_list_model.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/route_world.h"
#include "tests/models/models_fixture.h"

namespace {

// Starts the pass threads and counts the passes that have run to their end.
struct Threads {
    // The returned function keeps a pointer to this object, so Threads must outlive the controller
    // that uses it.
    FsSelectionController::ThreadStarter starter() {
        return [this](std::function<void()> body) {
            // Counted before the refusal below, so started means attempts, including the failed
            // ones.
            ++started;
            if (fail) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return std::thread([this, body = std::move(body)] {
                body();
                // Raised on the worker after the body has returned. Once the thread is joined, the
                // count is sure to include it.
                ++finished;
            });
        };
    }
    // Atomic because the worker raises finished while the test thread reads it.
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    bool fail = false;
};

// The names of the shown rows, top to bottom, each with its ping.
QStringList shown(const FsSelectionController& controller) {
    QStringList rows;
    // Reads the view with filters and order applied, not serversModel(). After a reset
    // serversModel() is null, while this one still exists and has no rows.
    const auto* model = qobject_cast<QAbstractItemModel*>(controller.servers());
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto index = model->index(row, 0);
        // The number in the name is part of the name: "Rome 7" with a ping of 25 gives "Rome 7
        // 25". A ping of 0 stands for no estimate.
        rows << QStringLiteral("%1 %2")
                    .arg(index.data().toString())
                    .arg(index.data(FsListModel::RawPing).toInt());
    }
    return rows;
}

}  // namespace

// Tests that need routes create a World first and the controller after it, so the controller is
// destroyed first, while the map, the host and the thread counters it uses still exist.
class FsSelectionControllerTest : public QObject {
    Q_OBJECT

    struct World {
        World() {
            apps.addApp(40, QStringLiteral("Forty"));
            apps.load();
            // The game must be loaded before it can be looked up here. The result is named only to
            // satisfy the compiler, since a constructor cannot report it through the test macros.
            [[maybe_unused]] const bool routed = game()->set_udp_connection_routes(0, 2);
            host.map = routes.map;
        }
        App* game() { return apps.app(40); }
        models_testing::AppsWorld apps;
        controllers_testing::RouteWorld routes;
        controllers_testing::TestControllersHost host;
        Threads threads;
    };

private slots:
    void listsKnownServersInOrderThenSortsByEstimate() {
        World world;
        FsSelectionController controller(nullptr, world.threads.starter());
        QSignalSpy continents(&controller, &FsSelectionController::continentsChanged);
        // The unknown id 99 is dropped, while the repeated 7 keeps both of its rows.
        QVERIFY(controller.setFinalServers(world.game(), {7, 3, 7, 9, 99}));
        QCOMPARE(continents.count(), 1);
        // The continents do not follow the order of the list: Rome leads it, yet NA comes before
        // EU.
        QCOMPARE(controller.continents(),
                 QJsonArray({QJsonObject{{"regionCode", "NA"}}, QJsonObject{{"regionCode", "EU"}}}));
        QVERIFY(controller.isContinentAvailable("EU"));
        QVERIFY(!controller.isContinentAvailable("AS"));
        QVERIFY(!controller.isContinentAvailable("eu"));
        QCOMPARE(shown(controller), QStringList({"Rome 7 0", "Dallas 3 0", "Rome 7 0", "Milan 9 0"}));

        // Milan has no routes, so no estimate: it comes first; the others by their route pings.
        QTRY_VERIFY(shown(controller).last() != "Milan 9 0");
        // Sorted by rising ping, 0, 25, 25, 49, which is why the row without an estimate leads.
        QCOMPARE(shown(controller), QStringList({"Milan 9 0", "Rome 7 25", "Rome 7 25", "Dallas 3 49"}));
        // One pass serves the whole list, not one thread per server.
        QCOMPARE(world.threads.started.load(), 1);
    }

    // A missing game or map makes the call return false and leave the earlier list as it was. An
    // empty list is different: it is accepted and replaces the old one.
    void withoutGameOrMapNothingChanges() {
        World world;
        FsSelectionController controller(nullptr, world.threads.starter());
        QVERIFY(controller.setFinalServers(world.game(), {3}));
        auto* before = controller.serversModel();
        QVERIFY(!controller.setFinalServers(nullptr, {7}));
        world.host.map = nullptr;
        QVERIFY(!controller.setFinalServers(world.game(), {7}));
        // The same pointer shows that the model was not even rebuilt.
        QCOMPARE(controller.serversModel(), before);
        QCOMPARE(controller.continents(), QJsonArray({QJsonObject{{"regionCode", "NA"}}}));

        // An empty list: nothing to measure.
        world.host.map = world.routes.map;
        QVERIFY(controller.setFinalServers(world.game(), {}));
        QCOMPARE(controller.serversModel()->rowCount(), 0);
        QVERIFY(controller.continents().isEmpty());
        // Still the one pass of the first call; neither the refused calls nor the empty list
        // started another.
        QCOMPARE(world.threads.started.load(), 1);
    }

    // A server whose continent is none of the six counts as North America, and the log names
    // the value it had as a number.
    void anUnknownContinentIsLoggedAsItsNumber() {
        World world;
        InitialData data;
        FinalServer nowhere;
        // The continent is left at its default, which is the 0 expected in the log.
        nowhere.id = 11;
        nowhere.name = QStringLiteral("Nowhere 11");
        data.final_servers.push_back(nowhere);
        world.routes.map->buildServerMaps(data);
        FsSelectionController controller(nullptr, world.threads.starter());
        QVERIFY(controller.setFinalServers(world.game(), {11}));
        QCOMPARE(controller.continents(), QJsonArray({QJsonObject{{"regionCode", "NA"}}}));
        QVERIFY(world.apps.logged("Invalid continent: 0"));
    }

    // Uses the built-in sample rows, so it needs neither a world nor a worker thread.
    void continentAndTextFilters() {
        FsSelectionController controller;
        QSignalSpy continent(&controller, &FsSelectionController::selectedContinentChanged);
        QSignalSpy text(&controller, &FsSelectionController::serversFilterChanged);
        QSignalSpy continents(&controller, &FsSelectionController::continentsChanged);
        controller.loadMockedData();
        QCOMPARE(shown(controller), QStringList({"Rome 1 12", "Milan 2 20", "SaoPaulo 3 57"}));
        QCOMPARE(controller.continents(),
                 QJsonArray({QJsonObject{{"regionCode", "SA"}}, QJsonObject{{"regionCode", "EU"}}}));
        QVERIFY(controller.isContinentAvailable("SA") && !controller.isContinentAvailable("NA"));

        controller.setSelectedContinent("EU");
        QCOMPARE(shown(controller), QStringList({"Rome 1 12", "Milan 2 20"}));
        QCOMPARE(continent.last().at(0).toString(), QStringLiteral("EU"));
        // Rome contains an "o" and Milan does not; SaoPaulo does as well but is held back by the
        // continent.
        controller.setServersFilter("o");
        QCOMPARE(shown(controller), QStringList({"Rome 1 12"}));  // both filters hold
        // Must be announced before the call that logs it; the test fails if the message never
        // comes.
        QTest::ignoreMessage(QtDebugMsg, "Bad region code: eu");
        // Codes are case-sensitive, and a bad one clears the selection instead of keeping EU.
        // SaoPaulo therefore returns, with the text filter still in force.
        controller.setSelectedContinent("eu");
        QCOMPARE(continent.last().at(0).toString(), QString());
        QCOMPARE(shown(controller), QStringList({"Rome 1 12", "SaoPaulo 3 57"}));
        // The text filter ignores case, so "ROM" finds Rome.
        controller.setServersFilter("ROM");
        controller.setServersFilter("ROM");
        QCOMPARE(shown(controller), QStringList({"Rome 1 12"}));
        // One from the reset, one for "o" and two for "ROM": writing the same text again does
        // signal.
        QCOMPARE(text.count(), 4);  // the first from the reset inside loadMockedData

        controller.setProperty("serversFilter", QString());  // as QML writes it
        QCOMPARE(shown(controller).size(), 3);
        const int texts = text.count();
        controller.resetServersFilter();
        // Resetting a filter that is already empty is silent, unlike writing to it.
        QCOMPARE(text.count(), texts);

        // The reset inside empties the continents, then they come back.
        continents.clear();
        controller.setSelectedContinent("SA");
        controller.loadMockedData();
        QCOMPARE(continents.count(), 2);
        // Loading again clears the text filter but keeps the chosen continent, so only SaoPaulo is
        // shown.
        QCOMPARE(controller.selectedContinent(), QStringLiteral("SA"));
        QCOMPARE(shown(controller), QStringList({"SaoPaulo 3 57"}));
    }

    // reset() must stop the pass, wait for its thread and drop its results. The closed gate makes
    // sure that the pass is still running when reset() is called.
    void resetWhileAPassRunsStopsIt() {
        World world;
        FsSelectionController controller(nullptr, world.threads.starter());
        controller.setServersFilter("Rome");
        world.routes.gate->setOpen(false);
        QVERIFY(controller.setFinalServers(world.game(), {7, 3, 9}));
        world.routes.gate->waitForWaiter();
        // Let the estimate in progress finish while reset waits for the worker.
        std::thread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            world.routes.gate->setOpen(true);
        });
        controller.reset();
        opener.join();
        // Compared without waiting: the worker must have ended by the time reset() returns.
        QCOMPARE(world.threads.finished.load(), 1);
        QVERIFY(!controller.serversModel());
        QCOMPARE(controller.serversFilter(), QString());
        QVERIFY(controller.continents().isEmpty());
        // A pass that was stopped does not log its duration.
        QVERIFY(!world.apps.logged("Getting FSs pings took"));
        // Lets events run, so that a result still in the queue would show up in the rows.
        QTest::qWait(20);
        QCOMPARE(shown(controller), QStringList());
    }

    void resultsOfAnEarlierPassAreDropped() {
        World world;
        FsSelectionController controller(nullptr, world.threads.starter());
        QVERIFY(controller.setFinalServers(world.game(), {3}));
        QTRY_COMPARE(world.threads.finished.load(), 1);  // posted, not applied: no events ran
        // With the second pass held at the gate, any ping that appears could only come from the
        // first one.
        world.routes.gate->setOpen(false);
        QVERIFY(controller.setFinalServers(world.game(), {3, 7}));
        world.routes.gate->waitForWaiter();
        QCoreApplication::processEvents();
        // Dallas is in both lists, so an estimate of 49 from the first pass would fit its row; the
        // 0 shows that it was dropped.
        QCOMPARE(shown(controller), QStringList({"Dallas 3 0", "Rome 7 0"}));
        world.routes.gate->setOpen(true);
        QTRY_COMPARE(shown(controller), QStringList({"Rome 7 25", "Dallas 3 49"}));
    }

    // A thread that cannot be created costs only the estimates: the call still returns true and
    // the rows stay at 0.
    void aWorkerThatCannotStartLeavesTheListWithoutEstimates() {
        World world;
        world.threads.fail = true;
        {
            FsSelectionController controller(nullptr, world.threads.starter());
            QVERIFY(controller.setFinalServers(world.game(), {7}));
            QCOMPARE(shown(controller), QStringList({"Rome 7 0"}));
            QVERIFY(world.apps.lines.back().starts_with("[FsSelection] Cannot start the pings thread"));
            // The next list runs its pass: nothing is taken for running.
            world.threads.fail = false;
            QVERIFY(controller.setFinalServers(world.game(), {3}));
            QTRY_COMPARE(shown(controller), QStringList({"Dallas 3 49"}));
            world.threads.fail = true;
            // Leaves the scope right after a failed start, so the destructor must manage without a
            // thread.
            QVERIFY(controller.setFinalServers(world.game(), {7}));
        }  // nothing to join
        // Three attempts, of which the first and the last were refused.
        QCOMPARE(world.threads.started.load(), 3);
    }
};

// Needs no GUI: the core application already provides the event loop that delivers the posted
// results.
QTEST_GUILESS_MAIN(FsSelectionControllerTest)
#include "fs_selection_controller_test.moc"
