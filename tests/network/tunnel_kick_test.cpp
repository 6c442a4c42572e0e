// The connection-kill hot key over the recording registrar and a scripted socket table: which
// combinations are registered and how, re-binding, and what a press resets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <cerrno>
#include <map>

#include "network/tunnel_kick.h"
#include "platform/win/desktop_windows.h"
#include "platform/win/hot_keys.h"
#include "platform/win/socket_tables.h"
#include "tests/support/log_lines.h"

namespace {

using socket_tables::SocketRow;

constexpr int shiftBit = 0x02000000;
constexpr int ctrlBit = 0x04000000;
constexpr int altBit = 0x08000000;
constexpr int metaBit = 0x10000000;

class ScriptedTables final : public socket_tables::SocketTables {
public:
    int read(socket_tables::Protocol protocol, bool ipv6, std::vector<SocketRow>& out) override {
        reads.push_back({protocol, ipv6});
        out = rows;
        return readError;
    }
    std::uint32_t owner_of(std::uint64_t inode) override { return owners[inode]; }
    socket_tables::ModuleAnswer module_name(std::uint32_t, std::wstring&) override {
        return socket_tables::ModuleAnswer::NotFound;
    }
    int destroy_tcp(const SocketRow& row) override {
        destroyed.push_back(row.inode);
        return answers[row.inode];
    }

    std::vector<SocketRow> rows;
    std::map<std::uint64_t, std::uint32_t> owners;
    std::map<std::uint64_t, int> answers;
    std::vector<std::pair<socket_tables::Protocol, bool>> reads;
    std::vector<std::uint64_t> destroyed;
    int readError = 0;
};

SocketRow row(const char* local, std::uint16_t localPort, const char* remote, std::uint16_t remotePort,
              int state, std::uint64_t inode) {
    return {boost::asio::ip::make_address(local),
            boost::asio::ip::make_address(remote),
            localPort,
            remotePort,
            state,
            inode};
}

class TunnelKickTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        setHotKeyRegistrar(registrar);
        setHotKeyErrorReporter([this](const QString&, const QString&) { ++errorsShown; });
        desktop->windows = {{77, 4242, 0, true, L"Game", std::nullopt}};
        desktop->foreground = 77;
        setDesktopWindows(desktop);
        kick.setSocketTables(tables);
    }
    void TearDown() override {
        setDesktopWindows(nullptr);
        setHotKeyErrorReporter(nullptr);
        setHotKeyRegistrar(nullptr);
        Log::resetForTesting();
    }
    bool logged(const std::string& part) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;
    std::shared_ptr<RecordingHotKeyRegistrar> registrar = std::make_shared<RecordingHotKeyRegistrar>();
    std::shared_ptr<ListedDesktopWindows> desktop = std::make_shared<ListedDesktopWindows>();
    std::shared_ptr<ScriptedTables> tables = std::make_shared<ScriptedTables>();
    int errorsShown = 0;
    TunnelKick kick;
    QSignalSpy changes{&kick, &TunnelKick::key_sequence_changed};
};

struct KeyCase {
    const char* name;
    int keyCode;
    int modifiers;
    std::uint32_t flags;  // 0: nothing is registered
    const char* description;
};

class TunnelKickKeys : public TunnelKickTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TunnelKickKeys, RegisterOnlyDigitsAndLetters) {
    const auto& key = GetParam();
    kick.setKeySequence(key.keyCode, key.modifiers);
    kick.setEnabled(true);
    EXPECT_TRUE(kick.enabled());
    if (key.flags == 0) {
        EXPECT_EQ(registrar->registrations(), 0u);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_TRUE(kick.description().isEmpty());
        EXPECT_TRUE(lines.empty());
        return;
    }
    EXPECT_NE(registrar->idOf(key.flags, static_cast<std::uint32_t>(key.keyCode & 0x01FFFFFF)), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).toInt(), key.keyCode);
    EXPECT_EQ(changes.first().at(1).toInt(), key.modifiers);
    EXPECT_EQ(changes.first().at(2).toString(), key.description);
    EXPECT_TRUE(logged(std::string("Assigned new sequence for TunnelKick: ") + key.description));
}

INSTANTIATE_TEST_SUITE_P(Keys, TunnelKickKeys,
                         ::testing::Values(KeyCase{"Defaults", 0x06000051, 0x06000000, 6, "Ctrl+Shift+Q"},
                                           KeyCase{"NoModifier", 'Q', 0, 3, "Ctrl+Alt+Q"},
                                           KeyCase{"MetaOnly", 'Q', metaBit, 3, "Ctrl+Alt+Q"},
                                           KeyCase{"AltDigit", '5', altBit, 1, "Alt+5"},
                                           KeyCase{"AllThree", 'Z', shiftBit | ctrlBit | altBit, 7,
                                                   "Ctrl+Alt+Shift+Z"},
                                           KeyCase{"FunctionKey", 0x01000030, ctrlBit, 0, nullptr},
                                           KeyCase{"Punctuation", '[', ctrlBit, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TunnelKickTest, EveryRebindTakesANewId) {
    kick.setKeySequence('Q', ctrlBit | shiftBit);  // disabled: only stored
    EXPECT_EQ(registrar->registrations(), 0u);
    kick.setEnabled(true);
    kick.setEnabled(true);
    ASSERT_EQ(changes.count(), 1);
    const int first = registrar->idOf(6, 'Q');
    kick.setKeySequence('Q', ctrlBit | shiftBit);
    const int second = registrar->idOf(6, 'Q');
    EXPECT_EQ(changes.count(), 2);
    EXPECT_GT(second, first);
    EXPECT_EQ(registrar->registrations(), 1u);
    kick.setEnabled(false);
    EXPECT_EQ(registrar->registrations(), 0u);
    EXPECT_TRUE(kick.description().isEmpty());
    EXPECT_FALSE(deliverHotKeyPress(second));
}

TEST_F(TunnelKickTest, ARefusedCombinationLeavesItEnabledButInactive) {
    registrar->markTaken(6, 'Q');
    kick.setKeySequence('Q', ctrlBit | shiftBit);
    kick.setEnabled(true);
    EXPECT_TRUE(kick.enabled());
    EXPECT_EQ(errorsShown, 1);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(kick.description().isEmpty());
}

TEST_F(TunnelKickTest, APressResetsEveryIpv4TcpRowOfTheForegroundProcess) {
    tables->rows = {
        row("127.0.0.1", 5000, "127.0.0.1", 443, 1, 11), row("0.0.0.0", 7000, "0.0.0.0", 0, 10, 12),
        row("127.0.0.1", 5001, "127.0.0.1", 443, 1, 13), row("127.0.0.1", 5002, "127.0.0.1", 80, 1, 14),
        row("127.0.0.1", 5003, "127.0.0.1", 80, 6, 0)};
    tables->owners = {{11, 4242}, {12, 4242}, {13, 4242}, {14, 999}};
    tables->answers = {{13, EPERM}};
    kick.setKeySequence('Q', ctrlBit | shiftBit);
    kick.setEnabled(true);
    const int id = registrar->idOf(6, 'Q');
    EXPECT_FALSE(deliverHotKeyPress(id + 1000));
    EXPECT_TRUE(tables->destroyed.empty());
    EXPECT_TRUE(deliverHotKeyPress(id));
    // Listening rows too; another process's rows and rows no process holds are never touched.
    EXPECT_EQ(tables->destroyed, (std::vector<std::uint64_t>{11, 12, 13}));
    ASSERT_EQ(tables->reads.size(), 1u);
    EXPECT_FALSE(tables->reads.front().second);
    EXPECT_TRUE(
        logged("[TunnelKick] Closed TCP-connection from 127.0.0.1:5000 to 127.0.0.1:443 of process 4242"));
    EXPECT_TRUE(logged("[TunnelKick] Closed TCP-connection from 0.0.0.0:7000 to 0.0.0.0:0 of process 4242"));
    EXPECT_EQ(logged("Denied to modify TCP-tables of another processes"), 1);
    // Each press reads the table again.
    EXPECT_TRUE(deliverHotKeyPress(id));
    EXPECT_EQ(tables->reads.size(), 2u);
}

TEST_F(TunnelKickTest, NothingIsResetWithoutAForegroundWindowOrATable) {
    tables->rows = {row("127.0.0.1", 5003, "127.0.0.1", 80, 6, 0)};
    kick.setKeySequence('Q', 0);
    kick.setEnabled(true);
    const int id = registrar->idOf(3, 'Q');
    desktop->foreground = 0;
    EXPECT_TRUE(deliverHotKeyPress(id));
    EXPECT_TRUE(tables->reads.empty());
    desktop->foreground = 77;
    tables->readError = EACCES;
    EXPECT_TRUE(deliverHotKeyPress(id));
    EXPECT_TRUE(logged("Failed to get extended TCP-table, GLE=13"));
    EXPECT_TRUE(tables->destroyed.empty());
}

// The client's own window in front: its connections (the link to the service among them) stay.
TEST_F(TunnelKickTest, TheClientInFrontKeepsItsOwnConnections) {
    const auto self = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
    desktop->windows = {{78, self, 0, true, L"Morvane", std::nullopt}};
    desktop->foreground = 78;
    tables->rows = {row("127.0.0.1", 5000, "127.0.0.1", 18443, 1, 21)};
    tables->owners = {{21, self}};
    kick.setKeySequence('Q', 0);
    kick.setEnabled(true);
    EXPECT_TRUE(deliverHotKeyPress(registrar->idOf(3, 'Q')));
    EXPECT_TRUE(tables->destroyed.empty());
    EXPECT_TRUE(tables->reads.empty());
}

}  // namespace
