// The system's notices of adapter, address and route changes, watched in a network namespace
// of the test's own (root) and changed there with ip(8); the host's network is never touched.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/win/network_changes.h"

namespace {

using Kind = NetworkChanges::Kind;

// One row of the table below. Commands are split at single spaces, so an argument cannot contain a
// space, and a doubled space would pass an empty one.
struct ChangeCase {
    const char* name;
    QStringList before;  // ip(8) commands that set the scene, their notices not counted
    QStringList change;
    Kind expected;
};

// Each case gets a fresh namespace, where lo starts down and without addresses; no case depends on
// what another one changed.
class NetworkChangesTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        // The sbin directories are named because an ordinary user's PATH often lacks them.
        ip_ =
            QStandardPaths::findExecutable(QStringLiteral("ip"), {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
        if (ip_.isEmpty()) {
            GTEST_SKIP() << "ip (iproute2) is missing";
        }
        // Only this thread moves, and ip(8) started from it inherits its namespace.
        original_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(original_, 0) << std::strerror(errno);
        if (::unshare(CLONE_NEWNET) != 0) {
            GTEST_SKIP() << "a network namespace cannot be made here: " << std::strerror(errno);
        }
        moved_ = true;
        // Made after the move, so that the watcher starts inside the new namespace and not in the
        // host's.
        changes_.reset(watchNetworkChanges(nullptr));
        QObject::connect(changes_.get(), &NetworkChanges::changed,
                         [this](Kind kind) { seen_.push_back(kind); });
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failure in SetUp, hence the checks below. The
        // watcher goes first, while seen_, which its callback fills, still exists.
        changes_.reset();
        if (moved_) {
            EXPECT_EQ(::setns(original_, CLONE_NEWNET), 0) << std::strerror(errno);
        }
        if (original_ >= 0) {
            ::close(original_);
        }
    }

    void run(const QString& command) {
        QProcess process;
        process.start(ip_, command.split(QLatin1Char(' ')));
        ASSERT_TRUE(process.waitForFinished(10000)) << command.toStdString();
        ASSERT_EQ(process.exitCode(), 0)
            << command.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    // Notices are collected while events are processed, so this keeps the loop turning until the
    // kind shows up or the limit passes. A kind already in seen_ returns at once.
    bool seen(Kind kind, int limitMs = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (std::find(seen_.begin(), seen_.end(), kind) == seen_.end() && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return std::find(seen_.begin(), seen_.end(), kind) != seen_.end();
    }

    QString ip_;
    int original_ = -1;
    bool moved_ = false;
    std::unique_ptr<NetworkChanges> changes_;
    std::vector<Kind> seen_;
};

TEST_P(NetworkChangesTest, ReportsTheKindOfChange) {
    const auto& c = GetParam();
    for (const QString& command : c.before) {
        // A failed ASSERT inside run() returns only from run(); the wrapper makes it end the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(run(command));
    }
    // The scene's own notices drain before the change.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Without this, AddressRemoved could pass on the notice of the address its own scene added.
    seen_.clear();
    for (const QString& command : c.change) {
        ASSERT_NO_FATAL_FAILURE(run(command));
    }
    // Other kinds may arrive too, as one command can change several things: a new address also
    // brings a local route. Only the expected kind is asked for.
    EXPECT_TRUE(seen(c.expected));
}

// lo is brought up first where a case needs it, since the kernel refuses a route over a link that
// is down. The names become part of the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Table, NetworkChangesTest,
    ::testing::Values(
        ChangeCase{"LinkUp", {}, {"link set lo up"}, Kind::Link},
        ChangeCase{"AddressAdded", {"link set lo up"}, {"addr add 10.77.9.1/32 dev lo"}, Kind::Address},
        ChangeCase{"AddressRemoved",
                   {"link set lo up", "addr add 10.77.9.1/32 dev lo"},
                   {"addr del 10.77.9.1/32 dev lo"},
                   Kind::Address},
        ChangeCase{"RouteAdded", {"link set lo up"}, {"route add 10.77.10.0/24 dev lo"}, Kind::Route},
        ChangeCase{"Ipv6AddressAdded", {"link set lo up"}, {"addr add fd77::1/128 dev lo"}, Kind::Address},
        ChangeCase{"LinkDown", {"link set lo up"}, {"link set lo down"}, Kind::Link}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
