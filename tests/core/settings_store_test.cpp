#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "tests/support/temp_settings.h"

using testing_support::TempSettings;

namespace {

class RecordingWriter : public Log::Writer {
public:
    explicit RecordingWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void write(int, const std::string& message) override { lines_.push_back(message); }

private:
    std::vector<std::string>& lines_;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetForTesting();
        Log::create()->addWriter(std::make_shared<RecordingWriter>(logLines_));
    }
    void TearDown() override { Log::resetForTesting(); }

    // What the database holds for one key, bypassing every cache.
    std::vector<QVariant> rows(const QString& table, const QString& key) {
        std::lock_guard lock(settings_->mutex);
        QSqlQuery query(settings_->database);
        query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name").arg(table));
        query.bindValue(":name", key);
        EXPECT_TRUE(query.exec());
        std::vector<QVariant> values;
        while (query.next()) {
            values.push_back(query.value(0));
        }
        return values;
    }

    void execute(const QString& statement) { ASSERT_EQ(settings_.execute(statement), QString()); }

    bool loggedStarting(const std::string& prefix) const {
        return std::any_of(logLines_.begin(), logLines_.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    std::vector<std::string> logLines_;
    TempSettings settings_;
};

TEST_F(SettingsStoreTest, FirstWriteInsertsLaterWritesUpdateTheOneRow) {
    Setting& size = settings_->general.window_size;
    ASSERT_TRUE(size.write(5));
    ASSERT_EQ(rows("general__integer", "window_size").size(), 1u);
    ASSERT_TRUE(size.write(7));
    const auto stored = rows("general__integer", "window_size");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].toInt(), 7);

    settings_.reopen();
    EXPECT_EQ(settings_->general.window_size.read().toInt(), 7);
}

TEST_F(SettingsStoreTest, ValuesKeepTheirColumnForms) {
    ASSERT_TRUE(settings_->general.activate_when_start.write(false));
    ASSERT_TRUE(settings_->user.auth_token_enc2.write(QByteArray("\x00\x01\xff", 3)));
    settings_.reopen();  // past the cache: what the driver gives back

    {
        std::lock_guard lock(settings_->mutex);
        QSqlQuery query(settings_->database);
        ASSERT_TRUE(
            query.exec("SELECT typeof(value), value FROM general__integer WHERE name='activate_when_start'"));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), "integer");
        EXPECT_EQ(query.value(1).toInt(), 0);
    }
    EXPECT_FALSE(settings_->general.activate_when_start.read().toBool());
    EXPECT_EQ(settings_->user.auth_token_enc2.read().toByteArray(), QByteArray("\x00\x01\xff", 3));
}

TEST_F(SettingsStoreTest, BooleansInTheTextTableReadBackAsOneAndZero) {
    using Get = Setting& (*)(DiskStorage&);
    const Get textBooleans[] = {
        [](DiskStorage& s) -> Setting& { return s.state.dont_show_csat; },
        [](DiskStorage& s) -> Setting& { return s.state.ignore_ipv4_offline; },
    };
    for (Get get : textBooleans) {
        for (bool value : {true, false}) {
            ASSERT_TRUE(get(settings_.storage()).write(value));
            settings_.reopen();  // past the cache
            const QVariant read = get(settings_.storage()).read();
            EXPECT_EQ(read.typeId(), QMetaType::QString);
            EXPECT_EQ(read.toString(), value ? "1" : "0");
            EXPECT_EQ(read.toBool(), value);
        }
    }
}

TEST_F(SettingsStoreTest, SettingWithoutDefaultIsQueriedUntilItHasARow) {
    Setting& email = settings_->user.email;
    EXPECT_FALSE(email.read().isValid());
    EXPECT_EQ(email.read().toString(), "");
    execute("INSERT INTO user_text (name, value) VALUES ('email', 'a@example.org')");
    EXPECT_EQ(email.read().toString(), "a@example.org");
}

TEST_F(SettingsStoreTest, CacheServesReadsUntilSwitchedOff) {
    Setting& accuracy = settings_->routes.optimization_accuracy;
    ASSERT_TRUE(accuracy.write(50));
    execute("UPDATE routes__integer SET value=0 WHERE name='optimization_accuracy'");
    EXPECT_EQ(accuracy.read().toInt(), 50);  // no query while cached

    accuracy.set_cache_enabled(false);
    EXPECT_EQ(accuracy.read().toInt(), 0);
    accuracy.set_cache_enabled(true);
    EXPECT_EQ(accuracy.read().toInt(), 50);  // the earlier copy comes back
}

TEST_F(SettingsStoreTest, WriteWithCacheOffDropsTheOldCopy) {
    Setting& token = settings_->user.jwt_token;
    ASSERT_TRUE(token.write("old"));
    token.set_cache_enabled(false);
    ASSERT_TRUE(token.write("new"));
    token.set_cache_enabled(true);
    EXPECT_EQ(token.read().toString(), "new");
}

TEST_F(SettingsStoreTest, EraseBringsBackTheDefaultPastTheCache) {
    Setting& start = settings_->general.activate_when_start;
    ASSERT_TRUE(start.write(false));
    ASSERT_TRUE(start.erase());
    EXPECT_TRUE(rows("general__integer", "activate_when_start").empty());
    EXPECT_TRUE(start.read().toBool());
}

struct FailingWriteCase {
    const char* name;
    bool rowExists;       // UPDATE when true, INSERT otherwise
    const char* trigger;  // the statement the trigger refuses
};

void PrintTo(const FailingWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingWriteTest : public SettingsStoreTest, public ::testing::WithParamInterface<FailingWriteCase> {};

// The database keeps what it held; reads give the refused value, which waits to be tried again,
// with the cache on or off, and what the database holds once that wait is given up by an erase.
TEST_P(FailingWriteTest, IsReportedAndKeptForTheNextTry) {
    Setting& size = settings_->general.window_size;
    if (GetParam().rowExists) {
        ASSERT_TRUE(size.write(5));
    }
    const auto before = rows("general__integer", "window_size");
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON general__integer "
                           "BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                .arg(GetParam().trigger));

    EXPECT_FALSE(size.write(9));
    EXPECT_TRUE(loggedStarting("Cannot write `general__integer::window_size`: read-only"));
    EXPECT_EQ(rows("general__integer", "window_size"), before);
    EXPECT_EQ(size.read().toInt(), 9);
    size.set_cache_enabled(false);
    EXPECT_EQ(size.read().toInt(), 9);
    EXPECT_EQ(settings_->unsavedWrites(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Statements, FailingWriteTest,
                         ::testing::Values(FailingWriteCase{"Update", true, "UPDATE"},
                                           FailingWriteCase{"Insert", false, "INSERT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, FailedSelectIsReportedAndNotCached) {
    ASSERT_TRUE(settings_->state.start_count.write(41));
    settings_.reopen();  // empty cache, as after a restart
    Setting& count = settings_->state.start_count;
    execute("ALTER TABLE state__integer RENAME TO hidden");

    EXPECT_FALSE(count.read_checked().has_value());
    EXPECT_TRUE(loggedStarting("Cannot read `state__integer::start_count`: "));
    EXPECT_EQ(count.read().toInt(), 0);  // the plain read still answers with the default

    execute("ALTER TABLE hidden RENAME TO state__integer");
    EXPECT_EQ(count.read_checked().value_or(QVariant()).toInt(), 41);

    execute("ALTER TABLE state__integer RENAME TO hidden");
    EXPECT_FALSE(count.write(1));
    EXPECT_TRUE(loggedStarting("Cannot get quantity of `state__integer::start_count`: "));
    execute("ALTER TABLE hidden RENAME TO state__integer");
    EXPECT_EQ(settings_->flush(), 0u);
    EXPECT_EQ(rows("state__integer", "start_count"), std::vector<QVariant>{1});
}

TEST_F(SettingsStoreTest, FailedEraseIsReportedAndStillClearsTheCache) {
    Setting& dns = settings_->dns_optimizer.sys_primary_dns;
    ASSERT_TRUE(dns.write("10.0.0.1"));
    execute("UPDATE dns_optimizer__text SET value='10.0.0.2'");
    execute("ALTER TABLE dns_optimizer__text RENAME TO hidden");

    EXPECT_FALSE(dns.erase());
    EXPECT_TRUE(loggedStarting("Cannot erase `dns_optimizer__text::sys_primary_dns`: "));

    execute("ALTER TABLE hidden RENAME TO dns_optimizer__text");
    EXPECT_EQ(dns.read().toString(), "10.0.0.2");  // the row stayed; the stale copy did not
}

// Waits, serving the store's timer, until the store has no write left to try again.
bool retriedUntilSaved(DiskStorage& storage) {
    for (int i = 0; i < 500 && storage.unsavedWrites() > 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QCoreApplication::processEvents();
    return storage.unsavedWrites() == 0;
}

// A full disk (here the file may grow no further) makes writes fail: the user hears of it once for
// the run of failures, each value is kept, the newest per setting, and stored once there is room;
// a later failure is told again, and a value written since is never overwritten by the kept one.
TEST_F(SettingsStoreTest, WritesThatFindTheDiskFullAreToldOnceAndTriedAgain) {
    int notices = 0;
    settings_->setWriteFailureNotice([&] { ++notices; });
    settings_->setRetryInterval(std::chrono::milliseconds(20));
    Setting& primary = settings_->dns_optimizer.sys_primary_dns;
    Setting& secondary = settings_->dns_optimizer.sys_secondary_dns;
    Setting& adapters = settings_->dns_optimizer.adapters_before;
    const QString large(200000, QLatin1Char('x'));
    execute("PRAGMA max_page_count = 1");  // never below the pages the file has: it stops growing

    EXPECT_FALSE(primary.write(large));
    EXPECT_TRUE(loggedStarting("Cannot write `dns_optimizer__text::sys_primary_dns`: "));
    EXPECT_FALSE(secondary.write(large + "first"));
    EXPECT_FALSE(secondary.write(large + "newest"));
    EXPECT_EQ(settings_->unsavedWrites(), 2u);
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(settings_->flush(), 2u) << "still no room";

    execute("PRAGMA max_page_count = 1073741823");
    ASSERT_TRUE(retriedUntilSaved(settings_.storage()));
    EXPECT_EQ(rows("dns_optimizer__text", "sys_primary_dns"), std::vector<QVariant>{large});
    EXPECT_EQ(rows("dns_optimizer__text", "sys_secondary_dns"), std::vector<QVariant>{large + "newest"});
    EXPECT_TRUE(loggedStarting("[Settings] Saved `dns_optimizer__text::sys_primary_dns` on a later try"));
    EXPECT_EQ(notices, 1);

    execute("PRAGMA max_page_count = 1");
    EXPECT_FALSE(adapters.write(large));
    EXPECT_FALSE(primary.write(large + "kept"));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 2) << "a new run of failures is told again";
    execute("PRAGMA max_page_count = 1073741823");
    ASSERT_TRUE(primary.write(QStringLiteral("10.0.0.9")));
    ASSERT_TRUE(adapters.erase());
    EXPECT_EQ(settings_->unsavedWrites(), 0u) << "what was written or erased since is not tried again";
    EXPECT_EQ(rows("dns_optimizer__text", "sys_primary_dns"), std::vector<QVariant>{"10.0.0.9"});
    EXPECT_TRUE(rows("dns_optimizer__text", "adapters_before").empty());
}

// A reader that missed the cache and a writer race on one setting. Whatever
// order they take, the cache must end up holding what the database holds.
TEST_F(SettingsStoreTest, CacheAgreesWithTheDatabaseAfterConcurrentReadAndWrite) {
    Setting& limit = settings_->traffic_shaper.upstream_limit;
    for (int round = 1; round <= 300; ++round) {
        ASSERT_TRUE(limit.erase());
        std::thread reader([&] { limit.read(); });
        std::thread writer([&] { EXPECT_TRUE(limit.write(round)); });
        reader.join();
        writer.join();
        ASSERT_EQ(limit.read().toInt(), round) << "round " << round;
    }
}

TEST(SettingsStoreDetached, EveryCallThrowsUntilAttached) {
    DiskStorage storage(nullptr);
    Setting& setting = storage.general.activate_when_start;
    const auto expectDetached = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "The setting has not been attached to a storage");
        }
    };
    expectDetached([&] { setting.read(); });
    expectDetached([&] { (void)setting.read_checked(); });
    expectDetached([&] { (void)setting.write(false); });
    expectDetached([&] { (void)setting.erase(); });
    EXPECT_EQ(setting.default_value(), QVariant(true));
}

TEST(SettingsStoreOpen, MissingFolderGivesTheCannotOpenText) {
    QTemporaryDir dir;
    const QDir missing(dir.filePath("missing"));
    DiskStorage storage(nullptr);
    QString error;
    EXPECT_FALSE(storage.open(missing, error));
    const QString prefix = "Cannot open `" + missing.filePath("storage.db") + "`: ";
    EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
    EXPECT_GT(error.size(), prefix.size());
}

TEST(SettingsStoreOpen, TableThatCannotBeCreatedStopsTheOpening) {
    TempSettings settings;
    ASSERT_EQ(settings.execute("DROP TABLE general__integer"), QString());
    ASSERT_EQ(settings.execute("CREATE INDEX general__integer ON user_text(name)"), QString());
    try {
        settings.reopen();
        FAIL() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Cannot open the test settings: Cannot open `" + settings.folder().toStdString() +
                          "/storage.db`: Cannot init setting `general__integer::window_size`: ",
                      0),
                  0u)
            << e.what();
    }
}

}  // namespace
