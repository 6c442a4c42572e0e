/*
 * Checks the DNS test at two levels. The ranking, the speed percentage and the matching of the
 * system's servers are called directly on rows built by hand, so their arithmetic is checked
 * without a network. The fixture then runs whole tests against loopback DNS servers, with a
 * resolv.conf written into a temporary directory to choose which of them is the system's. Those
 * runs are judged by the finished and errorOccurred signals, by the result's JSON and by the
 * queries the servers recorded.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "diagnostics/dns_test.h"
#include "latency/dns_pinger.h"
#include "tests/support/dns_test_server.h"

using namespace std::chrono_literals;

namespace {

// rttSum is the total over all queries of the row, not a mean; the ranking has to divide it
// itself.
DnsTest::Server row(const char* name, quint32 success, quint32 error, quint32 rttSum, bool system = false) {
    DnsTest::Server server;
    server.description = QString::fromLatin1(name);
    server.queriesSuccess = success;
    server.queriesError = error;
    server.rttSum = rttSum;
    server.isSystemDns = system;
    return server;
}

// Reduces ranked rows to their descriptions, so that a wrong order shows as a readable list when
// the comparison fails.
QStringList names(const QList<DnsTest::Server>& rows) {
    QStringList list;
    for (const auto& server : rows) {
        list << server.description;
    }
    return list;
}

// Fastest first; a row that never answered has no time of 0 ms but is the slowest.
TEST(DnsTestRanking, ByMeanTimeWithSilentRowsLast) {
    // The mean counts refused queries as well as successful ones: B is 60 / (1 + 1) = 30 ms and so
    // comes before A at 80 / 2 = 40, while dividing by successes alone would give it 60 and put it
    // behind. SameAsC has only errors, yet its 40 / 2 = 20 ms ties with C's 80 / 4, and the two
    // are expected in the order they were passed.
    QList<DnsTest::Server> rows{row("A", 2, 0, 80), row("Silent", 0, 0, 0), row("B", 1, 1, 60),
                                row("C", 4, 0, 80), row("D", 1, 0, 10),     row("SameAsC", 0, 2, 40)};
    DnsTest::rankServers(rows);
    EXPECT_EQ(names(rows), (QStringList{"D", "C", "SameAsC", "B", "A", "Silent"}));
}

// The scale runs from 100 for the first place down to 50 for the last, with fractions rounded up:
// place 1 of 4 is 100 - 50 * 1 / 3 = 83.3, which gives 84. A single row scores 100 even if it
// never answered; among several rows an unanswered system row scores 0, and so does an index of
// -1.
TEST(DnsTestRanking, SpeedPercentageByPlace) {
    const struct {
        int rows;
        int index;
        bool answered;
        int percent;
    } cases[] = {{5, 0, true, 100}, {5, 1, true, 88}, {5, 2, true, 75},   {5, 3, true, 63}, {5, 4, true, 50},
                 {4, 1, true, 84},  {4, 2, true, 67}, {1, 0, false, 100}, {4, 0, false, 0}, {4, -1, true, 0}};
    for (const auto& c : cases) {
        DnsTest::Result result;
        for (int i = 0; i < c.rows; ++i) {
            // Every row gets the same time, so the percentage can only come from the index and the
            // number of rows.
            result.servers.append(row("r", c.answered ? 1 : 0, 0, 5));
        }
        result.systemDnsIndex = c.index;
        EXPECT_EQ(result.systemDnsSpeedPerc(), c.percent) << c.rows << " rows, index " << c.index;
    }
}

// Which row stands for the system's servers, given the two services of the table.
TEST(DnsTestSystemRow, MatchedOrAdded) {
    // Each case starts from two services, so 3 rows mean that one was appended for the system and
    // 2 mean that an existing row was marked. In the third case the marked row and the returned
    // description differ: the secondary selects row 1, but the private primary still makes the
    // description a local server's.
    const struct {
        const char* primary;
        const char* secondary;
        int rows;
        int systemRow;
        const char* description;
        const char* location;
    } cases[] = {
        {"198.51.100.2", "198.51.100.1", 2, 0, "Service one", "First"},  // by the secondary of a row
        {"192.168.1.1", "", 3, 2, "Local DNS server", "Local Network"},  // private: a row of its own
        {"192.168.1.1", "198.51.100.3", 2, 1, "Local DNS server", "Local Network"},  // the secondary's row
        {"203.0.113.53", "", 3, 2, "", "Unknown"},
    };
    for (const auto& c : cases) {
        QList<DnsTest::Server> rows(2);
        rows[0].address = QHostAddress(QStringLiteral("198.51.100.1"));
        rows[0].address2 = QHostAddress(QStringLiteral("198.51.100.2"));
        rows[0].description = QStringLiteral("Service one");
        rows[0].location = QStringLiteral("First");
        // This service has one address only; address2 stays unset, unlike in the first row.
        rows[1].address = QHostAddress(QStringLiteral("198.51.100.3"));
        rows[1].description = QStringLiteral("Service two");
        rows[1].location = QStringLiteral("Second");
        const auto system = DnsTest::matchSystemDns(rows, QHostAddress(QString::fromLatin1(c.primary)),
                                                    QHostAddress(QString::fromLatin1(c.secondary)));
        // Checked before the loop, because a missing appended row would never be visited there and
        // its absence would go unnoticed.
        ASSERT_EQ(rows.size(), c.rows) << c.primary;
        for (int i = 0; i < rows.size(); ++i) {
            // Compares every row, so a second row marked by mistake fails as well as a missing
            // mark.
            EXPECT_EQ(rows[i].isSystemDns, i == c.systemRow) << c.primary << " row " << i;
        }
        EXPECT_EQ(system.description, QString::fromLatin1(c.description)) << c.primary;
        EXPECT_EQ(system.location, QString::fromLatin1(c.location)) << c.primary;
    }
}

// Loopback DNS servers on one port: a fast one, a slow service of two addresses that the system
// uses, and a row nobody answers for.
class DnsTestRun : public ::testing::Test {
protected:
    DnsTestRun() {
        for (auto* server : {&fast, &slowFirst, &slowSecond}) {
            // The length is passed because the address bytes contain zeros, at which a plain C
            // string would end.
            server->setAnswers({{1, QByteArray("\x7f\x00\x00\x01", 4)}});
        }
        // Both addresses of the slow service get the same delay, so its mean does not depend on
        // which of them a query went to, and 40 ms is a firm lower bound for it.
        slowFirst.setDelay(40ms);
        slowSecond.setDelay(40ms);
        // The configuration has one port for all servers, which is why the three listen on
        // different loopback addresses but share the port of the fast one.
        config.dnsPort = fast.port();
        config.probeTimeout = 300ms;
        config.drainLead = 400ms;
        config.dnsServices = {
            {QHostAddress(QStringLiteral("127.0.0.1")), {}, QStringLiteral("Fast"), QStringLiteral("Here")},
            {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3")),
             QStringLiteral("Slow"), QStringLiteral("There")},
            {QHostAddress(QStringLiteral("127.0.0.4")),
             {},
             QStringLiteral("Silent"),
             QStringLiteral("Nowhere")},
        };
        // Only the path is set here. Until a test calls writeResolvConf there is no such file,
        // which the NoFile case relies on.
        config.resolvConf = dir.filePath(QStringLiteral("resolv.conf"));
    }

    // Replaces any earlier content; the file is closed on return, so a test started afterwards
    // reads all of it. A failed assertion leaves only this helper, not the test that called it.
    void writeResolvConf(const QByteArray& text) {
        QFile file(config.resolvConf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Must stay declared before the two slow servers: members are initialised in declaration
    // order, and both take their port from this one.
    testing_support::DnsTestServer fast{QHostAddress::LocalHost};
    testing_support::DnsTestServer slowFirst{QHostAddress(QStringLiteral("127.0.0.2")), fast.port()};
    testing_support::DnsTestServer slowSecond{QHostAddress(QStringLiteral("127.0.0.3")), fast.port()};
    QTemporaryDir dir;
    DiagnosticsConfig config;
};

TEST_F(DnsTestRun, RanksTheSystemServersAmongTheServices) {
    // Names the second address of the slow service, so the whole service has to be recognised as
    // the system's by its secondary.
    writeResolvConf("# written by the test\nnameserver 127.0.0.3\n");
    DnsTest test(QStringLiteral("game.test"), 1000, nullptr, config);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
    test.start();
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_EQ(errors.count(), 0);
    auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    ASSERT_NE(result, nullptr);
    const QJsonObject json = result->toJson();
    const QJsonArray rows = json.value("servers").toArray();
    ASSERT_EQ(rows.size(), 3);
    QStringList order;
    for (const auto& value : rows) {
        order << value.toObject().value("description").toString();
    }
    EXPECT_EQ(order, (QStringList{"Fast", "Slow", "Silent"}));
    EXPECT_EQ(json.value("systemDnsIndex").toInt(), 1);
    // Second of three places: 100 - 50 * 1 / 2 = 75.
    EXPECT_EQ(json.value("systemDnsSpeedPerc").toInt(), 75);
    EXPECT_TRUE(rows[1].toObject().value("isSystemDns").toBool());
    EXPECT_FALSE(rows[0].toObject().value("isSystemDns").toBool());
    const QJsonObject slow = rows[1].toObject();
    EXPECT_GE(slow.value("rtt").toDouble(), 40.0);
    // More than two queries, so that with alternation each address is asked at least once and one
    // of them twice.
    EXPECT_GT(slow.value("queriesSent").toInt(), 2);
    // No query may count as sent but unanswered, not even the last ones, whose answers take 40 ms.
    EXPECT_EQ(slow.value("queriesSuccess").toInt(), slow.value("queriesSent").toInt());
    EXPECT_EQ(rows[2].toObject().value("queriesSuccess").toInt(), 0);
    // The slow service's queries alternate between its two addresses, the first to the first.
    const auto first = static_cast<int>(slowFirst.received().size());
    const auto second = static_cast<int>(slowSecond.received().size());
    EXPECT_EQ(first + second, slow.value("queriesSent").toInt());
    // With an odd total the first address has one more: five queries split into three and two.
    EXPECT_TRUE(first == second || first == second + 1) << first << " " << second;
}

TEST_F(DnsTestRun, SystemServersThatFail) {
    const struct {
        const char* name;
        QByteArray resolvConf;  // empty: no file
        QString error;
        // Zero requires that no query arrived; -1 leaves the number unchecked, since the fast
        // server is one of the services and may be asked.
        int queries;  // that reached the fast server
    } cases[] = {
        {"NoFile", {}, QStringLiteral("Cannot determine the system DNS servers"), 0},
        {"NeverAnswers", "nameserver 127.0.0.5\n",
         QStringLiteral("DNS resolution is not working, check your DNS configuration"), -1},
    };
    for (const auto& c : cases) {
        // Removes what the previous case wrote, so that a case without content really runs without
        // a file.
        QFile::remove(config.resolvConf);
        if (!c.resolvConf.isEmpty()) {
            writeResolvConf(c.resolvConf);
        }
        // The servers live as long as the fixture and their records grow from case to case, so
        // only the difference belongs to this run.
        const auto before = fast.received().size();
        DnsTest test(QStringLiteral("game.test"), 700, nullptr, config);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
        test.start();
        // A run may finish inside start(); wait() looks only for a further signal and would then
        // time out, hence the count is checked first.
        ASSERT_TRUE(finished.count() == 1 || finished.wait(2000)) << c.name;
        // The fast service answers in the second case too, but working services do not save the
        // run: without a working system server there is an error and no result.
        EXPECT_EQ(finished.at(0).at(0).value<DiagnosticTest::Result*>(), nullptr) << c.name;
        ASSERT_EQ(errors.count(), 1) << c.name;
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error) << c.name;
        if (c.queries == 0) {
            EXPECT_EQ(fast.received().size(), before) << c.name;
        }
    }
}

// The scan names the host its resolvers must know: a system resolver that answers only that name (and
// refuses the probe's default name) passes the scan, and is found not working for any other name.
TEST_F(DnsTestRun, AsksTheNameItIsGiven) {
    const QString scanName = DiagnosticsConfig{}.scanQueryName;
    // If the two names were equal, both rounds would ask the same question and the refusal would
    // never be tested.
    ASSERT_NE(scanName, DnsPinger::defaultQueryName());
    writeResolvConf("nameserver 127.0.0.1\n");
    // From here on the fast server, now also the system's, gives its answer for this name only.
    fast.setOnlyName(scanName);
    for (const QString& name : {scanName, DnsPinger::defaultQueryName()}) {
        SCOPED_TRACE(name.toStdString());
        const auto before = fast.received().size();
        DnsTest test(name, 700, nullptr, config);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
        test.start();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(2000));
        // Ensures that the last recorded query below comes from this run and not from the round
        // before.
        ASSERT_GT(fast.received().size(), before);
        EXPECT_EQ(testing_support::DnsTestServer::queryName(fast.received().back()), name);
        auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
        if (name == scanName) {
            EXPECT_EQ(errors.count(), 0);
            ASSERT_NE(result, nullptr);
            const QJsonObject json = result->toJson();
            const QJsonObject system =
                json.value("servers").toArray().at(json.value("systemDnsIndex").toInt()).toObject();
            EXPECT_EQ(system.value("description").toString(), QStringLiteral("Fast"));
            EXPECT_GT(system.value("queriesSuccess").toInt(), 0);
        } else {
            EXPECT_EQ(result, nullptr);
            EXPECT_EQ(errors.count(), 1);
        }
    }
}

}  // namespace
