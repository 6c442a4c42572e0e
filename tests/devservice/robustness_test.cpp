// The local service under what any local process may send it: malformed HTTP, many large bodies, bad
// control values, a burst of connections past the descriptor limit.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"
#include "tools/devservice/https_server.h"
#include "tools/devservice/pending_greetings.h"
#include "tools/devservice/session_budget.h"

namespace {

using namespace std::chrono_literals;
using Headers = QList<QPair<QByteArray, QByteArray>>;

class LocalService : public ::testing::Test {
protected:
    Headers controlKey() const {
        return {{"X-Control-Key", QByteArray::fromStdString(service.control_key())}};
    }

    // Sends the bytes as they are over TLS and returns everything the service answers before it hangs up.
    QByteArray exchange(const QByteArray& bytes) {
        QSslSocket socket;
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(
            QSslCertificate::fromPath(QString::fromStdString(testing_support::devCaFile())));
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), service.port());
        if (!socket.waitForEncrypted(10000)) {
            ADD_FAILURE() << "no TLS session: " << socket.errorString().toStdString();
            return {};
        }
        socket.write(bytes);
        QByteArray answer;
        QElapsedTimer elapsed;
        elapsed.start();
        while (socket.state() == QAbstractSocket::ConnectedState && elapsed.elapsed() < 10000) {
            socket.waitForReadyRead(200);
            answer += socket.readAll();
        }
        return answer + socket.readAll();
    }

    devservice::DevService service{testing_support::localServiceOptions()};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
};

struct MalformedCase {
    const char* name;
    QByteArray request;
    int status;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedHttp : public LocalService, public ::testing::WithParamInterface<MalformedCase> {};

// A client that sends bad HTTP gets an error status, and the test that drives it sees an unexpected request.
TEST_P(MalformedHttp, IsAnsweredAndRecordedAsUnexpected) {
    const auto answer = exchange(GetParam().request);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status) + " "))
        << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains("\"error\":")) << answer.left(400).toStdString();
    EXPECT_EQ(service.recorder().unexpected().size(), 1u);
    EXPECT_TRUE(service.recorder().requests().empty()) << "it reached no route";
}

const QByteArray longPath = "/" + QByteArray(100 * 1024, 'p');

INSTANTIATE_TEST_SUITE_P(
    Requests, MalformedHttp,
    ::testing::Values(
        MalformedCase{"BadRequestLine", "GARBAGE\r\n\r\n", 400},
        MalformedCase{"UnknownVersion", "GET /ping HTTP/3.0\r\nHost: a\r\n\r\n", 400},
        MalformedCase{"UnknownMinorVersion", "GET /ping HTTP/1.7\r\nHost: a\r\n\r\n", 400},
        MalformedCase{"NegativeLength", "POST /ping HTTP/1.1\r\nHost: a\r\nContent-Length: -5\r\n\r\n", 400},
        MalformedCase{"TwoLengths",
                      "POST /ping HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
                      400},
        MalformedCase{"BadChunk",
                      "POST /ping HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        MalformedCase{"HugeHeaders",
                      "GET /ping HTTP/1.1\r\nHost: a\r\nX-Big: " + QByteArray(9000, 'h') + "\r\n\r\n", 431},
        MalformedCase{"HugePath", "GET " + longPath + " HTTP/1.1\r\nHost: a\r\n\r\n", 431},
        MalformedCase{"BodyOverTheLimit", "POST /ping HTTP/1.1\r\nHost: a\r\nContent-Length: 9000000\r\n\r\n",
                      413}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalService, LargeBodiesAreKeptAsLengthDigestAndPrefix) {
    const QByteArray large(8 * 1024 * 1024 - 4096, 'b');
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(client.send("POST", "/nowhere", large).status, 404);
    }
    EXPECT_EQ(client.send("POST", "/nowhere", "small body").status, 404);
    for (const auto& log : {service.recorder().requests(), service.recorder().unexpected()}) {
        ASSERT_EQ(log.size(), 7u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(log[i].body_size, static_cast<std::size_t>(large.size()));
            EXPECT_LE(log[i].body.size(), 1024u);
            EXPECT_EQ(log[i].body, std::string(log[i].body.size(), 'b'));
            EXPECT_EQ(log[i].body_sha256.size(), 64u);
        }
        EXPECT_EQ(log[6].body, "small body") << "small bodies stay whole";
        EXPECT_TRUE(log[6].body_sha256.empty());
    }
    // What the control interface shows of a cut body.
    const auto document =
        QJsonDocument::fromJson(client.send("GET", "/control/requests", {}, controlKey()).body);
    const auto first = document.object().value("requests").toArray().first().toObject();
    EXPECT_EQ(first.value("body_size").toInteger(), large.size());
    EXPECT_EQ(first.value("body_sha256").toString().size(), 64);
}

TEST(RequestLog, KeepsTheNewestWithinEntriesAndBytes) {
    devservice::RequestLogLimits limits;
    limits.entries = 4;
    limits.bytes = 3000;
    limits.whole_body = 1000;
    limits.prefix = 10;
    devservice::RequestLog log(limits);
    for (int i = 0; i < 10; ++i) {
        log.add({"POST", "/" + std::to_string(i), std::string(900, 'x')});
    }
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 3u) << "three bodies of 900 bytes fit into 3000";
    EXPECT_EQ(entries.front().target, "/7");
    EXPECT_LE(log.bytes(), limits.bytes);
    for (int i = 0; i < 10; ++i) {
        log.add({"GET", "/small" + std::to_string(i), {}});
    }
    entries = log.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.front().target, "/small6");
    log.add({"POST", "/large", std::string(5000, 'y')});
    EXPECT_EQ(log.entries().back().body, std::string(10, 'y'));
    EXPECT_EQ(log.entries().back().body_size, 5000u);
    log.clear();
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(log.bytes(), 0u);
}

struct ControlCase {
    const char* name;
    const char* target;
    const char* body;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

class BadControlValues : public LocalService, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(BadControlValues, AreRefusedWithTheReason) {
    const auto answer = client.send("POST", GetParam().target, GetParam().body, controlKey());
    EXPECT_EQ(answer.status, 400) << answer.body.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(answer.body).object().value("error").toString().isEmpty());
    // Nothing of a refused script is kept: the route answers as before.
    EXPECT_EQ(client.send("GET", "/ping").status, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Control, BadControlValues,
    ::testing::Values(
        ControlCase{"StatusAsText", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"status":"503"}]})"},
        ControlCase{"StatusTooLarge", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"status":99999}]})"},
        ControlCase{"StatusNegative", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"status":-1}]})"},
        ControlCase{"DelayThatWraps", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"delay_ms":9223372036854775807}]})"},
        ControlCase{"DelayNegative", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"delay_ms":-5}]})"},
        ControlCase{"DelayAsText", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"delay_ms":"5"}]})"},
        ControlCase{"ChunkedAsText", "/control/script",
                    R"({"method":"GET","path":"/ping","replies":[{"chunked":"yes"}]})"},
        ControlCase{"ClockStepTooFar", "/control/advance_clock", R"({"seconds":9223372036854775807})"},
        ControlCase{"ClockStepAsText", "/control/advance_clock", R"({"seconds":"60"})"},
        ControlCase{"ClockStepMissing", "/control/advance_clock", R"({})"},
        ControlCase{"AlertTimestampAsText", "/control/alerts", R"({"timestamp":"5","script":"x"})"},
        ControlCase{"AlertWithoutScript", "/control/alerts", R"({"timestamp":5})"},
        ControlCase{"ExpiredEmailAsNumber", "/control/expire_password", R"({"email":5})"},
        ControlCase{"ConsentWithoutProvider", "/control/next_consent", R"({"deny":true})"},
        ControlCase{"ConsentBothWays", "/control/next_consent",
                    R"({"provider":"google","deny":true,"email":""})"},
        ControlCase{"ConsentNeitherWay", "/control/next_consent", R"({"provider":"google","deny":false})"},
        ControlCase{"ConsentEmailAsNumber", "/control/next_consent", R"({"provider":"google","email":5})"},
        ControlCase{"BridgeIdTooLarge", "/control/bridge_shaping", R"({"bridge":99999999999})"},
        ControlCase{"BridgeIdNegative", "/control/bridge_shaping", R"({"bridge":-201})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalService, GoodControlValuesStillWork) {
    const auto scripted = client.send(
        "POST", "/control/script",
        R"({"method":"GET","path":"/ping","replies":[{"status":503,"body":"busy","delay_ms":5}]})",
        controlKey());
    EXPECT_EQ(scripted.status, 200) << scripted.body.toStdString();
    const auto answer = client.send("GET", "/ping");
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "busy");
    EXPECT_EQ(client.send("POST", "/control/advance_clock", R"({"seconds":-60})", controlKey()).status, 200);
    EXPECT_EQ(
        client.send("POST", "/control/next_consent", R"({"provider":"discord","deny":true})", controlKey())
            .status,
        200);
    EXPECT_EQ(client
                  .send("POST", "/control/next_consent", R"({"provider":"google","email":"nobody@x.test"})",
                        controlKey())
                  .status,
              404);
}

// However many sessions signed-in clients open, all bridges together hold fewer descriptors than the
// process may have, so the web port and the files stay usable; an ended session gives its share back.
TEST(SessionBudget, AllBridgesStayWithinOneBudgetBelowTheProcessLimit) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const struct {
        rlim_t soft;
        std::size_t budget;
    } limits[] = {{1024, 1024 - 128}, {100, 25}};
    for (const auto& limit : limits) {
        rlimit lowered = before;
        lowered.rlim_cur = std::min<rlim_t>(limit.soft, before.rlim_max);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        const auto budget = devservice::DescriptorBudget::below_process_limit();
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
        EXPECT_EQ(budget, limit.budget) << "soft limit " << limit.soft;
    }

    using devservice::SessionSlot;
    devservice::DescriptorBudget budget(10);
    devservice::SessionTally bridgeA(3, budget);
    devservice::SessionTally bridgeB(3, budget);
    const libmorvane::wire::KeyId one{1}, two{2}, three{3};
    std::vector<SessionSlot> held;
    auto open = [&](devservice::SessionTally& bridge, const libmorvane::wire::KeyId& key, std::size_t fds) {
        auto slot = bridge.open(key, fds);
        if (slot) {
            held.push_back(std::move(*slot));
        }
        return slot.has_value();
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(open(bridgeA, one, 1));
    }
    EXPECT_FALSE(open(bridgeA, one, 1)) << "past its share of the bridge";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(open(bridgeB, one, 1)) << "another bridge gives a share of its own";
    }
    EXPECT_TRUE(open(bridgeB, two, 2));
    EXPECT_TRUE(open(bridgeB, two, 2));
    EXPECT_EQ(budget.used(), 10u);
    EXPECT_FALSE(open(bridgeA, three, 1)) << "the descriptors are out on every bridge";
    EXPECT_EQ(bridgeA.open_sessions(three), 0u);

    held.erase(held.begin());
    EXPECT_EQ(bridgeA.open_sessions(one), 2u);
    EXPECT_TRUE(open(bridgeA, three, 1)) << "an ended session's descriptor came free";
    held.clear();
    EXPECT_EQ(budget.used(), 0u);
    EXPECT_EQ(bridgeB.open_sessions(one), 0u);
}

// Until its greeting nobody knows whose a connection is: each bridge and each peer (a local one is its
// user) has a share, and every waiting connection holds a descriptor of the budget. A newcomer past its
// peer's share pushes that peer's oldest out; one that finds the bridge or the budget full pushes out the
// oldest of a peer holding two more than its own, and is refused when the places are held fairly.
TEST(PendingGreetings, SharesMakeRoomForNewcomers) {
    devservice::DescriptorBudget budget(5);
    devservice::PendingGreetings pending(3, 2, budget);
    const auto loopback = boost::asio::ip::address_v4::loopback();
    const devservice::PeerIdentity one{loopback, 1000};
    const devservice::PeerIdentity two{loopback, 1001};
    const devservice::PeerIdentity three{loopback, 1002};
    std::vector<int> closed;
    std::map<int, devservice::PendingGreeting> held;
    auto enter = [&](std::uint32_t bridge, const devservice::PeerIdentity& peer, int tag) {
        auto place = pending.enter(bridge, peer, [&closed, tag] { closed.push_back(tag); });
        if (place) {
            held.emplace(tag, std::move(*place));
        }
        return place.has_value();
    };
    EXPECT_TRUE(enter(201, one, 1));
    EXPECT_TRUE(enter(201, one, 2));
    EXPECT_TRUE(enter(212, one, 3)) << "past its share the peer's own oldest made room";
    EXPECT_EQ(closed, std::vector<int>{1});
    EXPECT_EQ(pending.pending(201), 1u);
    EXPECT_TRUE(enter(201, two, 4));
    EXPECT_TRUE(enter(201, two, 5));
    EXPECT_EQ(pending.pending(201), 3u) << "the bridge has its share";
    EXPECT_TRUE(enter(201, three, 6)) << "the peer holding two more there made room";
    EXPECT_EQ(closed, (std::vector<int>{1, 4}));
    EXPECT_TRUE(enter(213, three, 7));
    EXPECT_EQ(budget.used(), 5u);
    EXPECT_TRUE(enter(213, one, 8)) << "its own oldest gave the descriptor back";
    EXPECT_EQ(closed, (std::vector<int>{1, 4, 2}));
    EXPECT_FALSE(enter(214, two, 9)) << "no descriptor is left, and nobody holds two more than this peer";
    EXPECT_EQ(pending.pending(214), 0u);

    held.at(5).release();
    EXPECT_TRUE(enter(214, two, 10)) << "a greeted connection's place came free";
    held.clear();  // the pushed-out ones' places went already: nothing is given back twice
    EXPECT_EQ(budget.used(), 0u);
    EXPECT_EQ(pending.pending(201), 0u);
    EXPECT_EQ(closed.size(), 3u);
}

// One peer that fills a bridge, or the whole budget, with connections that never greet keeps nobody else
// out: a newcomer from another peer pushes out that peer's oldest waiting connection, which is closed
// and gives its place back once.
TEST(PendingGreetings, ACrowdingPeerMakesRoomForOthers) {
    struct Case {
        const char* name;
        std::size_t perBridge, perPeer, descriptors;
    };
    for (const Case& c : {Case{"the bridge's share", 4, 4, 100}, Case{"the budget", 100, 4, 4}}) {
        SCOPED_TRACE(c.name);
        devservice::DescriptorBudget budget(c.descriptors);
        devservice::PendingGreetings pending(c.perBridge, c.perPeer, budget);
        const devservice::PeerIdentity crowd{boost::asio::ip::address_v4::loopback(), 1000};
        const devservice::PeerIdentity client{boost::asio::ip::address_v4::loopback(), 1001};
        std::vector<int> closed;
        std::vector<devservice::PendingGreeting> held;
        for (int i = 0; i < 4; ++i) {
            auto place = pending.enter(201, crowd, [&closed, i] { closed.push_back(i); });
            ASSERT_TRUE(place);
            held.push_back(std::move(*place));
        }
        auto first = pending.enter(201, client);
        ASSERT_TRUE(first) << "the crowd's oldest made room";
        EXPECT_EQ(closed, std::vector<int>{0});
        auto second = pending.enter(201, client);
        ASSERT_TRUE(second);
        EXPECT_EQ(closed, (std::vector<int>{0, 1}));
        EXPECT_FALSE(pending.enter(201, client)) << "two each: neither pushes the other out";
        EXPECT_EQ(budget.used(), 4u);
        held.clear();  // the pushed-out ones' places went already: nothing is given back twice
        EXPECT_EQ(budget.used(), 2u);
        first.reset();
        second.reset();
        EXPECT_EQ(budget.used(), 0u);
        EXPECT_EQ(pending.pending(201), 0u);
    }
}

int openDescriptors() {
    return static_cast<int>(
        QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

std::chrono::microseconds processorTime() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

int connectTo(int fd, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// A burst of connections that exhausts the descriptors leaves every accept loop listening: the web port
// answers again once descriptors are free, and the bridges wait instead of spinning meanwhile.
TEST_F(LocalService, AcceptLoopsOutliveTheDescriptorLimit) {
    ASSERT_EQ(client.send("GET", "/ping").status, 200);
    const auto bridgePort = service.bridges()->ports().begin()->second.tcp;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int web = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(web, 0);
    rlimit low = before;
    low.rlim_cur = static_cast<rlim_t>(openDescriptors() + 24);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> burst;
    for (int i = 0; i < 200; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            break;
        }
        burst.push_back(fd);
        connectTo(fd, bridgePort);  // the kernel completes it whether or not the bridge can accept
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(connectTo(web, service.port()), 0);
    std::this_thread::sleep_for(200ms);
    const auto busyFrom = processorTime();
    std::this_thread::sleep_for(1s);
    const auto spent = processorTime() - busyFrom;
    for (const int fd : burst) {
        ::close(fd);
    }
    ::close(web);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_LT(spent, 300ms) << "an accept loop spun while descriptors were out";
    EXPECT_GT(burst.size(), 0u);
    int status = 0;
    for (int attempt = 0; attempt < 3 && status != 200; ++attempt) {
        status = client.send("GET", "/ping").status;
    }
    EXPECT_EQ(status, 200) << "the web port stopped accepting";
}

// The descriptors are few (the limit lies just above what the test holds) and a crowd of connections
// never greets a bridge: the bridge keeps only its share of them waiting and turns the rest away at once,
// so the web port still has descriptors to answer with.
TEST_F(LocalService, SilentBridgeConnectionsLeaveTheWebPortAnswering) {
    const auto& bridge = service.data().world.at("bridges").as_array().front().as_object();
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(service.bridges()->ports().at(bridge.at("id").to_number<std::uint32_t>()).tcp);
    ASSERT_EQ(::inet_pton(AF_INET, std::string(bridge.at("ipv4").as_string()).c_str(), &target.sin_addr), 1);
    constexpr int crowd = 1100;
    const devservice::BridgeLimits limits;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int held = openDescriptors();
    rlimit low = before;
    low.rlim_cur = static_cast<rlim_t>(held + crowd + 2 * limits.max_pending_greetings_per_source + 64);
    ASSERT_LE(low.rlim_cur, before.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> silent;
    for (int i = 0; i < crowd; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            ADD_FAILURE() << "out of descriptors at connection " << i;
            break;
        }
        silent.push_back(fd);
        ::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target);
    }
    // Time for the bridge to take the crowd in and turn the rest away.
    std::this_thread::sleep_for(1s);
    const int waiting = openDescriptors() - held - static_cast<int>(silent.size());
    const int status = client.send("GET", "/ping").status;
    for (const int fd : silent) {
        ::close(fd);
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_LE(waiting, static_cast<int>(limits.max_pending_greetings_per_source) + 4)
        << "the bridge holds connections that never greeted beyond its share";
    EXPECT_EQ(status, 200) << "the web port stopped answering";
}

// A crowd of clients that connect to the web port and never start their TLS handshake, with the
// descriptors few enough (the limit lies just above what the test holds) that a service keeping them
// all would have none left to accept with: the web port still answers at once, and each stalled
// client is let go well within a client's 10 s connect timeout.
TEST(StalledTlsClients, LeaveTheWebPortAnswering) {
    constexpr int crowd = 400;
    devservice::DevServiceOptions options = testing_support::localServiceOptions();
    options.web_handshakes.handshakes = 128;  // what the default gives a user's usual 512 descriptors
    const devservice::HandshakeLimits limits = options.web_handshakes;
    devservice::DevService service{options};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
    ASSERT_GT(static_cast<std::size_t>(crowd), limits.handshakes);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int held = openDescriptors();
    rlimit low = before;
    low.rlim_cur = static_cast<rlim_t>(held + crowd + static_cast<int>(limits.handshakes) + 64);
    ASSERT_LE(low.rlim_cur, before.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<pollfd> stalled;
    for (int i = 0; i < crowd; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            ADD_FAILURE() << "out of descriptors at connection " << i;
            break;
        }
        stalled.push_back({fd, POLLIN, 0});
        connectTo(fd, service.port());
    }
    const auto connected = std::chrono::steady_clock::now();
    QElapsedTimer probe;
    probe.start();
    const int status = client.send("GET", "/ping").status;
    const qint64 probeMs = probe.elapsed();
    const int waiting = openDescriptors() - held - static_cast<int>(stalled.size());
    // Every stalled connection ends from the service's side: pushed out by a newer one, or timed out.
    std::size_t ended = 0;
    while (ended < stalled.size() && std::chrono::steady_clock::now() - connected < 9s) {
        if (::poll(stalled.data(), stalled.size(), 200) <= 0) {
            continue;
        }
        for (pollfd& entry : stalled) {
            if (entry.fd >= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                ::close(entry.fd);
                entry.fd = -1;
                ++ended;
            }
        }
    }
    for (const pollfd& entry : stalled) {
        if (entry.fd >= 0) {
            ::close(entry.fd);
        }
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_EQ(status, 200) << "the web port stopped answering";
    EXPECT_LT(probeMs, 10000) << "a client's connect timeout would have run out";
    EXPECT_LE(waiting, static_cast<int>(limits.handshakes) + 8)
        << "the service holds stalled handshakes beyond its cap";
    EXPECT_EQ(ended, stalled.size()) << "stalled clients were kept past a client's connect timeout";
}

}  // namespace
