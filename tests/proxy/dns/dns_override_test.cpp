#include "proxy/dns/dns_override.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include "tests/proxy/log_capture.h"

namespace {

constexpr int Error = 0;
constexpr int Info = 3;
constexpr int Debug = 4;

// The remote configuration and the DNS optimiser as the test sets them.
class FakeSource : public DnsOverrideSource {
public:
    bool remoteConfig = true;
    std::optional<QString> server;
    bool optimizerInUse = false;
    std::function<void()> changed;

    bool has_remote_config() override { return remoteConfig; }
    std::optional<QString> dns_override_for_country() override { return server; }
    bool dns_optimizer_in_use() override { return optimizerInUse; }
    QMetaObject::Connection on_dns_optimizer_in_use_changed(QObject*,
                                                            std::function<void()> handler) override {
        changed = std::move(handler);
        return {};
    }
    // What the application object does when a DNS optimiser reports a change.
    void setOptimizerInUse(bool inUse) {
        optimizerInUse = inUse;
        changed();
    }
};

}  // namespace

class DnsOverrideTest : public QObject {
    Q_OBJECT
private slots:
    void loadsTheServerOnce_data();
    void loadsTheServerOnce();
    void stepsAsideWhileTheOptimizerIsInUse();
    void updateWithoutChangeEmitsNothingButLogs();
};

void DnsOverrideTest::loadsTheServerOnce_data() {
    QTest::addColumn<bool>("remoteConfig");
    QTest::addColumn<QString>("server");   // null: the country is not listed
    QTest::addColumn<quint32>("address");  // host order; 0 = no override
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");

    QTest::newRow("no remote config")
        << false << QString("1.2.3.4") << 0u << Error << "[DnsOverride] Remote config is null";
    QTest::newRow("country not listed")
        << true << QString() << 0u << Info << "[DnsOverride] Disabled by country";
    QTest::newRow("IPv4") << true << QString("1.2.3.4") << 0x01020304u << Info
                          << "[DnsOverride] Redirect to 1.2.3.4";
    QTest::newRow("IPv6") << true << QString("2001:db8::53") << 0u << Error
                          << "[DnsOverride] Invalid IPv4: 2001:db8::53";
    QTest::newRow("IPv4-mapped IPv6")
        << true << QString("::ffff:1.2.3.4") << 0u << Error << "[DnsOverride] Invalid IPv4: ::ffff:1.2.3.4";
    QTest::newRow("host name") << true << QString("dns.example") << 0u << Error
                               << "[DnsOverride] Invalid IPv4: dns.example";
    QTest::newRow("short dotted form")
        << true << QString("1.2.3") << 0u << Error << "[DnsOverride] Invalid IPv4: 1.2.3";
}

void DnsOverrideTest::loadsTheServerOnce() {
    QFETCH(bool, remoteConfig);
    QFETCH(QString, server);
    QFETCH(quint32, address);
    QFETCH(int, level);
    QFETCH(QString, line);

    testing_support::LogCapture log;
    FakeSource source;
    source.remoteConfig = remoteConfig;
    if (!server.isNull())
        source.server = server;
    DnsOverride override(source);

    QVERIFY2(log.has(level, line.toStdString()), qPrintable(line));
    QCOMPARE(override.enabled(), address != 0);
    QCOMPARE(override.serverAddress(), qToBigEndian(address));
    QCOMPARE(override.property("enabled").toBool(), address != 0);

    // A later change of the configuration does not reach this override.
    source.server = QString("5.6.7.8");
    source.setOptimizerInUse(false);
    QCOMPARE(override.serverAddress(), qToBigEndian(address));
}

void DnsOverrideTest::stepsAsideWhileTheOptimizerIsInUse() {
    testing_support::LogCapture log;
    FakeSource source;
    source.server = QString("9.9.9.9");
    source.optimizerInUse = true;
    DnsOverride override(source);
    QSignalSpy spy(&override, &DnsOverride::enabledChanged);

    QVERIFY(!override.enabled());
    QCOMPARE(override.serverAddress(), 0u);
    QVERIFY(log.has(Debug, "[DnsOverride] Disabled because DnsOptimizer is in use"));

    source.setOptimizerInUse(false);  // the user reset the adapters to the system default
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(override.serverAddress(), qToBigEndian(0x09090909u));

    source.setOptimizerInUse(true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(override.serverAddress(), 0u);
}

void DnsOverrideTest::updateWithoutChangeEmitsNothingButLogs() {
    testing_support::LogCapture log;
    FakeSource source;
    source.server = QString("9.9.9.9");
    DnsOverride override(source);
    QVERIFY(override.enabled());
    QSignalSpy spy(&override, &DnsOverride::enabledChanged);

    override.updateEnabled();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(log.count("[DnsOverride] Enabled"), 2);

    // Without a server nothing is asked of the optimiser and nothing is logged.
    FakeSource none;
    DnsOverride disabled(none);
    QSignalSpy disabledSpy(&disabled, &DnsOverride::enabledChanged);
    const auto linesBefore = log.lines().size();
    none.setOptimizerInUse(false);
    QCOMPARE(disabledSpy.count(), 0);
    QCOMPARE(log.lines().size(), linesBefore);
}

QTEST_GUILESS_MAIN(DnsOverrideTest)
#include "dns_override_test.moc"
