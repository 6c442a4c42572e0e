// The speed test's pure parts: its documents, distances, ranking, plans, means and grades.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "diagnostics/speedtest.h"
#include "diagnostics/speedtest_math.h"

namespace {

// Wraps the elements in the XML declaration and root, so a case spells out just what it varies.
// The "not XML" case bypasses it.
QByteArray configDocument(const QByteArray& inner) {
    return "<?xml version=\"1.0\"?><settings>" + inner + "</settings>";
}

// The fields after valid are compared just for accepted documents; in a refused case they are
// placeholders.
struct ConfigCase {
    const char* name;
    QByteArray body;
    bool valid;
    double lat;
    int threads;
    QStringList ignored;
};

// Exactly one client element with an isp is required, while a bad optional value falls back
// instead of refusing the document: threads to 2 when absent, zero, negative, not a number or
// given by two upload elements, an unreadable latitude to 0.
TEST(SpeedtestDocuments, ConfigurationFields) {
    const QByteArray client = R"(<client ip="198.51.100.7" isp="Provider" lat="50.5" lon="8.25"/>)";
    // Ids are split at the comma without trimming, so "1, 2" yields "1" and " 2". In the last case
    // the comment's filler alone is 524288 bytes, exactly 512 KiB, and the markup around it takes
    // the document over the limit.
    const ConfigCase cases[] = {
        {"complete",
         configDocument(client + R"(<server-config ignoreids="1,2"/><upload threads="8"/>)"),
         true,
         50.5,
         8,
         {"1", "2"}},
        {"blank kept in an id",
         configDocument(client + R"(<server-config ignoreids="1, 2"/>)"),
         true,
         50.5,
         2,
         {"1", " 2"}},
        {"threads 0", configDocument(client + R"(<upload threads="0"/>)"), true, 50.5, 2, {}},
        {"threads negative", configDocument(client + R"(<upload threads="-3"/>)"), true, 50.5, 2, {}},
        {"threads not a number", configDocument(client + R"(<upload threads="abc"/>)"), true, 50.5, 2, {}},
        {"two upload elements",
         configDocument(client + R"(<upload threads="8"/><upload threads="8"/>)"),
         true,
         50.5,
         2,
         {}},
        {"latitude not a number", configDocument(R"(<client ip="1" isp="P" lat="north"/>)"), true, 0, 2, {}},
        {"no client", configDocument(R"(<upload threads="8"/>)"), false, 0, 2, {}},
        {"two clients", configDocument(client + client), false, 0, 2, {}},
        {"no isp", configDocument(R"(<client ip="198.51.100.7"/>)"), false, 0, 2, {}},
        {"not XML", "client ip=1 isp=2", false, 0, 2, {}},
        {"over 512 KiB", configDocument(client + "<!--" + QByteArray(524288, 'x') + "-->"), false, 0, 2, {}},
    };
    // One object reads all the documents in turn, so the 8 threads of the first case must not
    // carry over into the later ones that expect 2.
    Speedtest test(false, false, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = test.parseConfig(c.body);
        ASSERT_EQ(config.has_value(), c.valid);
        // A refused document leaves the optional empty, and the checks below dereference it.
        if (!config) {
            continue;
        }
        EXPECT_DOUBLE_EQ(config->lat, c.lat);
        EXPECT_EQ(config->threads, c.threads);
        // Compared as sets, so the order of the ids does not matter.
        EXPECT_EQ(config->ignoreIds, QSet<QString>(c.ignored.begin(), c.ignored.end()));
    }
}

TEST(SpeedtestDocuments, ServersKeptAndDropped) {
    // Server 8 sits inside a group element, so servers must be found below nested elements too,
    // not just directly under servers.
    const QByteArray list = R"(<settings><servers>
        <server id="1" name="One" url="https://a/u" host="a:8080" country="C" lat="0" lon="1"/>
        <server id="2" name="Two" url="https://b/u" lat="1" lon="0"/>
        <server id="3" url="https://c/u" host="c"/>
        <server id="4" name="Four" host="d"/>
        <server name="Five" url="https://e/u" host="e"/>
        <server id="6" name="Six" url="https://f/u" host="retired.f:80"/>
        <server id="7" name="Seven" url="https://g/u" host="g"/>
        <group><server id="8" name="Eight" url="https://h/u" host="h"/></group>
    </servers></settings>)";
    Speedtest test(false, false, false);
    // The coordinates keep their defaults. The distances expected below are those from latitude 0,
    // longitude 0, one degree away along either axis.
    Speedtest::Config config;
    config.ignoreIds = {QStringLiteral("7")};
    const auto servers = test.parseServers(list, config);
    QStringList ids;
    for (const auto& server : servers) {
        ids << server.id;
    }
    // No name, no url, no id, the excluded prefix and the ignored id drop a server; no host does not.
    EXPECT_EQ(ids, (QStringList{"1", "2", "8"}));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(servers.size(), 3);
    EXPECT_EQ(servers[0].host, "a:8080");
    EXPECT_EQ(servers[0].country, "C");
    EXPECT_DOUBLE_EQ(servers[0].distance, 111.3195);
    EXPECT_DOUBLE_EQ(servers[1].distance, 111.3195);
    // A document cut off in the middle gives an empty list, not an error.
    EXPECT_TRUE(test.parseServers("<servers><server", config).isEmpty());
}

// EXPECT_DOUBLE_EQ allows just a few units in the last place, so results must come rounded to four
// decimals: one degree on a radius of 6378.137 km is 111.31949 km, expected as 111.3195.
TEST(SpeedtestMath, Distances) {
    struct Case {
        double lat1, lon1, lat2, lon2, km;
    } const cases[] = {
        {0, 0, 0, 1, 111.3195},
        {0, 0, 1, 0, 111.3195},
        {10, 20, 10, 20, 0},
        {0, 0, 0, 180, 20037.5083},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(distanceKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km) << c.lat2 << ',' << c.lon2;
    }
}

// Lower latency wins and distance breaks ties: D leads with 35 although it is farthest, then C
// (300 km) precedes B (900 km). Latency 0 counts as no measurement and goes last, again nearest
// first, so E precedes A.
TEST(SpeedtestMath, RankingOrder) {
    auto server = [](const char* id, int latency, double distance) {
        Speedtest::Server s;
        s.id = QString::fromLatin1(id);
        s.latency = latency;
        s.distance = distance;
        return s;
    };
    QList<Speedtest::Server> servers{server("A", 0, 5), server("B", 40, 900), server("C", 40, 300),
                                     server("D", 35, 2000), server("E", 0, 1)};
    Speedtest::rankServers(servers);
    QStringList order;
    for (const auto& s : servers) {
        order << s.id;
    }
    EXPECT_EQ(order, (QStringList{"D", "C", "B", "E", "A"}));
}

// A speed of zero or close to it still gets a usable size, 350.
TEST(SpeedtestMath, DownloadSizeForThePreTestSpeed) {
    struct Case {
        float mbps;
        int streams, size;
    } const cases[] = {{0.5f, 1, 500}, {10, 4, 1500}, {50, 4, 3500},
                       {100, 4, 4000}, {0, 4, 350},   {0.01f, 4, 350}};
    for (const auto& c : cases) {
        EXPECT_EQ(Speedtest::chooseDownloadSize(c.mbps, c.streams, 12), c.size) << c.mbps << " Mbps";
    }
    // The bytes grow with the square of the size: (4000 / 350) squared is about 130.6, and 130.6
    // times 245388 is about 32.05 million.
    EXPECT_FLOAT_EQ(Speedtest::expectedFileBytes(350), 245388);
    EXPECT_NEAR(Speedtest::expectedFileBytes(4000), 32.05e6, 0.01e6);
}

// Traced on one to ten: fraction 0.1 would cut one low value, but the cut is raised to two, and
// dropping the five highest leaves 3, 4, 5 with mean 4. Fraction 0.8 cuts eight and leaves 9 and
// 10. Skipping five leaves 6 to 10, too few to trim, so their plain mean is 8. Fraction 1 leaves
// nothing and gives 0.
TEST(SpeedtestMath, TrimmedMeans) {
    const QList<float> oneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* name;
        QList<float> values;
        float fraction;
        int dropHighest, skipFirst;
        float mean;
    } const cases[] = {
        {"fewer than 8: plain mean", {1, 2, 3, 4, 5, 6, 9}, 0.1f, 5, 0, 30.0f / 7},
        {"low raised to 2, 5 highest dropped", oneToTen, 0.1f, 5, 0, 4},
        {"highest fifth", oneToTen, 0.8f, 0, 0, 9.5f},
        {"first ones skipped", oneToTen, 0.1f, 0, 5, 8},
        {"skipping all keeps all", {4, 8}, 0.1f, 5, 10, 6},
        {"empty", {}, 0.1f, 5, 0, 0},
        {"fraction 1", oneToTen, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(trimmedMean(c.values, c.fraction, c.dropHighest, c.skipFirst), c.mean) << c.name;
    }
    // The values must be sorted before the cut: the two highest, 30 and 40, average 35, while the
    // last two as listed, 22 and 40, would give 31.
    EXPECT_EQ(static_cast<int>(trimmedMean(QList<int>{20, 21, 22, 20, 25, 30, 20, 21, 22, 40}, 0.8f, 0, 0)),
              35);
}

// The graded rows follow the rise of the download latency over the idle one: 4 ms is A+, 5 is A,
// 50 is B, 199 is C, 399 is D and 400 is F. The grade stays empty when a latency is 0 or a loaded
// one is down to half the idle one: 20 against 40 gets none, 21 still does.
TEST(SpeedtestMath, BufferbloatGrades) {
    struct Case {
        int noload, download, upload;
        const char* grade;
    } const cases[] = {
        {20, 24, 23, "A+"}, {40, 45, 21, "A"}, {20, 70, 45, "B"}, {20, 219, 30, "C"}, {20, 419, 30, "D"},
        {20, 420, 30, "F"}, {40, 45, 20, ""},  {40, 20, 45, ""},  {0, 45, 45, ""},    {20, 0, 30, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Speedtest::gradeFor(c.noload, c.download, c.upload), QString::fromLatin1(c.grade))
            << c.noload << '/' << c.download << '/' << c.upload;
    }
}

TEST(SpeedtestResult, JsonFields) {
    Speedtest::Result result;
    result.config.ip = "198.51.100.7";
    result.config.isp = "Provider";
    result.server.name = "One";
    result.server.country = "C";
    result.server.distance = 12.5;
    // Held in bytes but reported in units of 1048576, hence the 3 expected below.
    result.downloadVolume = 3 * 1048576.0f;
    result.uploadSamples = {1.5f, 2};
    QJsonObject json = result.toJson();
    EXPECT_EQ(json["isp"].toString(), "Provider");
    EXPECT_EQ(json["ip"].toString(), "198.51.100.7");
    EXPECT_EQ(json["serverName"].toString(), "One");
    EXPECT_DOUBLE_EQ(json["serverDistance"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(json["downloadVolume"].toDouble(), 3);
    EXPECT_EQ(json["uploadSamples"].toArray().size(), 2);
    // The bufferbloat object is left out entirely until hasBufferbloat is set, so its absence has
    // to be checked before the flag changes.
    EXPECT_FALSE(json.contains("bufferbloat"));
    result.hasBufferbloat = true;
    result.grade = "A";
    result.noloadRtt = 20;
    json = result.toJson();
    EXPECT_EQ(json["bufferbloat"].toObject()["grade"].toString(), "A");
    EXPECT_EQ(json["bufferbloat"].toObject()["noloadRtt"].toInt(), 20);
}

}  // namespace
