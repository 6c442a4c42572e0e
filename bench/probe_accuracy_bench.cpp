// The client's probes against the system's own tools on one delayed path (root): a shaped link of a
// known one-way delay between two network namespaces, the client's ICMP, TCP, UDP and DNS probes
// and its route trace on a thread whose event loop is held the way a busy interface thread is
// (30 ms of every 50), and `ping`, `mtr` and `dig` on the same path beside them. Idle, then with
// every core busy (busy loops the bench starts and ends itself). Prints p50 and p99 of each
// client figure's difference from the reference's median.
//   morvane_probe_accuracy_bench [rounds] [one-way delay ms]
// The references come from bench/setup-probe-tools.sh (iputils-ping, mtr-tiny, bind9-dnsutils).
#include <fmt/format.h>

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/mtr.h"
#include "latency/dns_pinger.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/shaped_link.h"
#include "tests/support/threaded_udp_responder.h"

using namespace std::chrono_literals;
using testing_support::LinkDirection;

namespace {

const QString Peer = QStringLiteral("10.77.0.1");

// Busy loops on every core until stopped: the machine a player's client meets while a game runs.
class BusyCores {
public:
    explicit BusyCores(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            threads_.emplace_back([this] {
                volatile std::uint64_t spin = 0;
                while (!stop_.load(std::memory_order_relaxed)) {
                    ++spin;
                }
            });
        }
    }
    ~BusyCores() {
        stop_ = true;
        for (auto& thread : threads_) {
            thread.join();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void busyFor(std::chrono::milliseconds hold) {
    const auto until = std::chrono::steady_clock::now() + hold;
    while (std::chrono::steady_clock::now() < until) {
    }
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

// Round trips in ms from a reference tool's output: every "time=12.3 ms" or "Query time: 12 msec".
std::vector<double> toolFigures(const QString& program, const QStringList& arguments,
                                const QString& pattern) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        return {};
    }
    std::vector<double> figures;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    QRegularExpression expression(pattern);
    for (auto match = expression.globalMatch(output); match.hasNext();) {
        figures.push_back(match.next().captured(1).toDouble());
    }
    return figures;
}

// One probe's figures, one ping at a time, each reply arriving while the loop is held.
std::vector<double> probeFigures(const std::function<Pinger*(QObject*)>& make, int rounds,
                                 std::chrono::milliseconds oneWay) {
    QObject owner;
    Pinger* pinger = make(&owner);
    std::vector<double> figures;
    int ended = 0;
    QObject::connect(pinger, &Pinger::success, [&](int rtt) {
        figures.push_back(rtt);
        ++ended;
    });
    QObject::connect(pinger, &Pinger::failed, [&] { ++ended; });
    for (int round = 0; round < rounds; ++round) {
        const int before = ended;
        pinger->ping(QHostAddress(Peer), 2s);
        QTimer::singleShot(oneWay, &owner, [] { busyFor(30ms); });
        QTest::qWaitFor([&] { return ended > before; }, 5000);
        QTest::qWait(20);
    }
    return figures;
}

struct Row {
    std::string probe;
    std::string reference;
    std::vector<double> client;
    std::vector<double> tool;
};

void printRow(const Row& row) {
    std::vector<double> differences;
    const double median = percentile(row.tool, 0.5);
    for (const double figure : row.client) {
        differences.push_back(figure - median);
    }
    std::vector<double> absolute;
    for (const double d : differences) {
        absolute.push_back(std::abs(d));
    }
    fmt::print(
        "  {:<6} {:>4} replies  p50 {:6.1f} ms   vs {:<5} {:>4} replies p50 {:6.2f} ms   "
        "difference p50 {:+5.1f} ms, |p99| {:5.1f} ms\n",
        row.probe, row.client.size(), percentile(row.client, 0.5), row.reference, row.tool.size(), median,
        percentile(differences, 0.5), percentile(absolute, 0.99));
}

// The route trace's figure: the peer's hop's (the last) average of each run, as mtr's Avg.
std::vector<double> traceFigures(int runs) {
    std::vector<double> figures;
    DiagnosticsConfig config;
    config.resolveHopNames = false;
    for (int run = 0; run < runs; ++run) {
        Mtr trace(Peer, 3000, nullptr, config);
        bool done = false;
        QObject::connect(&trace, &DiagnosticTest::finished, [&] { done = true; });
        trace.start();
        QTest::qWaitFor([&] { return done; }, 10000);
        if (trace.result() == nullptr) {
            continue;
        }
        const QJsonArray hops = trace.result()->toJson().value(QStringLiteral("hops")).toArray();
        if (!hops.isEmpty()) {
            figures.push_back(hops.last().toObject().value(QStringLiteral("rtt")).toDouble());
        }
    }
    return figures;
}

void measure(const char* title, int rounds, std::chrono::milliseconds oneWay, QTcpServer& tcp,
             testing_support::ThreadedUdpResponder& echo, testing_support::ThreadedUdpResponder& resolver) {
    fmt::print("{}\n", title);
    // The interface thread's load for the trace: held 30 ms of every 50.
    const auto heldLoop = [](const std::function<void()>& body) {
        QTimer hold;
        hold.setInterval(50);
        QObject::connect(&hold, &QTimer::timeout, [] { busyFor(30ms); });
        hold.start();
        body();
    };
    // Each row's reference runs beside its probe, on the same path at the same time: the link's own
    // delay moves with the machine's load, so only figures of one moment compare.
    const auto besidePing = [&](const char* name, const std::function<Pinger*(QObject*)>& make) {
        std::vector<double> pingFigures;
        std::thread ping([&] {
            pingFigures = toolFigures(QStringLiteral("ping"),
                                      {QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("0.1"),
                                       QStringLiteral("-c"), QString::number(std::max(5, rounds / 2)), Peer},
                                      QStringLiteral("time=([0-9.]+) ms"));
        });
        Row row{name, "ping", probeFigures(make, rounds, oneWay), {}};
        ping.join();
        row.tool = std::move(pingFigures);
        return row;
    };
    std::vector<Row> rows;
    rows.push_back(besidePing("ICMP", [](QObject* o) { return new IcmpPinger(o); }));
    rows.push_back(besidePing("TCP", [&](QObject* o) { return new TcpPinger(tcp.serverPort(), o); }));
    rows.push_back(besidePing("UDP", [&](QObject* o) { return new UdpPinger(echo.port(), o); }));
    std::vector<double> digFigures;
    std::thread dig([&] {
        for (int i = 0; i < rounds && digFigures.size() < static_cast<std::size_t>(rounds); ++i) {
            const auto one =
                toolFigures(QStringLiteral("dig"),
                            {QStringLiteral("@") + Peer, QStringLiteral("-p"),
                             QString::number(resolver.port()), QStringLiteral("+tries=1"),
                             QStringLiteral("+time=2"), QStringLiteral("speedtest.morvane.test")},
                            QStringLiteral("Query time: ([0-9]+) msec"));
            digFigures.insert(digFigures.end(), one.begin(), one.end());
        }
    });
    rows.push_back(
        {"DNS",
         "dig",
         probeFigures([&](QObject* o) { return new DnsPinger(resolver.port(), o); }, rounds, oneWay),
         {}});
    dig.join();
    rows.back().tool = digFigures;
    std::vector<double> mtrFigures;
    std::thread mtr([&] {
        // mtr's report: the last hop's Avg column, one report of 30 rounds per trace run.
        for (int run = 0; run < std::max(1, rounds / 10); ++run) {
            const auto one =
                toolFigures(QStringLiteral("mtr"),
                            {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("-c"),
                             QStringLiteral("30"), QStringLiteral("-i"), QStringLiteral("0.1"), Peer},
                            QStringLiteral("10\\.77\\.0\\.1\\s+[0-9.]+%\\s+\\d+\\s+[0-9.]+\\s+([0-9.]+)"));
            mtrFigures.insert(mtrFigures.end(), one.begin(), one.end());
        }
    });
    std::vector<double> trace;
    heldLoop([&] { trace = traceFigures(std::max(1, rounds / 10)); });
    // mtr's Avg of each of its runs beside the trace's.
    mtr.join();
    rows.push_back({"trace", "mtr", trace, mtrFigures});
    for (const Row& row : rows) {
        if (row.tool.empty()) {
            fmt::print("  {:<6} no figures of {} (bench/setup-probe-tools.sh installs it)\n", row.probe,
                       row.reference);
            continue;
        }
        printRow(row);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is measured
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;
    const std::chrono::milliseconds oneWay(argc > 2 ? std::atoi(argv[2]) : 20);
    std::string whyNot;
    const auto sandbox = testing_support::NetnsSandbox::create(&whyNot);
    if (!sandbox) {
        fmt::print(stderr, "needs network namespaces (root): {}\n", whyNot);
        return 1;
    }
    testing_support::ShapedLinkOptions options;
    options.to_peer.delay = oneWay;
    options.to_stack.delay = oneWay;
    const auto link = testing_support::ShapedLink::start(*sandbox, options, &whyNot);
    if (!link) {
        fmt::print(stderr, "no shaped link: {}\n", whyNot);
        return 1;
    }
    QTcpServer tcp;
    // Accepted and closed at once: a server that stops taking connections would drop later SYNs.
    QObject::connect(&tcp, &QTcpServer::newConnection, [&tcp] {
        while (QTcpSocket* connection = tcp.nextPendingConnection()) {
            connection->deleteLater();
        }
    });
    std::unique_ptr<testing_support::ThreadedUdpResponder> echo;
    std::unique_ptr<testing_support::ThreadedUdpResponder> resolver;
    {
        testing_support::EnteredNetns peer(sandbox->peer_path());
        if (!peer.entered() || !tcp.listen(QHostAddress(Peer), 0)) {
            fmt::print(stderr, "cannot listen on the peer\n");
            return 1;
        }
        echo = std::make_unique<testing_support::ThreadedUdpResponder>(
            QHostAddress(Peer), testing_support::ThreadedUdpResponder::echo());
        resolver = std::make_unique<testing_support::ThreadedUdpResponder>(
            QHostAddress(Peer),
            testing_support::ThreadedUdpResponder::resolver(QByteArray("\x0a\x4d\x00\x01", 4)));
    }
    testing_support::EnteredNetns stack(sandbox->stack_path());
    QFile groups(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    if (!stack.entered() || !groups.open(QIODevice::WriteOnly)) {
        fmt::print(stderr, "cannot enter the stack's namespace\n");
        return 1;
    }
    groups.write("0 2147483647\n");
    groups.close();
    // The first packet's address resolution crosses the link too: one uncounted echo first.
    probeFigures([](QObject* o) { return new IcmpPinger(o); }, 1, oneWay);
    fmt::print("one-way delay {} ms each way, {} rounds, {} cores\n", oneWay.count(), rounds,
               std::thread::hardware_concurrency());
    measure("idle (the machine as it is):", rounds, oneWay, tcp, *echo, *resolver);
    {
        const BusyCores busy(std::thread::hardware_concurrency());
        measure("every core busy:", rounds, oneWay, tcp, *echo, *resolver);
    }
    return 0;
}
