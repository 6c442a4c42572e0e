/*
 * Checks how a JSON block of probe targets is read and laid over the configurations, and how speed
 * test addresses named by a service give way to others. A block passes through
 * readDiagnosticsTargets, which yields targets or an error text; applied() lays the targets over
 * default-made configurations, and summary() flattens those into one string that a row can compare
 * at once. The Internet host and the cloud region host belong to none of the three configurations
 * and are checked on the targets themselves. The last test works on settings shared by the whole
 * process, so it clears them before and after.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "diagnostics/diagnostic_server.h"
#include "diagnostics/diagnostics_targets.h"
#include "diagnostics/speedtest_settings.h"
#include "morvane_test_paths.h"

namespace {

// The three configurations a block is applied to, each from its built-in defaults.
struct Applied {
    DiagnosticsConfig scan;
    DiagnosticServerConfig monitor;
    SpeedtestSettings speedtest;
};

// The type of the second argument picks the overload. A target the block does not name leaves the
// built-in value standing, so empty targets give the same summary as a plain Applied.
Applied applied(const DiagnosticsTargets& targets) {
    Applied result;
    applyDiagnosticsTargets(targets, result.scan);
    applyDiagnosticsTargets(targets, result.monitor);
    applyDiagnosticsTargets(targets, result.speedtest);
    return result;
}

// Writes each resolver as name@first/second@location, with blanks between resolvers. An entry with
// one address and no location keeps its separators: Far with fd00::53 becomes Far@fd00::53/@.
QString resolvers(const QList<DnsServiceEntry>& entries) {
    QStringList parts;
    for (const DnsServiceEntry& entry : entries) {
        parts << entry.description + QLatin1Char('@') + entry.address.toString() + QLatin1Char('/') +
                     entry.address2.toString() + QLatin1Char('@') + entry.location;
    }
    return parts.join(QLatin1Char(' '));
}

// What a reader of the results looks at: every target a probe goes to.
QString summary(const Applied& a) {
    // The expected text in the full row follows this order, so a field added or moved here has to
    // be changed there too.
    return QStringList{
        a.scan.scanTargetHost,
        a.scan.scanQueryName,
        QString::number(a.scan.tcpPort),
        QString::number(a.scan.dnsPort),
        resolvers(a.scan.dnsServices),
        a.scan.routeProbeHost + QLatin1Char(':') + QString::number(a.scan.routeProbePort),
        a.monitor.gatewayProbeHost + QLatin1Char(':') + QString::number(a.monitor.gatewayProbePort),
        a.speedtest.configUrl,
        a.speedtest.primaryServersUrl,
        a.speedtest.secondaryServersUrl}
        .join(QLatin1String(" | "));
}

// Computed, not written out, so the rows that expect untouched targets follow any change of the
// built-in values.
const QString defaults = summary(Applied{});

// The hosts and ports differ from one another, so a value that lands in the wrong field shows in
// the summary. The second resolver leaves out its location and its second address, which the
// reader must accept.
const char* const fullBlock = R"({
    "internet_host": "10.79.0.1", "route_probe_host": "10.79.0.2", "route_probe_port": 8443,
    "scan_target_host": "10.79.0.3", "scan_query_name": "probe.world.test", "tcp_port": 9443,
    "dns_port": 5353,
    "dns_resolvers": [{"name": "Near", "addresses": ["10.79.1.1", "10.79.2.1"], "location": "Here"},
                      {"name": "Far", "addresses": ["fd00::53"]}],
    "cloud_region_host": "cloud-{region}.world.test",
    "speedtest_config_url": "https://10.79.0.4:18443/speedtest/config.xml",
    "speedtest_servers_url": "https://10.79.0.4:18443/speedtest/servers.xml",
    "speedtest_more_servers_url": "https://10.79.0.4:18443/speedtest/servers-more.xml"})";

struct Case {
    const char* name;
    const char* block;
    bool taken;
    const char* reason;    // a part of the rejection's text
    const char* internet;  // the Internet card's host the block names, "" for none
    const char* cloud;
    QString result;  // the summary of the applied targets
};

TEST(DiagnosticsTargets, EachBlockGivesItsConfiguration) {
    const QString full =
        "10.79.0.3 | probe.world.test | 9443 | 5353 | Near@10.79.1.1/10.79.2.1@Here Far@fd00::53/@ | "
        "10.79.0.2:8443 | 10.79.0.2:8443 | https://10.79.0.4:18443/speedtest/config.xml | "
        "https://10.79.0.4:18443/speedtest/servers.xml | https://10.79.0.4:18443/speedtest/servers-more.xml";
    QString partial = defaults;
    // The separators are part of the search, so only a field that is exactly 53 is replaced. This
    // relies on the built-in DNS port being 53: with another one nothing would be replaced and the
    // partial row would fail.
    partial.replace(QStringLiteral("| 53 |"), QStringLiteral("| 5353 |"));
    // A block is taken whole or not at all. In "port out of range" the host is good, but 70000 is
    // above 65535, so the reading must give no targets, not a set with just the port left out. A
    // key the reader does not know is no reason to refuse: the partial row carries one and is
    // taken.
    const Case cases[] = {
        {"full", fullBlock, true, "", "10.79.0.1", "cloud-{region}.world.test", full},
        {"partial", R"({"internet_host": "10.79.0.1", "dns_port": 5353, "unknown": [1]})", true, "",
         "10.79.0.1", "", partial},
        {"empty", "{}", true, "", "", "", defaults},
        {"not json", "{\"internet_host\": ", false, "not a JSON object", "", "", defaults},
        {"a list", "[]", false, "not a JSON object", "", "", defaults},
        {"port out of range", R"({"internet_host": "10.79.0.1", "tcp_port": 70000})", false, "\"tcp_port\"",
         "", "", defaults},
        {"port as text", R"({"dns_port": "53"})", false, "\"dns_port\"", "", "", defaults},
        {"host with a path", R"({"scan_target_host": "10.79.0.3/x"})", false, "\"scan_target_host\"", "", "",
         defaults},
        {"host with a blank", R"({"internet_host": "a b"})", false, "\"internet_host\"", "", "", defaults},
        {"resolver address", R"({"dns_resolvers": [{"name": "Near", "addresses": ["10.79.1"]}]})", false,
         "\"dns_resolvers\"", "", "", defaults},
        {"resolver without name", R"({"dns_resolvers": [{"addresses": ["10.79.1.1"]}]})", false,
         "\"dns_resolvers\"", "", "", defaults},
        {"three addresses",
         R"({"dns_resolvers": [{"name": "N", "addresses": ["1.0.0.1", "1.0.0.2", "1.0.0.3"]}]})", false,
         "\"dns_resolvers\"", "", "", defaults},
        {"no resolvers", R"({"dns_resolvers": []})", false, "\"dns_resolvers\"", "", "", defaults},
        {"cloud host with a blank", R"({"cloud_region_host": "{region} x"})", false, "\"cloud_region_host\"",
         "", "", defaults},
        {"speed test not on the web", R"({"speedtest_config_url": "file:///etc/passwd"})", false,
         "\"speedtest_config_url\"", "", "", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiagnosticsTargetsReading reading = readDiagnosticsTargets(QString::fromUtf8(c.block));
        // A wrong verdict ends the whole test here, so the rows after it do not run.
        ASSERT_EQ(reading.targets.has_value(), c.taken) << reading.error.toStdString();
        EXPECT_NE(reading.error.indexOf(QString::fromUtf8(c.reason)), -1) << reading.error.toStdString();
        // A refused block stands for empty targets from here on, which lets the same checks serve
        // both kinds of row.
        const DiagnosticsTargets targets = reading.targets.value_or(DiagnosticsTargets{});
        EXPECT_EQ(summary(applied(targets)), c.result);
        EXPECT_EQ(targets.internetHost.value_or(QString()), QString::fromUtf8(c.internet));
        EXPECT_EQ(targets.cloudRegionHost.value_or(QString()), QString::fromUtf8(c.cloud));
    }
}

// The local service's own block reads whole and keeps every probe on loopback.
TEST(DiagnosticsTargets, TheLocalServiceBlockStaysOnLoopback) {
    // The macro has to expand to a string literal, since it is joined to the path by literal
    // concatenation.
    QFile file(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR "/webapi/remote_config.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString block;
    // The file keeps its entries as key and value pairs in the data array, and this entry's value
    // is itself JSON written as text, hence the second parse by readDiagnosticsTargets below.
    // Should the key occur twice, the last one counts.
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).object().value("data").toArray()) {
        if (entry.toObject().value("key").toString() == QLatin1String("win_diagnostics_targets")) {
            block = entry.toObject().value("value").toString();
        }
    }
    // The placeholder must be filled in before the reading, because a speed test address that is
    // not a web address makes the reader refuse the block.
    block.replace(QStringLiteral("{service}"), QStringLiteral("https://127.0.0.1:18443"));
    const DiagnosticsTargetsReading reading = readDiagnosticsTargets(block);
    ASSERT_TRUE(reading.targets) << reading.error.toStdString();
    const DiagnosticsTargets& targets = *reading.targets;
    const Applied result = applied(targets);
    // An unset host becomes an empty string, which is not loopback, so the block has to name the
    // Internet host and the cloud region host. A name such as localhost would fail as well:
    // QHostAddress takes literal addresses only.
    QStringList hosts{targets.internetHost.value_or(QString()), targets.cloudRegionHost.value_or(QString()),
                      result.scan.scanTargetHost, result.scan.routeProbeHost};
    for (const DnsServiceEntry& entry : result.scan.dnsServices) {
        // Both addresses are checked, so each resolver in this block needs a second one.
        hosts << entry.address.toString() << entry.address2.toString();
    }
    for (const QString& host : hosts) {
        EXPECT_TRUE(QHostAddress(host).isLoopback()) << host.toStdString();
    }
    // The loop above looks only at the entries there are, so their number needs a check of its
    // own.
    EXPECT_GE(result.scan.dnsServices.size(), 3);
    for (const QString& url : {result.speedtest.configUrl, result.speedtest.primaryServersUrl,
                               result.speedtest.secondaryServersUrl}) {
        EXPECT_TRUE(url.startsWith(QLatin1String("https://127.0.0.1:18443/"))) << url.toStdString();
    }
}

}  // namespace

// The speed test's addresses a service names replace the built-in ones and an earlier service's,
// never addresses given on purpose, even those equal to what a former service named: a second
// program in one process starts from what it was given, not from the first one's service.
TEST(SpeedtestServiceSettings, GiveWayOnlyToAddressesGivenOnPurpose) {
    SpeedtestSettings first;
    first.configUrl = QStringLiteral("https://127.0.0.9:1/speedtest/config.xml");
    SpeedtestSettings second;
    second.configUrl = QStringLiteral("https://127.0.0.10:1/speedtest/config.xml");

    // Empty settings withdraw whatever was given on purpose and leave the field to a service.
    setSpeedtestSettings({});
    EXPECT_TRUE(setServiceSpeedtestSettings(first));
    EXPECT_TRUE(setServiceSpeedtestSettings(second));
    EXPECT_EQ(speedtestSettings().configUrl, second.configUrl);

    // The address in force is already this one, so the call changes only its standing, from named
    // by a service to given on purpose. The refusal that follows shows that the two are not told
    // apart by comparing addresses.
    setSpeedtestSettings(second);
    EXPECT_FALSE(setServiceSpeedtestSettings(first));
    EXPECT_EQ(speedtestSettings().configUrl, second.configUrl);
    // Empty settings from a service are refused too, so a service cannot clear what was given on
    // purpose.
    EXPECT_FALSE(setServiceSpeedtestSettings({}));
    EXPECT_EQ(speedtestSettings().configUrl, second.configUrl);

    // Clearing lifts the hold, and a service is heard again.
    setSpeedtestSettings({});
    EXPECT_TRUE(setServiceSpeedtestSettings(first));
    EXPECT_EQ(speedtestSettings().configUrl, first.configUrl);
    // Leaves nothing behind for a later test in the same process.
    setSpeedtestSettings({});
}
