/*
 * Runs CommunityServersPing with pingers whose results are known beforehand, and checks the
 * average reported per server id and how often the run ends. The factory given to the run supplies
 * scripted outcomes or real pingers redirected to loopback peers; without a factory the run pings
 * by ICMP, here over a scripted backend. Servers are added before start, which closes the list,
 * and a RunRecord is connected before it too, because start may report the end before it returns.
 * Other results arrive through the event loop, which waitForEnd keeps turning.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <boost/endian/conversion.hpp>
#include <deque>

#include "latency/community_servers_ping.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "model/community_server.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"
#include "tests/support/udp_test_servers.h"

namespace {

using namespace std::chrono_literals;

// One scripted outcome per ping call: a round trip, or nothing for a failure.
using Outcomes = std::deque<std::optional<int>>;

// Answers from a script, after the call has returned; with failAtOnce every call fails inside ping.
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(Outcomes outcomes, bool failAtOnce, QObject* parent)
        : Pinger(parent), outcomes_(std::move(outcomes)), failAtOnce_(failAtOnce) {}

    void ping(const QHostAddress& address, std::chrono::milliseconds) override {
        targets.push_back(address);
        // Emits before ping returns, so the caller is re-entered in the middle of its own call;
        // the script is not consumed on this path.
        if (failAtOnce_) {
            emit failed(QAbstractSocket::OperationError);
            return;
        }
        // A script that has run out gives failures: {5} answers the first call with 5 and the
        // second with a timeout.
        const auto outcome = outcomes_.empty() ? std::nullopt : outcomes_.front();
        if (!outcomes_.empty()) {
            outcomes_.pop_front();
        }
        QTimer::singleShot(0, this, [this, outcome] {
            if (outcome) {
                emit success(*outcome);
            } else {
                emit failed(QAbstractSocket::SocketTimeoutError);
            }
        });
    }

    std::vector<QHostAddress> targets;

private:
    Outcomes outcomes_;
    bool failAtOnce_;
};

// Sends the pings meant for a server's address to a loopback peer instead.
class LoopbackPinger : public Pinger {
public:
    // Becomes the QObject parent of inner and so its owner: inner must be on the heap and needs no
    // parent of its own.
    LoopbackPinger(Pinger* inner, QHostAddress peer, QObject* parent)
        : Pinger(parent), inner_(inner), peer_(peer) {
        inner_->setParent(this);
        connect(inner_, &Pinger::success, this, &Pinger::success);
        connect(inner_, &Pinger::failed, this, &Pinger::failed);
    }
    // Dropping the address lets servers carry documentation addresses, which addServer accepts,
    // while the packets go to loopback, which it refuses.
    void ping(const QHostAddress&, std::chrono::milliseconds timeout) override {
        inner_->ping(peer_, timeout);
    }

private:
    Pinger* inner_;
    QHostAddress peer_;
};

std::shared_ptr<CommunityServer> server(libmorvane::CommunityServerID id, const char* address) {
    libmorvane::CommunityServerDescription description;
    description.id = id;
    description.ipv4 =
        boost::endian::native_to_big(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
    return std::make_shared<CommunityServer>(description);
}

// The averages reported per server id, and how often the run ended.
struct RunRecord {
    // Connect before start, or the end of a run whose pingers fail at once is missed. The lambdas
    // hold this; context as receiver disconnects them when the record goes.
    explicit RunRecord(CommunityServersPing& ping) {
        QObject::connect(&ping, &CommunityServersPing::serverPinged, &context,
                         [this](std::shared_ptr<CommunityServer>& cs, int rtt) { averages[cs->id] = rtt; });
        QObject::connect(&ping, &CommunityServersPing::allServersPinged, &context, [this] { ++ends; });
    }
    // True only for exactly one end. The loop gives up after 400 rounds of 20 ms, about 8 s, and
    // the last 50 ms let a second end signal show up, so a run that ends twice fails as well.
    bool waitForEnd() {
        PingRecorder::settle(0ms);
        for (int i = 0; i < 400 && ends == 0; ++i) {
            PingRecorder::settle(20ms);
        }
        PingRecorder::settle(50ms);
        return ends == 1;
    }
    QObject context;
    std::map<libmorvane::CommunityServerID, int> averages;
    int ends = 0;
};

struct AverageCase {
    const char* name;
    Outcomes outcomes;
    std::optional<int> average;
};

class CommunityServerAverages : public ::testing::TestWithParam<AverageCase> {};

TEST_P(CommunityServerAverages, ThreeAttemptsGiveOneAverage) {
    std::vector<ScriptedPinger*> pingers;
    CommunityServersPing ping(nullptr, [&](QObject* parent) {
        pingers.push_back(new ScriptedPinger(GetParam().outcomes, false, parent));
        return pingers.back();
    });
    ASSERT_TRUE(ping.addServer(server(7, "192.0.2.10")));
    RunRecord record(ping);
    ping.start();
    ASSERT_TRUE(record.waitForEnd());
    // One pinger serves all three attempts. It is read after the end of the run, so the run must
    // not delete it on ending.
    ASSERT_EQ(pingers.size(), 1u);
    EXPECT_EQ(pingers.front()->targets,
              std::vector<QHostAddress>(3, QHostAddress(QStringLiteral("192.0.2.10"))));
    if (GetParam().average) {
        EXPECT_EQ(record.averages, (std::map<libmorvane::CommunityServerID, int>{{7, *GetParam().average}}));
    } else {
        EXPECT_TRUE(record.averages.empty());
    }
}

// Failures stay out of the divisor: 20 and 30 with a timeout give 50 / 2 = 25, not 50 / 3 = 16. 10
// and 11 give 21 / 2 = 10. Three zeros average 0, for which no report is expected, the same as for
// no answer.
INSTANTIATE_TEST_SUITE_P(Cases, CommunityServerAverages,
                         ::testing::Values(AverageCase{"TwoAnswersAndATimeout", {20, 30, std::nullopt}, 25},
                                           AverageCase{"AverageIsTruncated", {10, std::nullopt, 11}, 10},
                                           AverageCase{
                                               "NoAnswer", {std::nullopt, std::nullopt, std::nullopt}, {}},
                                           AverageCase{"AnswersWithinTheSameMillisecond", {0, 0, 0}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommunityServersPing, OnlyGlobalAddressesBeforeTheStartArePinged) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    CommunityServersPing ping(nullptr, [](QObject* parent) {
        return new ScriptedPinger({5, 5, 5}, false, parent);
    });
    EXPECT_TRUE(ping.addServer(server(1, "192.168.1.20"))) << "private networks may host servers";
    EXPECT_FALSE(ping.addServer(server(2, "127.0.0.1")));
    EXPECT_FALSE(ping.addServer(server(3, "169.254.1.1")));
    EXPECT_FALSE(ping.addServer(server(4, "0.0.0.0")));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Community server has bad address to ping: 169.254.1.1"),
              lines.end());
    RunRecord record(ping);
    ping.start();
    // Such an address is accepted before start, so the refusal comes from the timing alone.
    EXPECT_FALSE(ping.addServer(server(5, "192.0.2.5")));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Cannot add community servers to ping after ping start"),
              lines.end());
    ASSERT_TRUE(record.waitForEnd()) << "the refused servers are not waited for";
    EXPECT_EQ(record.averages, (std::map<libmorvane::CommunityServerID, int>{{1, 5}}));
    Log::resetForTesting();
}

TEST(CommunityServersPing, EmptyRunEndsOnceAfterStartReturns) {
    CommunityServersPing ping(nullptr);
    RunRecord record(ping);
    ping.start();
    // The end of an empty run is left to the event loop. The second start comes while that end is
    // pending and must not add another.
    EXPECT_EQ(record.ends, 0);
    ping.start();
    EXPECT_TRUE(record.waitForEnd());
}

TEST(CommunityServersPing, PingersThatCannotStartEndTheRunInsideStart) {
    int made = 0;
    CommunityServersPing ping(nullptr, [&](QObject* parent) {
        ++made;
        return new ScriptedPinger({}, true, parent);
    });
    ASSERT_TRUE(ping.addServer(server(1, "192.0.2.1")));
    ASSERT_TRUE(ping.addServer(server(2, "192.0.2.2")));
    RunRecord record(ping);
    ping.start();
    // Checked without turning the event loop. The failures of both servers make one end, and made
    // shows that those of the first do not cut off the second.
    EXPECT_EQ(record.ends, 1);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(record.averages.empty());
}

TEST(CommunityServersPing, DefaultPingersSendIcmpEchoes) {
    auto backend = std::make_shared<ScriptedIcmpBackend>();
    // Installed before start, so the pingers that the run makes for itself send their requests to
    // backend.
    ScopedIcmpEchoBackend installed(backend);
    CommunityServersPing ping(nullptr);
    ASSERT_TRUE(ping.addServer(server(1, "198.51.100.7")));
    RunRecord record(ping);
    ping.start();
    ASSERT_TRUE(record.waitForEnd());
    ASSERT_EQ(backend->requests().size(), 3u);
    for (const auto& request : backend->requests()) {
        EXPECT_EQ(request.destination, QHostAddress(QStringLiteral("198.51.100.7")));
        EXPECT_EQ(request.timeout, 1000ms);
        EXPECT_EQ(request.ttl, 128);
    }
}

// Servers behind loopback peers: a UDP echo that answers late, one that loses every request, a refused TCP
// port.
TEST(CommunityServersPing, LoopbackPeersGiveTheirDelayOrNothing) {
    testing_support::UdpEchoServer slow;
    slow.setDelay(120ms);
    testing_support::UdpEchoServer lossy;
    lossy.script({testing_support::ScriptedUdpServer::Drop, testing_support::ScriptedUdpServer::Drop,
                  testing_support::ScriptedUdpServer::Drop});
    testing_support::RefusingTcpPort refusing;
    // Handed out in the order the factory is called, so the expectations on id 1 need one pinger
    // per server, made in the order of addServer. A fourth call would read the front of an empty
    // deque.
    std::deque<std::function<Pinger*(QObject*)>> makers{
        [&](QObject* parent) {
            return new LoopbackPinger(new UdpPinger(slow.port()), slow.address(), parent);
        },
        [&](QObject* parent) {
            return new LoopbackPinger(new UdpPinger(lossy.port()), lossy.address(), parent);
        },
        [&](QObject* parent) {
            return new LoopbackPinger(new TcpPinger(refusing.port()), QHostAddress::LocalHost, parent);
        },
    };
    CommunityServersPing ping(nullptr, [&](QObject* parent) {
        // The maker runs before the pop, which destroys it.
        auto* made = makers.front()(parent);
        makers.pop_front();
        return made;
    });
    ASSERT_TRUE(ping.addServer(server(1, "192.0.2.1")));
    ASSERT_TRUE(ping.addServer(server(2, "192.0.2.2")));
    ASSERT_TRUE(ping.addServer(server(3, "192.0.2.3")));
    RunRecord record(ping);
    ping.start();
    ASSERT_TRUE(record.waitForEnd());
    ASSERT_EQ(record.averages.size(), 1u);
    ASSERT_EQ(record.averages.count(1), 1u);
    EXPECT_GE(record.averages[1], 120);
    EXPECT_LT(record.averages[1], 120 + 500) << "a generous bound: only a wrong measurement goes past it";
    EXPECT_EQ(slow.received().size(), 3u);
    EXPECT_EQ(lossy.received().size(), 3u) << "every attempt is made, answered or not";
}

}  // namespace
