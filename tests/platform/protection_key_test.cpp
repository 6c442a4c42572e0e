/*
 * Tests for a store that keeps one protection key in an ordered list of places and may also take
 * over a key from an older file. The parameterized cases run a store over in-memory places, then
 * build a second store over the same state to stand for the next start, so whatever the first one
 * failed to keep shows up there. The later tests put the real places, a key file, the kernel
 * keyring and the Secret Service, through writing, reading back, replacing and removing. In all of
 * them an empty place differs from a failing one: the first gives no key and no failure text, the
 * second gives a failure text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include "morvane_test_paths.h"
#include "platform/win/protection_key_store.h"

namespace {

// Both keys have the full size and differ from each other, so a test can tell which one came back
// and can tell either from a newly made key.
const QByteArray keyA(protectionKeySize, 'a');
const QByteArray keyB(protectionKeySize, 'b');

// A place in memory whose state outlives the store, as a real place outlives the process.
struct PlaceState {
    // No value means the place is empty, which is not the same as unreachable.
    std::optional<QByteArray> held;
    bool unreachable = false;  // every read fails
    bool refusesWrites = false;
    bool forgets = false;  // takes a write and keeps nothing
    // Counts attempts, so a refused or forgotten write is included.
    int writes = 0;
};

// Keeps only a reference to its state. The PlaceState must outlive the place, and a vector holding
// it must not be resized while a store uses it.
class MemoryPlace final : public ProtectionKeyPlace {
public:
    explicit MemoryPlace(PlaceState& state) : state_(state) {}
    QString name() const override { return QStringLiteral("memory"); }
    KeyLookup read() override {
        // Only reading fails here. A write to an unreachable place would still be counted and
        // succeed, which is how the tests notice a store that writes where it could not read.
        if (state_.unreachable) {
            return {std::nullopt, QStringLiteral("unreachable")};
        }
        // An empty failure text beside a missing key is how a place says that it was asked and
        // holds nothing.
        return {state_.held, {}};
    }
    bool write(const QByteArray& key, QString& error) override {
        // Counted before the refusal, so a count of zero proves that the store did not even try.
        ++state_.writes;
        if (state_.refusesWrites) {
            error = QStringLiteral("refused");
            return false;
        }
        // A forgetful place still reports success, so only reading the key back reveals that it
        // was not kept.
        if (!state_.forgets) {
            state_.held = key;
        }
        return true;
    }
    bool remove(QString&) override {
        state_.held.reset();
        return true;
    }

private:
    PlaceState& state_;
};

// New stands for the key made during the run. Its value is not known in advance, so the test
// resolves it from what the store returned.
enum class Key { None, A, B, New };

// One starting situation with the results expected of it. The vectors places and heldAfter run in
// parallel, one entry for each place.
struct StoreCase {
    const char* name;
    // In order of preference: with keyB in the first place and keyA in the third, keyB seals.
    std::vector<PlaceState> places;
    Key oldFile;
    // What seals, what each place holds afterwards, whether the old file is still there, what opens.
    Key sealing;
    std::vector<Key> heldAfter;
    bool oldFileStays;
    // The order is checked too: the sealing key comes first, and a differing key from the old file
    // comes after it.
    std::vector<Key> opening;
};

const PlaceState unreachablePlace{.unreachable = true};
const PlaceState refusingPlace{.refusesWrites = true};
const PlaceState forgetfulPlace{.forgets = true};

PlaceState holding(const QByteArray& key) {
    return PlaceState{.held = key};
}

class ProtectionKeyStoreTest : public ::testing::TestWithParam<StoreCase> {
protected:
    QTemporaryDir dir;
    // Initialized from dir, so dir has to stay declared above it.
    QString oldPath = dir.filePath(QStringLiteral("config/Morvane/protection.key"));

    // Builds a fresh store over existing states, as a program start would. The places refer to the
    // elements of the vector passed in, so changes made through one store are seen by the next one
    // built from the same vector.
    std::unique_ptr<ProtectionKeyStore> store(std::vector<PlaceState>& states) {
        std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
        for (PlaceState& state : states) {
            places.push_back(std::make_unique<MemoryPlace>(state));
        }
        return std::make_unique<ProtectionKeyStore>(std::move(places),
                                                    std::make_unique<KeyFilePlace>(oldPath));
    }
};

// Each case runs two starts. The first checks what was chosen, written and removed; the second
// checks that the outcome lasts without the first store object.
TEST_P(ProtectionKeyStoreTest, FindsOrKeepsTheKeyAndFindsItAgainAtTheNextStart) {
    const StoreCase& c = GetParam();
    // The stores change this copy. The case itself keeps the initial state, which the write check
    // below still needs.
    std::vector<PlaceState> states = c.places;
    if (c.oldFile != Key::None) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(oldPath).path()));
        QString error;
        ASSERT_TRUE(KeyFilePlace(oldPath).write(c.oldFile == Key::A ? keyA : keyB, error))
            << error.toStdString();
    }

    QString error;
    // The store is a temporary and is gone after this statement, so the second start can only find
    // the key in the states or in the old file.
    const auto sealing = store(states)->sealingKey(error);
    ASSERT_TRUE(sealing) << error.toStdString();
    ASSERT_EQ(sealing->size(), protectionKeySize);
    // Turns an expected Key into bytes. New becomes the key that was just returned, so a place
    // expected to hold New must hold exactly that key and not another fresh one.
    const auto value = [&](Key key) -> std::optional<QByteArray> {
        switch (key) {
            case Key::None:
                return std::nullopt;
            case Key::A:
                return keyA;
            case Key::B:
                return keyB;
            case Key::New:
                return *sealing;
        }
        return std::nullopt;
    };
    // Comparing New through value() would compare the key with itself, so a new key is checked by
    // being neither of the known ones.
    if (c.sealing == Key::New) {
        EXPECT_NE(*sealing, keyA);
        EXPECT_NE(*sealing, keyB);
    } else {
        EXPECT_EQ(*sealing, *value(c.sealing));
    }
    // Stops the test before the loop if a case lists a different number of results than places,
    // since the loop indexes both by the same number.
    ASSERT_EQ(states.size(), c.heldAfter.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i].held, value(c.heldAfter[i])) << "place " << i;
        // Looks at the place as it was before the first start; by now an empty place may hold a
        // key that was rightly written.
        if (c.places[i].unreachable || c.places[i].held) {
            // A place that could not be asked, or that held a key, is never written.
            EXPECT_EQ(states[i].writes, 0) << "place " << i;
        }
    }
    EXPECT_EQ(QFile::exists(oldPath), c.oldFileStays);

    // The next start finds the same key and opens what the first could.
    auto next = store(states);
    // For a New case this also shows that the second start did not make another key.
    EXPECT_EQ(next->sealingKey(error), sealing);
    std::vector<QByteArray> opening;
    for (Key key : c.opening) {
        // The dereference needs a key, so a case must not list None among its opening keys.
        opening.push_back(*value(key));
    }
    EXPECT_EQ(next->openingKeys(error), opening);
}

// clang-format off
const StoreCase storeCases[] = {
    // name, places, old file, sealing key, held afterwards, old file stays, opening keys
    {"NothingKeptANewKeyGoesToTheFirstPlace", {{}, {}}, Key::None,
     Key::New, {Key::New, Key::None}, false, {Key::New}},
    {"AnUnreachablePlaceIsPassedAndNeverWritten", {unreachablePlace, {}}, Key::None,
     Key::New, {Key::None, Key::New}, false, {Key::New}},
    {"APlaceThatRefusesTheKeyIsPassed", {refusingPlace, {}}, Key::None,
     Key::New, {Key::None, Key::New}, false, {Key::New}},
    {"APlaceThatDoesNotGiveTheKeyBackIsPassed", {forgetfulPlace, {}}, Key::None,
     Key::New, {Key::None, Key::New}, false, {Key::New}},
    {"AKeyInTheLastPlaceIsFoundBeforeAnyIsMade", {{}, {}, holding(keyA)}, Key::None,
     Key::A, {Key::None, Key::None, Key::A}, false, {Key::A}},
    {"KeysInTwoPlacesTheFirstSealsBothOpen", {holding(keyB), unreachablePlace, holding(keyA)}, Key::None,
     Key::B, {Key::B, Key::None, Key::A}, false, {Key::B, Key::A}},
    {"TheOldKeyMovesToTheFirstPlaceThatKeepsItThenGoes", {unreachablePlace, refusingPlace, {}}, Key::A,
     Key::A, {Key::None, Key::None, Key::A}, false, {Key::A}},
    {"AnOldKeyMovedBeforeGoes", {holding(keyA), {}}, Key::A,
     Key::A, {Key::A, Key::None}, false, {Key::A}},
    {"AnOldKeyUnlikeTheKeptOneStaysAndStillOpens", {{}, holding(keyB)}, Key::A,
     Key::B, {Key::None, Key::B}, true, {Key::B, Key::A}},
    {"AnOldKeyNoPlaceKeepsStaysAndSeals", {refusingPlace, unreachablePlace}, Key::A,
     Key::A, {Key::None, Key::None}, true, {Key::A}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Places, ProtectionKeyStoreTest, ::testing::ValuesIn(storeCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) {
                             return std::string(info.param.name);
                         });

// Asking for opening keys has no side effect even when nothing is found, whereas asking for a
// sealing key tries to make and keep one. The null second argument means there is no old place.
TEST(ProtectionKeyStoreAlone, OpeningMakesNoKeyAndNoPlaceMeansNoSealing) {
    PlaceState empty;
    PlaceState gone = unreachablePlace;
    std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
    places.push_back(std::make_unique<MemoryPlace>(empty));
    places.push_back(std::make_unique<MemoryPlace>(gone));
    ProtectionKeyStore store(std::move(places), nullptr);
    QString error;
    EXPECT_TRUE(store.openingKeys(error).empty());
    EXPECT_EQ(error, QStringLiteral("No protection key"));
    EXPECT_EQ(empty.writes, 0);

    // The store sees this through the reference. The first place now refuses and the second is
    // unreachable, so nothing can keep a new key, and sealing must fail and pass on the reason the
    // place gave.
    empty.refusesWrites = true;
    error.clear();
    EXPECT_FALSE(store.sealingKey(error));
    EXPECT_TRUE(error.contains(QStringLiteral("refused"))) << error.toStdString();
}

class KeyFilePlaceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString error;
};

TEST_F(KeyFilePlaceTest, KeepsTheKeyOwnerOnlyAndLeavesADamagedOneAlone) {
    const QString path = dir.filePath(QStringLiteral("data/Morvane/protection.key"));
    KeyFilePlace place(path);
    // A file that does not exist yet reads as an empty place: no key and no failure.
    EXPECT_FALSE(place.read().key);
    EXPECT_TRUE(place.read().failure.isEmpty());
    ASSERT_TRUE(place.write(keyA, error)) << error.toStdString();
    EXPECT_EQ(place.read().key, keyA);
    // Owner, group and others: only the owner may read the key or enter its folder.
    const auto modes = [](const QString& file) { return QFile::permissions(file) & 0x7077; };
    EXPECT_EQ(modes(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(modes(QFileInfo(path).path()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A file of another size is a failure, not an empty place: the store never writes over it.
    QFile file(path);
    // Opening for writing only empties the file, so the five bytes written next replace the whole
    // key.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
    file.close();
    EXPECT_FALSE(place.read().key);
    EXPECT_FALSE(place.read().failure.isEmpty());
    std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
    places.push_back(std::make_unique<KeyFilePlace>(path));
    ProtectionKeyStore store(std::move(places), nullptr);
    // The damaged file is the only place and there is no old one, so the store has nowhere else to
    // turn and must give no key.
    EXPECT_FALSE(store.sealingKey(error));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("short"));
}

TEST_F(KeyFilePlaceTest, AnOldPlaceThatIsAlsoTheNewOneIsNotRemoved) {
    // A data location set to the configuration folder makes both paths one.
    const QString path = dir.filePath(QStringLiteral("Morvane/protection.key"));
    ASSERT_TRUE(KeyFilePlace(path).write(keyA, error));
    // The second round shows that the first start left the key where the next one finds it.
    for (int start = 0; start < 2; ++start) {
        std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
        // The same file spelled differently, so comparing the two path strings would not reveal
        // that they are one. Removing the old file after finding the key in the new place would
        // then delete the only copy.
        places.push_back(std::make_unique<KeyFilePlace>(
            dir.filePath(QStringLiteral("Morvane/../Morvane/protection.key"))));
        ProtectionKeyStore store(std::move(places), std::make_unique<KeyFilePlace>(path));
        EXPECT_EQ(store.sealingKey(error), keyA);
        EXPECT_TRUE(QFile::exists(path));
    }
}

// Each real place keeps, replaces and forgets a key of its own name, leaving the user's alone.
void expectKeepsReplacesAndForgets(ProtectionKeyPlace& place) {
    QString error;
    EXPECT_EQ(place.read().key, std::nullopt);
    ASSERT_TRUE(place.write(keyA, error)) << error.toStdString();
    EXPECT_EQ(place.read().key, keyA);
    ASSERT_TRUE(place.write(keyB, error)) << error.toStdString();
    EXPECT_EQ(place.read().key, keyB);
    EXPECT_TRUE(place.remove(error)) << error.toStdString();
    // Read once and kept, so that the missing key and the missing failure come from the same
    // answer: removal has to leave an empty place, not a failing one.
    const KeyLookup after = place.read();
    EXPECT_EQ(after.key, std::nullopt);
    EXPECT_TRUE(after.failure.isEmpty()) << after.failure.toStdString();
}

// A random name for each call keeps a test away from keys already stored by the user or by another
// run.
QString uniqueName() {
    return QStringLiteral("morvane-test:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(KernelKeyringPlaceTest, KeepsReplacesAndForgetsItsKey) {
    KernelKeyringPlace place(uniqueName());
    // A trial read tells a kernel that denies the keyring from a place that misbehaves: the first
    // skips the test, the second must fail it.
    const KeyLookup first = place.read();
    if (!first.failure.isEmpty()) {
        GTEST_SKIP() << "the kernel refuses the user keyring here: " << first.failure.toStdString();
    }
    expectKeepsReplacesAndForgets(place);
}

TEST(SecretServicePlaceTest, KeepsReplacesAndForgetsItsKeyInTheSessionService) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "no session bus: the test runs under dbus-run-session";
    }
    QProcess standIn;
    standIn.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(MORVANE_SOURCE_DIR "/tests/platform/secret_service_standin.py")});
    if (!standIn.waitForStarted()) {
        GTEST_SKIP() << "no /usr/bin/python3 for the stand-in secret service";
    }
    // It ends when its input closes, with the process.
    while (!standIn.canReadLine() && standIn.waitForReadyRead(10000)) {
    }
    const QByteArray line = standIn.readLine().trimmed();
    if (line.startsWith("missing")) {
        GTEST_SKIP() << "the stand-in secret service needs python3-dbus and python3-gi: "
                     << line.toStdString();
    }
    ASSERT_EQ(line, QByteArray("ready")) << standIn.readAllStandardError().toStdString();

    SecretServicePlace place(uniqueName());
    expectKeepsReplacesAndForgets(place);

    // Once the service is gone the place fails instead of answering that it holds nothing.
    standIn.closeWriteChannel();
    ASSERT_TRUE(standIn.waitForFinished(10000));
    // A new place object is used, so the answer cannot come from a connection opened while the
    // service was running.
    EXPECT_FALSE(SecretServicePlace(uniqueName()).read().failure.isEmpty());
}

TEST(SecretServicePlaceTest, WithoutASessionBusThePlaceIsPassed) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Session bus lookup can fall back to a socket in the runtime directory, so emptying the
    // address alone could still reach a real bus. An empty directory closes that path.
    QTemporaryDir emptyRuntime;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "");
    qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toLocal8Bit());
    QString error;
    SecretServicePlace place(uniqueName());
    EXPECT_EQ(place.read().failure, QStringLiteral("No session bus"));
    EXPECT_FALSE(place.write(keyA, error));
    // The environment belongs to the whole process, so later tests need the values back. The
    // checks above are EXPECT and not ASSERT, so a failure does not return before this point.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
