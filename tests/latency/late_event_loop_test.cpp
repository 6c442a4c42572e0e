// Every probe times its round trip from the send to the kernel's receipt of the answer, not to the
// moment its event loop reads it: on loopback the answer is in within a millisecond while the loop is
// held for 60 ms, and the figure stays below the hold. A reply within the millisecond is a success
// with 0, never a failure.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>

#include "latency/dns_pinger.h"
#include "latency/icmp/datagram_icmp_backend.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/threaded_udp_responder.h"

using namespace std::chrono_literals;
using testing_support::ThreadedUdpResponder;

namespace {

constexpr auto Hold = 60ms;

void busyFor(std::chrono::milliseconds hold) {
    const auto until = std::chrono::steady_clock::now() + hold;
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(LateEventLoop, EveryProbeReadsTheRoundTripNotTheHeldLoop) {
    const QHostAddress loopback(QHostAddress::LocalHost);
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(loopback, 0));
    // Peers on threads of their own: they answer while the test's loop is held.
    ThreadedUdpResponder echo(loopback, ThreadedUdpResponder::echo());
    ThreadedUdpResponder resolver(loopback,
                                  ThreadedUdpResponder::resolver(QByteArray("\x7f\x00\x00\x01", 4)));
    const QString icmpUnavailable = DatagramIcmpBackend::unavailableReason(QAbstractSocket::IPv4Protocol);
    const struct {
        const char* name;
        std::function<Pinger*(QObject*)> make;
        QString skipped;  // why the row cannot run here; empty: it runs
    } probes[] = {
        {"ICMP", [](QObject* owner) { return new IcmpPinger(owner); }, icmpUnavailable},
        {"TCP", [&](QObject* owner) { return new TcpPinger(tcp.serverPort(), owner); }, {}},
        {"UDP", [&](QObject* owner) { return new UdpPinger(echo.port(), owner); }, {}},
        {"DNS", [&](QObject* owner) { return new DnsPinger(resolver.port(), owner); }, {}},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        if (!probe.skipped.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << probe.name << ": " << probe.skipped.toStdString() << "\n";
            continue;
        }
        QObject owner;
        Pinger* pinger = probe.make(&owner);
        PingRecorder recorder(pinger);
        for (std::size_t round = 1; round <= 3; ++round) {
            pinger->ping(loopback, 2s);
            busyFor(Hold);  // the loop is held while the answer comes in
            ASSERT_TRUE(recorder.waitFor(round));
            const auto& result = recorder.results.back();
            ASSERT_TRUE(result.rtt.has_value()) << "failed with " << result.error;
            EXPECT_GE(*result.rtt, 0);
            EXPECT_LT(*result.rtt, 30);
        }
    }
}

}  // namespace
