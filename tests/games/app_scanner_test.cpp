/*
 * Runs the installed-app scan twice over: with in-memory scanners that isolate its ordering and
 * error handling, and with the real Steam, Epic and generic scanners over seeded fixture machines.
 * A mapping of app ids to Steam ids and executable paths goes into scanInstalledApps, which runs
 * the scanners in turn and hands the callback the list known so far. The tests collect those lists
 * as "id name" strings and compare them whole, so order and duplicates count as well as content.
 * The fixtures must seed drives and registry before a real scanner runs, and log lines captured by
 * the fixture prove the paths that return nothing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "games/app_scanner.h"
#include "games/epic_games_scanner.h"
#include "games/generic_scanner.h"
#include "games/scanner_helper.h"
#include "games/steam_scanner.h"
#include "morvane_test_paths.h"
#include "platform/win/standin_state.h"
#include "tests/games/fixture_machine.h"
#include "tests/support/log_lines.h"

using scanner_helper::DiscoveredApp;
using scanner_helper::NormalizedPath;

namespace {

// Leaves the id alone: the ids the tests expect, such as the 1 in "1 steam 570", come from the
// mapping entry that matched, not from the scanner's table.
DiscoveredApp foundApp(const char* name, AppType type) {
    DiscoveredApp app;
    app.name = QString::fromUtf8(name);
    app.type = type;
    return app;
}

// A scanner over a fixed table; `failure` makes its scan throw after filling it.
template <class Key>
class FakeScanner : public BaseScanner<Key> {
public:
    // The table is held apart from the scanner's found apps until scan() runs, so a lookup before
    // a scan finds nothing.
    FakeScanner(AppType kind, std::vector<std::pair<Key, DiscoveredApp>> table, int failure = 0)
        : kind_(kind), table_(std::move(table)), failure_(failure) {}

    void scan() override {
        // Counted before anything can throw, so a failing scan is counted too.
        ++scans;
        for (auto& [key, app] : table_) {
            this->insert(key, app);
        }
        // Both throws come after the inserts, so the entries stay findable. The two kinds differ
        // on purpose: 1 throws a standard exception, whose text reaches the log, and 2 throws an
        // int, which only a catch-all handler can take.
        if (failure_ == 1) {
            throw std::runtime_error("listing failed");
        }
        if (failure_ == 2) {
            throw 42;
        }
    }
    AppType kind() const override { return kind_; }
    // String keys, the Steam ids, must be equal. Path keys are tested as a suffix of the stored
    // path, so "shooter.exe" finds "c:\epic\shooter.exe". The first match in the table's order
    // wins.
    std::optional<DiscoveredApp> find(const Key& key) const override {
        for (const auto& [stored, app] : this->apps_) {
            if constexpr (std::is_same_v<Key, std::string>) {
                if (stored == key) {
                    return app;
                }
            } else if (scanner_helper::matchesSuffix(stored, key)) {
                return app;
            }
        }
        return std::nullopt;
    }
    int scans = 0;

private:
    AppType kind_;
    std::vector<std::pair<Key, DiscoveredApp>> table_;
    int failure_;
};

using PathTable = std::vector<std::pair<NormalizedPath, DiscoveredApp>>;

// Epic and Generic both hold a shooter.exe, so only precedence decides which one an entry gets;
// racer.exe is in Generic alone. The failure arguments go to the Epic and the generic scanner, and
// zero means no throw.
AppScanners fakeScanners(int epicFailure = 0, int genericFailure = 0) {
    return {std::make_unique<FakeScanner<std::string>>(
                AppType::Steam,
                std::vector<std::pair<std::string, DiscoveredApp>>{{"570", foundApp("steam 570", Steam)}}),
            std::make_unique<FakeScanner<NormalizedPath>>(
                AppType::Epic,
                PathTable{{NormalizedPath("c:\\epic\\shooter.exe"), foundApp("epic shooter", Epic)}},
                epicFailure),
            std::make_unique<FakeScanner<NormalizedPath>>(
                AppType::Generic,
                PathTable{{NormalizedPath("c:\\games\\shooter.exe"), foundApp("generic shooter", Generic)},
                          {NormalizedPath("c:\\games\\racer.exe"), foundApp("generic racer", Generic)}},
                genericFailure)};
}

// Each entry gives an id, an optional Steam id, an optional Epic path and a list of generic paths.
// Entry 2 has a Steam id that is not in the table, so it falls through to Epic. Entry 3 needs the
// second of its generic paths, since x.exe matches nothing. Entry 4 matches nowhere and must not
// appear in any list.
std::vector<GamesMappingEntry> mapping() {
    return {
        {1, "570", NormalizedPath("shooter.exe"), {NormalizedPath("shooter.exe")}},  // Steam first
        {2, "999", NormalizedPath("shooter.exe"), {NormalizedPath("shooter.exe")}},  // then Epic
        {3,
         std::nullopt,
         NormalizedPath("racer.exe"),
         {NormalizedPath("x.exe"), NormalizedPath("racer.exe")}},
        {4, std::nullopt, std::nullopt, {NormalizedPath("nothing.exe")}},
    };
}

// Joins id and name into one string, so a comparison catches an app reported under the wrong id.
std::vector<std::string> names(const std::vector<DiscoveredApp>& apps) {
    std::vector<std::string> result;
    for (const DiscoveredApp& app : apps) {
        result.push_back(std::to_string(app.id) + " " + app.name.toStdString());
    }
    return result;
}

class AppScannerTest : public games_testing::FixtureMachine {};

TEST_F(AppScannerTest, ThreeGrowingListsInPrecedenceOrder) {
    AppScanners scanners = fakeScanners();
    std::vector<std::vector<std::string>> handed;
    // The callback runs once after each scanner that succeeds, and each list repeats what was
    // known before. Entry 2 could already match Generic's shooter.exe, but the last list still
    // shows it as Epic's.
    scanInstalledApps(mapping(), scanners,
                      [&](const std::vector<DiscoveredApp>& apps) { handed.push_back(names(apps)); });
    using Names = std::vector<std::string>;
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0], (Names{"1 steam 570"}));
    EXPECT_EQ(handed[1], (Names{"1 steam 570", "2 epic shooter"}));
    EXPECT_EQ(handed[2], (Names{"1 steam 570", "2 epic shooter", "3 generic racer"}));
    EXPECT_TRUE(loggedStart("[AppScanner] Refined app - DiscoveredApp { id: 3, name: generic racer"));
}

TEST_F(AppScannerTest, AThrowingScannerIsLoggedAndTheNextRuns) {
    for (int failure : {1, 2}) {
        // Both rounds share the fixture's log, so it is emptied to tie each message to its own
        // round.
        lines.clear();
        AppScanners scanners = fakeScanners(failure);
        std::vector<std::vector<std::string>> handed;
        scanInstalledApps(mapping(), scanners,
                          [&](const std::vector<DiscoveredApp>& apps) { handed.push_back(names(apps)); });
        // Three scanners ran but only two lists came: the one that threw skips its callback.
        // handed[0] is the list after Steam and handed[1] the one after Generic, which is where
        // Epic's entry first shows up.
        ASSERT_EQ(handed.size(), 2u) << failure;
        // What the failed scanner put in its table before it threw still counts afterwards.
        EXPECT_EQ(handed[1].back(), "3 generic racer");
        EXPECT_EQ(handed[1][1], "2 epic shooter");
        EXPECT_TRUE(logged(failure == 1 ? "[AppScanner] Error during scanning with ID #2: listing failed"
                                        : "[AppScanner] Unknown exception during scanning with ID #2"));
    }
}

TEST_F(AppScannerTest, EmptyMappingScansNothing) {
    AppScanners scanners = fakeScanners();
    int calls = 0;
    scanInstalledApps({}, scanners, [&](const std::vector<DiscoveredApp>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // The cast holds because fakeScanners puts a string-keyed fake in the Steam slot. A count of
    // zero shows that the empty mapping stopped the work before the first scanner, not merely
    // before the callback.
    EXPECT_EQ(static_cast<FakeScanner<std::string>&>(*scanners.steam).scans, 0);
}

TEST_F(AppScannerTest, NothingFoundIsSaid) {
    AppScanners scanners = fakeScanners();
    // Reconciles directly, without a scan, so the scanners have nothing to offer. Entry 9 has a
    // Steam id but no paths.
    const auto found = reconcileDiscoveredApps({{9, "1", std::nullopt, {}}}, *scanners.steam, *scanners.epic,
                                               *scanners.generic);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(logged("[AppScanner] No installed games discovered after reconciliation."));
}

TEST_F(AppScannerTest, TheFixtureMachineThroughTheRealScanners) {
    // The entries cover one source each plus a fallback: 1 and 4 are found by Steam id, 2 by an
    // Epic path written with forward slashes, and 3 only by its generic path after its Steam id
    // and Epic path fail.
    const std::vector<GamesMappingEntry> fixtureMapping = {
        {1, "570", std::nullopt, {}},
        {2, std::nullopt, NormalizedPath("Shooter/Bin/Launcher.exe"), {}},
        {3, "1", NormalizedPath("nothing.exe"), {NormalizedPath("Racer\\Racer.exe")}},
        {4, "732", std::nullopt, {}},
    };
    AppScanners scanners{std::make_unique<SteamScanner>(), std::make_unique<EpicGamesScanner>(),
                         std::make_unique<GenericScanner>()};
    std::vector<std::vector<std::string>> handed;
    scanInstalledApps(fixtureMapping, scanners,
                      [&](const std::vector<DiscoveredApp>& apps) { handed.push_back(names(apps)); });
    using Names = std::vector<std::string>;
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0], (Names{"1 Example Game", "4 After the broken one"}));
    // Lists follow the mapping's order, not the order of discovery: Shooter is found after app 4
    // but is placed before it.
    EXPECT_EQ(handed[1], (Names{"1 Example Game", "2 Shooter", "4 After the broken one"}));
    EXPECT_EQ(handed[2], (Names{"1 Example Game", "2 Shooter", "3 Racer", "4 After the broken one"}));
}

// The machine of tests/games/fixtures/launchers: each launcher's files as it writes them.
class LaunchersMachineTest : public ::testing::Test {
protected:
    LaunchersMachineTest() {
        StandInState::instance().setPath(state.filePath(QStringLiteral("standin.json")));
        EXPECT_TRUE(games_testing::seedLaunchersMachine());
        captureLogLines(lines);
    }
    // Log capture ends before `lines` is destroyed, and the state lets go of its file before the
    // temporary folder is removed.
    ~LaunchersMachineTest() override {
        Log::resetForTesting();
        StandInState::instance().setPath(QString());
    }
    QTemporaryDir state;
    std::vector<std::string> lines;
};

// The service's catalogue (its games, not its programs), as the local service lists it.
std::set<std::int32_t> catalogueGames() {
    QFile file(QStringLiteral(MORVANE_SOURCE_DIR "/tools/devservice/data/apps.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<std::int32_t> ids;
    for (const QJsonValue& app :
         QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("apps")).toArray()) {
        // Entries of other categories are skipped, since the mapping is expected to cover games
        // only. A file that does not open or parse yields an empty set, which the caller rejects.
        if (app[QStringLiteral("category")].toString() == QStringLiteral("Game")) {
            ids.insert(app[QStringLiteral("id")].toInt());
        }
    }
    return ids;
}

// The built-in mapping finds every catalogue game where its launcher installs it, once each:
// Steam libraries on several drives (a unicode folder, the old "SteamApps" spelling, a drive
// that is gone, a library list and a manifest saved with a byte-order mark), Epic's manifests and
// the executables of the other launchers.
TEST_F(LaunchersMachineTest, EveryCatalogueGameIsFoundOnceThroughTheBuiltInMapping) {
    AppScanners scanners{std::make_unique<SteamScanner>(), std::make_unique<EpicGamesScanner>(),
                         std::make_unique<GenericScanner>()};
    std::vector<DiscoveredApp> found;
    // Every call overwrites `found`, so what remains is the last and most complete list.
    scanInstalledApps(parseGamesMapping(), scanners,
                      [&](const std::vector<DiscoveredApp>& apps) { found = apps; });
    std::map<std::int32_t, AppType> sources;
    for (const DiscoveredApp& app : found) {
        // emplace reports false when the id is already a key, which is how an app listed twice is
        // caught; the map alone would hide the second one.
        EXPECT_TRUE(sources.emplace(app.id, static_cast<AppType>(app.type)).second)
            << "listed twice: " << app.id;
    }
    std::set<std::int32_t> ids;
    for (const auto& [id, type] : sources) {
        ids.insert(id);
    }
    const std::set<std::int32_t> catalogue = catalogueGames();
    // Without this check, an unreadable catalogue and a scan that found nothing would compare as
    // equal.
    ASSERT_FALSE(catalogue.empty());
    EXPECT_EQ(ids, catalogue);
    // Equal ids alone would still pass if a game were found through the wrong launcher, so the
    // source of each is fixed too. A game added to the catalogue needs an entry here.
    const std::map<std::int32_t, AppType> expected = {
        {1, Steam}, {2, Epic}, {3, Generic}, {4, Generic},  {5, Steam},     {6, Steam},
        {7, Steam}, {8, Epic}, {9, Steam},   {33, Generic}, {790, Generic}, {1518, Generic},
    };
    EXPECT_EQ(sources, expected);
}

}  // namespace
