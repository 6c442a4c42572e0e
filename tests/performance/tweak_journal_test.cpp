#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include "performance/core_parking.h"
#include "performance/game_bar.h"
#include "performance/journaled_tweak.h"
#include "performance/power_plan.h"
#include "performance/service_tweaks.h"
#include "performance/system_tweaks.h"
#include "performance/tweak_journal.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_seed.h"
#include "platform/win/standin_state.h"
#include "tests/performance/killed_helper.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

const QString perflibKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib");

// The stand-in sections the tweaks change, byte for byte.
QByteArray standInBytes() {
    QByteArray bytes;
    for (const char* section : {"registry", "services", "fsutil", "powerSchemes"}) {
        // Qt's JSON objects keep their keys sorted, so the order in which values were written does
        // not show in the bytes.
        bytes += QJsonDocument(StandInState::instance().section(section)).toJson();
    }
    return bytes;
}

// Reads the stored bytes directly, not through the core parking functions under test. A control
// set without the value gives nullopt, which is not the same as 0.
std::optional<std::uint32_t> valueMax(int controlSetIndex) {
    const auto stored = registry_standin::storedValue(0, coreParkingKeyPath(controlSetIndex), "ValueMax");
    if (!stored) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // The smaller of the two sizes keeps the copy inside both buffers; with data shorter than four
    // bytes the rest of the number stays 0.
    std::memcpy(&value, stored->data.constData(), std::min<qsizetype>(sizeof value, stored->data.size()));
    return value;
}

class TweakJournalTest : public LoggedStandInFixture {
protected:
    void SetUp() override {
        LoggedStandInFixture::SetUp();
        standin_seed::seedWindowsDefaults();
        journalPath = dataDir.path() + "/tweak-journal.json";
    }

    QString journalPath;
};

struct RegistryTweakCase {
    const char* name;
    QString tweak;
    // A function and not a ready array, so that the prior state is read when the case runs and not
    // when the table is built.
    std::function<QJsonArray()> priors;
    std::function<bool()> apply;
    std::function<bool()> applied;
};

TEST_F(TweakJournalTest, SwitchingOffLeavesTheStandInsAsTheyWere) {
    const RegistryTweakCase cases[] = {
        {"core parking", tweak_names::coreParking, coreParkingPriors,
         [] { return setCoreParkingEnabled(false); }, isCoreParkingDisabled},
        {"performance counters", tweak_names::performanceCounters, performanceCountersPriors,
         [] { return setPerformanceCountersDisabled(true); }, isPerformanceCountersDisabled},
        {"game bar", tweak_names::gameBar, gameBarPriors, [] { return setGameBarEnabled(false); },
         [] { return !isGameBarEnabled(); }},
        {"superfetch", tweak_names::superFetch, [] { return servicePriors("SysMain"); },
         [] {
             setSuperFetchDisabled(true);
             // The state of the service afterwards decides, as the switch itself reports nothing
             // here.
             return !isSuperFetchRunning();
         },
         [] { return !isSuperFetchRunning(); }},
        {"windows search", tweak_names::windowsSearch, [] { return servicePriors("WSearch"); },
         [] {
             setWindowsSearchDisabled(true);
             return !isWindowsSearchRunning();
         },
         [] { return !isWindowsSearchRunning(); }},
        {"ntfs last access", tweak_names::ntfsLastAccess, ntfsLastAccessPriors,
         [] { return setNtfsLastAccessDisabled(true); }, isNtfsLastAccessDisabled},
        {"power plan", tweak_names::powerPlan, power_config::powerPlanPriors,
         [] {
             // The former scheme has to be saved while it is still the active one.
             power_config::saveActivePowerScheme();
             power_config::enableUltimatePerfPlan();
             return power_config::isUltimatePerfPlanActive();
         },
         power_config::isUltimatePerfPlanActive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case. As every undo has to bring back these bytes, a tweak that left
        // something behind fails under its own name.
        const QByteArray before = standInBytes();
        ASSERT_FALSE(c.applied());
        TweakJournal journal(journalPath);
        ASSERT_TRUE(applyJournaled(journal, c.tweak, c.priors(), c.apply));
        ASSERT_TRUE(c.applied());
        // Switched on a second time, the first prior state is still the one to go back to.
        ASSERT_TRUE(applyJournaled(journal, c.tweak, c.priors(), c.apply));
        EXPECT_TRUE(TweakJournal(journalPath).holds(c.tweak));
        // The default write given here would report failure, so a true result shows that the
        // values came from the journal.
        ASSERT_TRUE(undoJournaled(journal, c.tweak, [] { return false; }));
        EXPECT_EQ(standInBytes(), before);
        EXPECT_FALSE(TweakJournal(journalPath).holds(c.tweak));
    }
}

TEST_F(TweakJournalTest, UndoKeepsWhatOthersChangedAndFallsBackToTheDefaultWrite) {
    TweakJournal journal(journalPath);
    ASSERT_TRUE(applyJournaled(journal, tweak_names::performanceCounters, performanceCountersPriors(),
                               [] { return setPerformanceCountersDisabled(true); }));
    // Written under the same key as the tweak's value, so an undo that removed the whole key would
    // be noticed.
    registry_standin::seedValue(0, perflibKey, "Last Counter", registry_type::dword,
                                registry_standin::dwordData(9));
    ASSERT_TRUE(undoJournaled(journal, tweak_names::performanceCounters, [] { return false; }));
    // The value the tweak created is gone again; the one written since by another stays.
    EXPECT_FALSE(registry_standin::storedValue(0, perflibKey, "Disable Performance Counters"));
    EXPECT_TRUE(registry_standin::storedValue(0, perflibKey, "Last Counter"));

    bool defaultWritten = false;
    // The first undo used up the entry. With nothing recorded, the default write runs and its
    // result is handed on.
    EXPECT_TRUE(
        undoJournaled(journal, tweak_names::performanceCounters, [&] { return defaultWritten = true; }));
    EXPECT_TRUE(defaultWritten);
}

TEST_F(TweakJournalTest, APriorStateThatCannotBePutBackIsKeptForTheNextTry) {
    TweakJournal journal(journalPath);
    ASSERT_TRUE(applyJournaled(journal, tweak_names::performanceCounters, performanceCountersPriors(),
                               [] { return setPerformanceCountersDisabled(true); }));
    // The tweak created the value, so putting the prior state back means deleting it, and that
    // delete is made to fail.
    StandInState::instance().injectFailure("registry.delete", 5);
    // The default write would succeed, yet the result is false: as long as an entry is held, the
    // fallback does not stand in for a failed restore.
    EXPECT_FALSE(undoJournaled(journal, tweak_names::performanceCounters, [] { return true; }));
    EXPECT_TRUE(TweakJournal(journalPath).holds(tweak_names::performanceCounters));
    // The injected failure is used up and the entry was kept, so the second try deletes the value.
    EXPECT_TRUE(undoJournaled(journal, tweak_names::performanceCounters, [] { return false; }));
    EXPECT_FALSE(registry_standin::storedValue(0, perflibKey, "Disable Performance Counters"));
}

TEST_F(TweakJournalTest, NothingIsWrittenWhenThePriorStateCannotBeKept) {
    const QByteArray before = standInBytes();
    QFile notAFolder(dataDir.path() + "/file");
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    // A plain file stands where the folder should be, so the journal cannot be written, even by a
    // user with all rights.
    TweakJournal journal(notAFolder.fileName() + "/tweak-journal.json");
    bool written = false;
    EXPECT_FALSE(applyJournaled(journal, tweak_names::coreParking, coreParkingPriors(), [&] {
        written = true;
        return setCoreParkingEnabled(false);
    }));
    // The entry has to be stored before the write is run. In the other order a change could be
    // made that nothing on disk can undo.
    EXPECT_FALSE(written);
    EXPECT_EQ(standInBytes(), before);
}

TEST_F(TweakJournalTest, AFailedFirstWriteIsRolledBack) {
    // Adds one more control set, so that the rollback has a value to put back there too.
    registry_standin::seedValue(0, coreParkingKeyPath(2), "ValueMax", registry_type::dword,
                                registry_standin::dwordData(100));
    const QByteArray before = standInBytes();
    TweakJournal journal(journalPath);
    EXPECT_FALSE(applyJournaled(journal, tweak_names::coreParking, coreParkingPriors(), [] {
        // The write is really done and only then reported as failed, so there are changes to roll
        // back.
        setCoreParkingEnabled(false);
        return false;
    }));
    EXPECT_EQ(standInBytes(), before);
    EXPECT_FALSE(TweakJournal(journalPath).holds(tweak_names::coreParking));
}

TEST_F(TweakJournalTest, AHelperKilledBetweenTwoWritesIsRolledBackAtTheNextStart) {
    const QByteArray before = standInBytes();
    runInKilledHelper([&] {
        // The helper does what the switch does, and is stopped for good after the first control set.
        TweakJournal journal(journalPath);
        // Only begin is called, so the entry on disk stays unfinished, which is what recover looks
        // for.
        journal.begin(tweak_names::coreParking, coreParkingPriors());
        RegistryKey key;
        key.open(0, coreParkingKeyPath(0).toStdWString(), true, 0);
        key.setDword(L"ValueMax", 0);
    });
    // Makes sure the tweak is half done, the first set at 0 and the second still at 100; otherwise
    // the rollback below would prove little.
    ASSERT_EQ(valueMax(0), 0u);
    ASSERT_EQ(valueMax(1), 100u);

    TweakJournal journal(journalPath);
    EXPECT_EQ(journal.recover(), QStringList{tweak_names::coreParking});
    EXPECT_EQ(standInBytes(), before);
    EXPECT_FALSE(TweakJournal(journalPath).holds(tweak_names::coreParking));
}

TEST_F(TweakJournalTest, AppliedEntriesOutliveARestart) {
    TweakJournal journal(journalPath);
    ASSERT_TRUE(applyJournaled(journal, tweak_names::gameBar, gameBarPriors(),
                               [] { return setGameBarEnabled(false); }));
    TweakJournal restarted(journalPath);
    // The entry was finished before the restart, so recover has nothing to roll back and the game
    // bar stays off.
    EXPECT_TRUE(restarted.recover().isEmpty());
    EXPECT_FALSE(isGameBarEnabled());
    // The prior values come from the file here, since this object did not record them itself.
    EXPECT_TRUE(restarted.restore(tweak_names::gameBar));
    EXPECT_TRUE(isGameBarEnabled());
}

struct CoreParkingCase {
    const char* name;
    // The length says how many control sets have a key, so an entry without a value still stands
    // for a key that opens.
    std::vector<std::optional<std::uint32_t>> controlSets;  // index 0 is CurrentControlSet; empty: no value
    bool disabled;
};

TEST_F(TweakJournalTest, CoreParkingWalksTheControlSetsThatOpen) {
    // The number is padded to three digits: 7 becomes 007, and 120 stays as it is.
    EXPECT_TRUE(coreParkingKeyPath(7).contains("\\ControlSet007\\"));
    EXPECT_TRUE(coreParkingKeyPath(120).contains("\\ControlSet120\\"));
    // Parking counts as disabled unless some set holds a value above 0. In {0, 0, 5} the third set
    // decides, so the walk may not stop after the current one; a missing value does not count as
    // on.
    const CoreParkingCase cases[] = {
        {"all zero", {0u, 0u}, true},
        {"on in the current set", {100u, 0u}, false},
        {"on in a later set", {0u, 0u, 5u}, false},
        {"no values", {std::nullopt, std::nullopt}, true},
        {"no keys", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the seeded defaults and the sets of the case before. A third set left over from
        // {0, 0, 5} would otherwise be walked in the next case, which has two.
        StandInState::instance().clear();
        for (std::size_t i = 0; i < c.controlSets.size(); ++i) {
            const QString path = coreParkingKeyPath(static_cast<int>(i));
            // The key is made even when there is no value, because the walk covers only keys that
            // open.
            registry_standin::seedKey(0, path);
            if (c.controlSets[i]) {
                registry_standin::seedValue(0, path, "ValueMax", registry_type::dword,
                                            registry_standin::dwordData(*c.controlSets[i]));
            }
        }
        EXPECT_EQ(isCoreParkingDisabled(), c.disabled);
        EXPECT_TRUE(setCoreParkingEnabled(true));
        for (std::size_t i = 0; i < c.controlSets.size(); ++i) {
            // Enabling writes 100 to every set that opens, including those that had no value
            // before.
            EXPECT_EQ(valueMax(static_cast<int>(i)), 100u);
        }
        // Without a key there was nothing to write: enabling still returns true, but the query
        // goes on saying disabled.
        EXPECT_EQ(isCoreParkingDisabled(), c.controlSets.empty());
    }
}

}  // namespace
