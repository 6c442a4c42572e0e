#include <gtest/gtest.h>

#include <fmt/format.h>
#include <QTemporaryDir>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/console_log.h"
#include "core/file_log.h"
#include "core/log.h"
#include "core/log_feeders.h"

namespace {

struct Recorded {
    std::string writer;
    int level;
    std::string message;
    bool operator==(const Recorded&) const = default;
};

// Records every line, in the order the writers receive them.
class RecordingWriter : public Log::Writer {
public:
    RecordingWriter(std::string name, std::vector<Recorded>& sink, bool throws = false)
        : name_(std::move(name)), sink_(sink), throws_(throws) {}
    void write(int level, const std::string& message) override {
        sink_.push_back({name_, level, message});
        if (throws_) {
            throw std::runtime_error("writer failed");
        }
    }
    void flush() override { sink_.push_back({name_, -1, "flush"}); }

private:
    std::string name_;
    std::vector<Recorded>& sink_;
    bool throws_;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::resetForTesting(); }
    void TearDown() override { Log::resetForTesting(); }
    std::vector<Recorded> lines;
};

// Tells whether the log formatted it.
struct Probe {
    bool* formatted;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

template <>
struct fmt::formatter<Probe> : fmt::formatter<std::string_view> {
    auto format(const Probe& probe, fmt::format_context& context) const {
        *probe.formatted = true;
        return fmt::formatter<std::string_view>::format("probe", context);
    }
};

TEST_F(LogTest, WithoutLogEverythingIsDropped) {
    EXPECT_FALSE(hasLog());
    logError("nothing");
    logInfo("{}", 1);
    Log::write(Log::Error, "x", true);
}

TEST_F(LogTest, HasLogFollowsCreateAndReset) {
    EXPECT_FALSE(hasLog());
    const auto log = Log::create();
    EXPECT_TRUE(hasLog());
    EXPECT_EQ(Log::create(), log);
    EXPECT_TRUE(hasLog());
    Log::resetForTesting();
    EXPECT_FALSE(hasLog());
}

TEST_F(LogTest, LevelNames) {
    const std::vector<std::pair<int, std::string>> table = {
        {0, "Error"}, {1, "Warning"}, {2, "Notice"}, {3, "Info "}, {4, "Debug"}, {5, "???"}, {-1, "???"}};
    for (const auto& [level, name] : table) {
        EXPECT_EQ(Log::levelName(level), name) << level;
    }
}

TEST_F(LogTest, NewestWriterFirstAndFlushRightAfterEachWrite) {
    auto log = Log::create();
    log->addWriter(std::make_shared<RecordingWriter>("first", lines));
    log->addWriter(std::make_shared<RecordingWriter>("second", lines));
    logWarning(std::string("w"), true);
    logNotice("n");
    const std::vector<Recorded> expected = {{"second", 1, "w"}, {"second", -1, "flush"},
                                            {"first", 1, "w"},  {"first", -1, "flush"},
                                            {"second", 2, "n"}, {"first", 2, "n"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(LogTest, ThrowingWriterStopsOnlyTheWritersBehindIt) {
    auto log = Log::create();
    log->addWriter(std::make_shared<RecordingWriter>("behind", lines));
    log->addWriter(std::make_shared<RecordingWriter>("thrower", lines, true));
    log->addWriter(std::make_shared<RecordingWriter>("before", lines));
    logError("one");
    logError("two");
    const std::vector<Recorded> expected = {
        {"before", 0, "one"}, {"thrower", 0, "one"}, {"before", 0, "two"}, {"thrower", 0, "two"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(LogTest, CreatingTwiceReportsAndKeepsTheLog) {
    auto log = Log::create();
    log->addWriter(std::make_shared<RecordingWriter>("w", lines));
    auto again = Log::create();
    EXPECT_EQ(log, again);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Recorded{"w", 0, "Log has been already created"}));
}

TEST_F(LogTest, LevelsAboveMaximumAndFailingFormatsAreDropped) {
    Log::create()->addWriter(std::make_shared<RecordingWriter>("w", lines));
    Log::write(5, "too detailed", false);
    logDebug("{:{}}", "a negative width", -1);
    logInfo("{}-{}", "a", 7);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Recorded{"w", 3, "a-7"}));
}

// A literal with one flag would otherwise take the flag as the plain overload's flush and print
// its "{}" as it stands; it must not compile. A literal with a number is a formatted line.
template <class Argument>
concept LoggableWithLiteral = requires(Argument argument) { logInfo("flag {}", argument); };
static_assert(!LoggableWithLiteral<bool>);
static_assert(LoggableWithLiteral<int>);
static_assert(LoggableWithLiteral<const char*>);

TEST_F(LogTest, LinesAreFormattedOnlyWhenTheyAreWritten) {
    bool formatted = false;
    logInfo("{}", Probe{&formatted});
    EXPECT_FALSE(formatted) << "formatted without a log";
    Log::create()->addWriter(std::make_shared<RecordingWriter>("w", lines));
    const int maxLevel = Log::maxLevel;
    Log::maxLevel = Log::Info;
    logDebug("{}", Probe{&formatted});
    EXPECT_FALSE(formatted) << "formatted above the maximum level";
    logInfo("[Probe] {} {:.2f} {:02} {:x} {}%", Probe{&formatted}, 2.5, 7, 255, int(true));
    Log::maxLevel = maxLevel;
    EXPECT_TRUE(formatted);
    const std::vector<Recorded> expected = {{"w", 3, "[Probe] probe 2.50 07 ff 1%"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(LogTest, FixedDebugLinesArriveOnlyWhileThereIsALog) {
    logDebug("before the log");
    Log::create()->addWriter(std::make_shared<RecordingWriter>("w", lines));
    logDebug("with the log");
    logDebug(std::string("as a string"));
    Log::resetForTesting();
    logDebug("after the log");
    const std::vector<Recorded> expected = {{"w", 4, "with the log"}, {"w", 4, "as a string"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(LogTest, LibraryLinesCarryThePrefixAndTheirLevel) {
    Log::create()->addWriter(std::make_shared<RecordingWriter>("w", lines));
    onLibraryLogDebug("d");
    onLibraryLogWarning("w");
    onLibraryLogError("e");
    const std::vector<Recorded> expected = {
        {"w", 4, "[libmorvane] d"}, {"w", 1, "[libmorvane] w"}, {"w", 0, "[libmorvane] e"}};
    EXPECT_EQ(lines, expected);
}

TEST(FileLogStamp, Table) {
    const std::vector<std::pair<std::int64_t, std::string>> table = {
        {0, "00:00:00.000"},
        {650'000'000LL + 2'500'000LL, "00:01:05.250"},
        {24LL * 36'000'000'000LL, "24:00:00.000"},
        {100LL * 36'000'000'000LL, "100:00:00.000"},
        {-5, "00:00:00.000"},
        {INT64_MAX, "256204778:48:05.477"},
    };
    for (const auto& [elapsed, stamp] : table) {
        EXPECT_EQ(FileLog::formatStamp(elapsed), stamp) << elapsed;
    }
}

TEST_F(LogTest, FileLogWritesStampedLinesAndTruncatesOrAppends) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("client.log").toStdString();
    std::ofstream(path) << "old content\n";
    {
        FileLog file(path, false);
        file.write(Log::Info, "info line");
        file.write(Log::Notice, "multi\nline");
        file.write(9, "odd");
    }
    std::string text = readFile(path);
    EXPECT_EQ(text.find("old content"), std::string::npos);
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(^\d\d:\d\d:\d\d\.\d{3} \[Info \] info line\n)")));
    EXPECT_NE(text.find(" [Notice] multi\nline\n"), std::string::npos);
    EXPECT_NE(text.find(" [???] odd\n"), std::string::npos);
    {
        FileLog file(path, true);
        file.write(Log::Error, "appended");
    }
    text = readFile(path);
    EXPECT_NE(text.find("info line"), std::string::npos);
    EXPECT_NE(text.find("[Error] appended"), std::string::npos);
}

TEST_F(LogTest, FileLogThatCannotOpenThrows) {
    try {
        FileLog file("/nonexistent-dir/sub/client.log", false);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open /nonexistent-dir/sub/client.log in write mode");
    }
}

namespace {
std::vector<std::string> previousSeen;
void capturingHandler(QtMsgType, const QMessageLogContext&, const QString& message) {
    previousSeen.push_back(message.toStdString());
}
}  // namespace

class QtHandlerTest : public LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        previousSeen.clear();
        saved_ = qInstallMessageHandler(capturingHandler);
        installQtMessageHandler();
        setQmlRootLoaded(true);
    }
    void TearDown() override {
        qInstallMessageHandler(saved_);
        LogTest::TearDown();
    }
    QtMessageHandler saved_ = nullptr;
};

TEST_F(QtHandlerTest, PreviousHandlerFirstThenLogByType) {
    Log::create()->addWriter(std::make_shared<RecordingWriter>("w", lines));
    const QMessageLogger bare(nullptr, 0, nullptr);
    bare.debug("dbg");
    bare.info("inf");
    bare.warning("wrn");
    bare.critical("crit");
    QMessageLogger("file.cpp", 12, "func").warning("where");
    EXPECT_EQ(previousSeen, (std::vector<std::string>{"dbg", "inf", "wrn", "crit", "where"}));
    const std::vector<Recorded> expected = {{"w", 3, ":0 : inf"},
                                            {"w", 1, ":0 : wrn"},
                                            {"w", 0, ":0 : crit"},
                                            {"w", 1, "file.cpp:12 func: where"}};
    EXPECT_EQ(lines, expected);
}

TEST_F(QtHandlerTest, ConsoleWriterDoesNotFeedItselfBack) {
    auto log = Log::create();
    log->addWriter(std::make_shared<RecordingWriter>("file", lines));
    log->addWriter(std::make_shared<ConsoleLog>());
    logWarning("console line");
    // The console output went through Qt exactly once, and the file got the line once.
    EXPECT_EQ(previousSeen, (std::vector<std::string>{"console line"}));
    EXPECT_EQ(lines, (std::vector<Recorded>{{"file", 1, "console line"}}));
}

TEST_F(QtHandlerTest, LoadWarningsAreCollectedOnlyBeforeTheRootLoads) {
    setQmlRootLoaded(false);
    const auto before = qmlLoadWarnings().size();
    QMessageLogger("f", 1, "loader").warning("component broken");
    QMessageLogger("f", 1, "loader").warning("QQmlApplicationEngine failed to load component");
    QMessageLogger("f", 1, "loader").info("not a warning");
    setQmlRootLoaded(true);
    QMessageLogger("f", 1, "loader").warning("too late");
    const auto warnings = qmlLoadWarnings();
    ASSERT_EQ(warnings.size(), before + 1);
    EXPECT_EQ(warnings.back(), "loader: component broken");
}
