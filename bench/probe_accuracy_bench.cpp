// The client's probes against the system's own tools on one delayed path (root): a shaped link of a
// known one-way delay between two network namespaces, the client's ICMP, TCP, UDP and DNS probes
// and its route trace on a thread whose event loop is held the way a busy interface thread is
// (30 ms of every 50), and `ping`, `mtr` and `dig` on the same path beside them, from a second
// address of the stack. Each client figure is compared with the round trip of its own packets on
// the stack's device, as the kernel stamped them passing it (a capture, as tcpdump takes one), and
// with the tool's median. Idle, then with every core busy (busy loops the bench starts and ends
// itself). The link's thread and the peer's responders run at a real-time priority unless
// --plain-link is given, so that the path itself keeps its delay while the cores are busy.
//   morvane_probe_accuracy_bench [rounds] [one-way delay ms] [--plain-link]
// The references come from bench/setup-probe-tools.sh (iputils-ping, mtr-tiny, bind9-dnsutils).
#include <arpa/inet.h>
#include <fmt/format.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/mtr.h"
#include "latency/dns_pinger.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "platform/probe_clock/probe_clock.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/shaped_link.h"
#include "tests/support/threaded_udp_responder.h"

using namespace std::chrono_literals;
using testing_support::LinkDirection;

namespace {

const QString Peer = QStringLiteral("10.77.0.1");
// The stack's own address sends the client's probes; the tools send from a second one, so that the
// capture tells their packets apart.
constexpr std::uint32_t ClientAddress = 0x0a4d0002;  // 10.77.0.2
const QString ToolAddress = QStringLiteral("10.77.0.3");

using probe_clock::Instant;

double milliseconds(Instant span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// One IPv4 packet the stack's device passed, with the kernel's stamp of that moment.
struct WirePacket {
    Instant at{};
    bool outgoing = false;
    std::uint8_t protocol = 0;
    std::uint32_t source = 0;
    std::uint32_t destination = 0;
    std::uint16_t first = 0;   // source port, or the ICMP echo's identifier
    std::uint16_t second = 0;  // destination port, or the ICMP echo's sequence number
    std::uint8_t kind = 0;     // the ICMP type, or the TCP flags
};

enum class Exchange { IcmpEcho, Udp, TcpHandshake };

// Every packet through the stack's device (a packet socket in the stack's namespace), both ways, as
// the kernel stamped it there: where the client's request left and its answer came in.
class WireWatch {
public:
    explicit WireWatch(const char* device) {
        fd_ = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ALL));
        sockaddr_ll where{};
        where.sll_family = AF_PACKET;
        where.sll_protocol = htons(ETH_P_ALL);
        where.sll_ifindex = static_cast<int>(::if_nametoindex(device));
        const int on = 1;
        const int buffer = 8 << 20;
        if (fd_ < 0 || where.sll_ifindex == 0 ||
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) != 0 ||
            ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on)) != 0) {
            if (fd_ >= 0) {
                ::close(fd_);
            }
            fd_ = -1;
            return;
        }
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof(buffer));
        thread_ = std::thread([this] { run(); });
    }
    ~WireWatch() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool watching() const { return fd_ >= 0; }

    // Waits until every packet the device passed before now has been read (at most two seconds).
    void catchUp() {
        const Instant now = probe_clock::now();
        QTest::qWaitFor([&] { return drainedAt_.load() > now.count(); }, 2000);
    }

    // The round trip on the device of the client's first exchange of that kind whose request left at
    // or after `from` (port: the request's destination port; none for ICMP); none without an answer.
    std::optional<double> roundTrip(Exchange exchange, Instant from, std::uint16_t port = 0) const {
        std::lock_guard lock(mutex_);
        const auto request = std::find_if(packets_.begin(), packets_.end(), [&](const WirePacket& p) {
            return p.outgoing && p.at >= from && p.source == ClientAddress && isRequest(exchange, p, port);
        });
        if (request == packets_.end()) {
            return std::nullopt;
        }
        const auto answer = std::find_if(request + 1, packets_.end(), [&](const WirePacket& p) {
            return !p.outgoing && p.destination == ClientAddress && answers(exchange, *request, p);
        });
        if (answer == packets_.end()) {
            return std::nullopt;
        }
        return milliseconds(answer->at - request->at);
    }

    // The client's ICMP echo exchanges whose requests left between from and to: their round trips.
    std::vector<double> echoes(Instant from, Instant to) const {
        std::vector<double> spans;
        for (Instant next = from;;) {
            std::optional<Instant> sent;
            {
                std::lock_guard lock(mutex_);
                for (const WirePacket& p : packets_) {
                    if (p.outgoing && p.at >= next && p.at < to && p.source == ClientAddress &&
                        isRequest(Exchange::IcmpEcho, p, 0)) {
                        sent = p.at;
                        break;
                    }
                }
            }
            if (!sent) {
                return spans;
            }
            if (const auto span = roundTrip(Exchange::IcmpEcho, *sent)) {
                spans.push_back(*span);
            }
            next = *sent + Instant(1);
        }
    }

private:
    static bool isRequest(Exchange exchange, const WirePacket& p, std::uint16_t port) {
        switch (exchange) {
            case Exchange::IcmpEcho:
                return p.protocol == IPPROTO_ICMP && p.kind == 8;
            case Exchange::Udp:
                return p.protocol == IPPROTO_UDP && p.second == port;
            case Exchange::TcpHandshake:
                return p.protocol == IPPROTO_TCP && p.second == port && (p.kind & 0x12) == 0x02;
        }
        return false;
    }
    static bool answers(Exchange exchange, const WirePacket& request, const WirePacket& p) {
        if (p.protocol != request.protocol || p.source != request.destination) {
            return false;
        }
        switch (exchange) {
            case Exchange::IcmpEcho:
                return p.kind == 0 && p.first == request.first && p.second == request.second;
            case Exchange::Udp:
                return p.first == request.second && p.second == request.first;
            case Exchange::TcpHandshake:
                return p.first == request.second && p.second == request.first && (p.kind & 0x12) == 0x12;
        }
        return false;
    }

    void run() {
        std::vector<std::uint8_t> frame(2048);
        while (!stop_) {
            pollfd readable{fd_, POLLIN, 0};
            if (::poll(&readable, 1, 10) <= 0) {
                drainedAt_ = probe_clock::now().count();
                continue;
            }
            // Taken before the read: every packet stamped before it is in the queue by now.
            const Instant readFrom = probe_clock::now();
            sockaddr_storage from{};
            socklen_t fromLength = 0;
            std::optional<Instant> at;
            const ssize_t size = probe_clock::receiveStamped(fd_, frame.data(), frame.size(), MSG_DONTWAIT,
                                                             from, at, &fromLength);
            if (size < 0) {
                drainedAt_ = readFrom.count();
                continue;
            }
            const auto& link = reinterpret_cast<const sockaddr_ll&>(from);
            if (auto packet = parse({frame.data(), static_cast<std::size_t>(size)})) {
                packet->at = at.value_or(readFrom);
                packet->outgoing = link.sll_pkttype == PACKET_OUTGOING;
                std::lock_guard lock(mutex_);
                packets_.push_back(*packet);
            }
        }
    }

    static std::uint16_t word(std::span<const std::uint8_t> data, std::size_t at) {
        return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
    }
    static std::uint32_t address(std::span<const std::uint8_t> data, std::size_t at) {
        return static_cast<std::uint32_t>(word(data, at)) << 16 | word(data, at + 2);
    }

    static std::optional<WirePacket> parse(std::span<const std::uint8_t> frame) {
        constexpr std::size_t Ethernet = 14;
        if (frame.size() < Ethernet + 20 || word(frame, 12) != ETH_P_IP) {
            return std::nullopt;
        }
        const auto ip = frame.subspan(Ethernet);
        const std::size_t header = static_cast<std::size_t>(ip[0] & 0x0f) * 4;
        // ICMP and UDP headers take 8 bytes, TCP's flags sit in its 14th.
        if (header < 20 || ip.size() < header + (ip[9] == IPPROTO_TCP ? 14 : 8)) {
            return std::nullopt;
        }
        WirePacket packet;
        packet.protocol = ip[9];
        packet.source = address(ip, 12);
        packet.destination = address(ip, 16);
        const auto payload = ip.subspan(header);
        if (packet.protocol == IPPROTO_ICMP) {
            packet.kind = payload[0];
            packet.first = word(payload, 4);
            packet.second = word(payload, 6);
        } else if (packet.protocol == IPPROTO_UDP || packet.protocol == IPPROTO_TCP) {
            packet.first = word(payload, 0);
            packet.second = word(payload, 2);
            packet.kind = packet.protocol == IPPROTO_TCP ? payload[13] : 0;
        } else {
            return std::nullopt;
        }
        return packet;
    }

    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> drainedAt_{0};
    mutable std::mutex mutex_;
    std::vector<WirePacket> packets_;  // in the order read, which is the device's order
    std::thread thread_;
};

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

// One client figure beside the round trip of its own packets on the stack's device.
struct Sample {
    double client = 0;
    std::optional<double> wire;
};

// One probe's figures, one ping at a time, each reply arriving while the loop is held.
std::vector<Sample> probeSamples(const std::function<Pinger*(QObject*)>& make, int rounds,
                                 std::chrono::milliseconds oneWay, WireWatch& watch, Exchange exchange,
                                 std::uint16_t port) {
    QObject owner;
    Pinger* pinger = make(&owner);
    std::vector<std::pair<Instant, double>> figures;
    Instant from{};
    int ended = 0;
    QObject::connect(pinger, &Pinger::success, [&](int rtt) {
        figures.emplace_back(from, rtt);
        ++ended;
    });
    QObject::connect(pinger, &Pinger::failed, [&] { ++ended; });
    for (int round = 0; round < rounds; ++round) {
        const int before = ended;
        from = probe_clock::now();
        pinger->ping(QHostAddress(Peer), 2s);
        QTimer::singleShot(oneWay, &owner, [] { busyFor(30ms); });
        QTest::qWaitFor([&] { return ended > before; }, 5000);
        QTest::qWait(20);
    }
    watch.catchUp();
    std::vector<Sample> samples;
    for (const auto& [sentFrom, rtt] : figures) {
        samples.push_back({rtt, watch.roundTrip(exchange, sentFrom, port)});
    }
    return samples;
}

struct Row {
    std::string probe;
    std::string reference;
    std::vector<Sample> samples;
    std::vector<double> tool;
};

void printRow(const Row& row, std::chrono::milliseconds oneWay) {
    std::vector<double> client;
    std::vector<double> wire;
    std::vector<double> againstWire;
    std::vector<double> againstWireAbs;
    std::vector<double> beyondDelay;  // what the path added to the link's two delays
    for (const Sample& sample : row.samples) {
        client.push_back(sample.client);
        if (sample.wire) {
            wire.push_back(*sample.wire);
            againstWire.push_back(sample.client - *sample.wire);
            againstWireAbs.push_back(std::abs(sample.client - *sample.wire));
            beyondDelay.push_back(*sample.wire - 2.0 * static_cast<double>(oneWay.count()));
        }
    }
    const double median = percentile(row.tool, 0.5);
    std::vector<double> againstTool;
    std::vector<double> againstToolAbs;
    for (const double figure : client) {
        againstTool.push_back(figure - median);
        againstToolAbs.push_back(std::abs(figure - median));
    }
    fmt::print(
        "  {:<5} {:>3} | {:5.1f} | {:>3} {:6.2f} {:+6.2f} {:5.2f} | {:<4} {:>3} {:6.2f} {:+6.1f} {:5.1f} | "
        "{:+6.2f} {:+6.2f}\n",
        row.probe, client.size(), percentile(client, 0.5), wire.size(), percentile(wire, 0.5),
        percentile(againstWire, 0.5), percentile(againstWireAbs, 0.99), row.reference, row.tool.size(),
        median, percentile(againstTool, 0.5), percentile(againstToolAbs, 0.99), percentile(beyondDelay, 0.5),
        percentile(beyondDelay, 0.99));
}

// The route trace's figure: the peer's hop's (the last) average of each run, as mtr's Avg; beside
// it the mean of that run's echo exchanges on the device.
std::vector<Sample> traceSamples(int runs, WireWatch& watch) {
    std::vector<std::pair<Instant, Instant>> spans;
    std::vector<double> figures;
    DiagnosticsConfig config;
    config.resolveHopNames = false;
    for (int run = 0; run < runs; ++run) {
        Mtr trace(Peer, 3000, nullptr, config);
        bool done = false;
        QObject::connect(&trace, &DiagnosticTest::finished, [&] { done = true; });
        const Instant start = probe_clock::now();
        trace.start();
        QTest::qWaitFor([&] { return done; }, 10000);
        if (trace.result() == nullptr) {
            continue;
        }
        const QJsonArray hops = trace.result()->toJson().value(QStringLiteral("hops")).toArray();
        if (!hops.isEmpty()) {
            figures.push_back(hops.last().toObject().value(QStringLiteral("rtt")).toDouble());
            spans.emplace_back(start, probe_clock::now());
        }
    }
    watch.catchUp();
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto echoes = watch.echoes(spans[i].first, spans[i].second);
        Sample sample{figures[i], {}};
        if (!echoes.empty()) {
            double sum = 0;
            for (const double echo : echoes) {
                sum += echo;
            }
            sample.wire = sum / static_cast<double>(echoes.size());
        }
        samples.push_back(sample);
    }
    return samples;
}

std::string loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return "unknown";
    }
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2).toStdString();
}

struct Peers {
    QTcpServer& tcp;
    testing_support::ThreadedUdpResponder& echo;
    testing_support::ThreadedUdpResponder& resolver;
};

void measure(const char* title, int rounds, std::chrono::milliseconds oneWay, const Peers& peers,
             WireWatch& watch) {
    fmt::print("{} (load average {})\n", title, loadAverage());
    fmt::print(
        "  row     n | probe | own packets on the device:   | reference beside it:             | "
        "path beyond the delays\n"
        "            |   p50 |   n    p50 probe-them |p99| | tool   n    p50 probe-it  |p99| |    p50    "
        "p99\n");
    // The interface thread's load for the trace: held 30 ms of every 50.
    const auto heldLoop = [](const std::function<void()>& body) {
        QTimer hold;
        hold.setInterval(50);
        QObject::connect(&hold, &QTimer::timeout, [] { busyFor(30ms); });
        hold.start();
        body();
    };
    // Each row's reference runs beside its probe, on the same path at the same time, from the
    // stack's second address.
    const auto besidePing = [&](const char* name, const std::function<Pinger*(QObject*)>& make,
                                Exchange exchange, std::uint16_t port) {
        std::vector<double> pingFigures;
        std::thread ping([&] {
            pingFigures = toolFigures(
                QStringLiteral("ping"),
                {QStringLiteral("-n"), QStringLiteral("-I"), ToolAddress, QStringLiteral("-i"),
                 QStringLiteral("0.1"), QStringLiteral("-c"), QString::number(std::max(5, rounds / 2)), Peer},
                QStringLiteral("time=([0-9.]+) ms"));
        });
        Row row{name, "ping", probeSamples(make, rounds, oneWay, watch, exchange, port), {}};
        ping.join();
        row.tool = std::move(pingFigures);
        return row;
    };
    std::vector<Row> rows;
    rows.push_back(besidePing(
        "ICMP", [](QObject* o) { return new IcmpPinger(o); }, Exchange::IcmpEcho, 0));
    const std::uint16_t tcpPort = peers.tcp.serverPort();
    rows.push_back(besidePing(
        "TCP", [&](QObject* o) { return new TcpPinger(tcpPort, o); }, Exchange::TcpHandshake, tcpPort));
    const std::uint16_t echoPort = peers.echo.port();
    rows.push_back(besidePing(
        "UDP", [&](QObject* o) { return new UdpPinger(echoPort, o); }, Exchange::Udp, echoPort));
    const std::uint16_t resolverPort = peers.resolver.port();
    std::vector<double> digFigures;
    std::thread dig([&] {
        for (int i = 0; i < rounds && digFigures.size() < static_cast<std::size_t>(rounds); ++i) {
            const auto one =
                toolFigures(QStringLiteral("dig"),
                            {QStringLiteral("@") + Peer, QStringLiteral("-b"), ToolAddress,
                             QStringLiteral("-p"), QString::number(resolverPort), QStringLiteral("+tries=1"),
                             QStringLiteral("+time=2"), QStringLiteral("speedtest.morvane.test")},
                            QStringLiteral("Query time: ([0-9]+) msec"));
            digFigures.insert(digFigures.end(), one.begin(), one.end());
        }
    });
    rows.push_back({"DNS",
                    "dig",
                    probeSamples([&](QObject* o) { return new DnsPinger(resolverPort, o); }, rounds, oneWay,
                                 watch, Exchange::Udp, resolverPort),
                    {}});
    dig.join();
    rows.back().tool = digFigures;
    std::vector<double> mtrFigures;
    std::thread mtr([&] {
        // mtr's report: the last hop's Avg column, one report of 30 rounds per trace run.
        for (int run = 0; run < std::max(1, rounds / 10); ++run) {
            const auto one =
                toolFigures(QStringLiteral("mtr"),
                            {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("-a"), ToolAddress,
                             QStringLiteral("-c"), QStringLiteral("30"), QStringLiteral("-i"),
                             QStringLiteral("0.1"), Peer},
                            QStringLiteral("10\\.77\\.0\\.1\\s+[0-9.]+%\\s+\\d+\\s+[0-9.]+\\s+([0-9.]+)"));
            mtrFigures.insert(mtrFigures.end(), one.begin(), one.end());
        }
    });
    std::vector<Sample> trace;
    heldLoop([&] { trace = traceSamples(std::max(1, rounds / 10), watch); });
    // mtr's Avg of each of its runs beside the trace's.
    mtr.join();
    rows.push_back({"trace", "mtr", trace, mtrFigures});
    for (const Row& row : rows) {
        if (row.tool.empty()) {
            fmt::print("  {:<5} no figures of {} (bench/setup-probe-tools.sh installs it)\n", row.probe,
                       row.reference);
        }
        printRow(row, oneWay);
    }
    fmt::print("  (load average at the end {})\n", loadAverage());
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is measured
    QStringList arguments = app.arguments().mid(1);
    const bool plainLink = arguments.removeAll(QStringLiteral("--plain-link")) > 0;
    const int rounds = !arguments.isEmpty() ? std::max(5, arguments[0].toInt()) : 100;
    const std::chrono::milliseconds oneWay(arguments.size() > 1 ? arguments[1].toInt() : 20);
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
    // The path keeps its delay while every core is busy: the link's thread and the peer's
    // responders run above the busy loops (the peer's kernel answers ICMP and TCP itself).
    if (plainLink) {
        fmt::print("the link and the responders at their ordinary priority (--plain-link)\n");
    } else if (!link->make_realtime(&whyNot) || !echo->makeRealtime(&whyNot) ||
               !resolver->makeRealtime(&whyNot)) {
        fmt::print("the path at its ordinary priority: {}\n", whyNot);
    } else {
        fmt::print("the link's thread and the peer's responders at a real-time priority\n");
    }
    testing_support::EnteredNetns stack(sandbox->stack_path());
    QFile groups(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    if (!stack.entered() || !groups.open(QIODevice::WriteOnly)) {
        fmt::print(stderr, "cannot enter the stack's namespace\n");
        return 1;
    }
    groups.write("0 2147483647\n");
    groups.close();
    if (!run(QStringLiteral("ip"), {QStringLiteral("address"), QStringLiteral("add"), ToolAddress + "/24",
                                    QStringLiteral("dev"), QStringLiteral("tap0")})) {
        fmt::print(stderr, "cannot give the stack the tools' address {}\n", ToolAddress.toStdString());
        return 1;
    }
    WireWatch watch("tap0");
    if (!watch.watching()) {
        fmt::print(stderr, "cannot watch the stack's device: {}\n", std::strerror(errno));
        return 1;
    }
    // The first packet's address resolution crosses the link too (from both addresses, and the
    // peer's for the tools' address): uncounted echoes first.
    probeSamples([](QObject* o) { return new IcmpPinger(o); }, 1, oneWay, watch, Exchange::IcmpEcho, 0);
    toolFigures(QStringLiteral("ping"),
                {QStringLiteral("-n"), QStringLiteral("-I"), ToolAddress, QStringLiteral("-c"),
                 QStringLiteral("1"), Peer},
                QStringLiteral("time=([0-9.]+) ms"));
    fmt::print("one-way delay {} ms each way, {} rounds, {} cores\n", oneWay.count(), rounds,
               std::thread::hardware_concurrency());
    const Peers peers{tcp, *echo, *resolver};
    measure("idle (the machine as it is)", rounds, oneWay, peers, watch);
    {
        const BusyCores busy(std::thread::hardware_concurrency());
        measure("every core busy", rounds, oneWay, peers, watch);
    }
    return 0;
}
