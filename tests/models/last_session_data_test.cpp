#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/session_summary.h"
#include "models/last_session_data.h"
#include "tests/models/models_fixture.h"

using World = models_testing::TwoGamesWorld;

namespace {

SessionSummary summary(int appId) {
    SessionSummary made;
    made.app_id = appId;
    made.connection_id = QStringLiteral("conn-1");
    made.min_ping = 18;
    made.max_ping = 44;
    made.duration = 3725;
    made.average.add(20);
    made.average.add(25);
    made.jitter.add(1);
    made.jitter.add(2);
    return made;
}

QJsonObject stored(World& world) {
    return QJsonDocument::fromJson(world.settings->state.last_session_data.read().toString().toUtf8())
        .object();
}

}  // namespace

class LastSessionDataTest : public QObject {
    Q_OBJECT
private slots:
    void sessionFillsAndStores();
    void loadTakesNamesFromTheApplication();
    void loadRefusals_data();
    void loadRefusals();
    void unknownSessionKeepsTheEarlierRecord();
};

void LastSessionDataTest::sessionFillsAndStores() {
    World world;
    LastSessionData last;
    QSignalSpy available(&last, &LastSessionData::availableChanged);
    QSignalSpy changed(&last, &LastSessionData::changed);
    QSignalSpy avgPing(&last, &LastSessionData::avgPingChanged);

    last.setFromSession(summary(7));
    QVERIFY(last.available());
    QCOMPARE(available.size(), 1);
    QCOMPARE(last.appName(), QStringLiteral("Seven"));
    QCOMPARE(last.appIcon(), QStringLiteral("image://appicon/7"));
    QVERIFY(last.isGame());
    QCOMPARE(last.duration(), QStringLiteral("01:02:05"));
    QCOMPARE(last.avgPing(), 22);
    QCOMPARE(last.avgJitter(), 1);
    QCOMPARE(last.connectionId(), QStringLiteral("conn-1"));
    QCOMPARE(changed.size(), 1);

    const QJsonObject record = stored(world);
    QCOMPARE(record.value("appId").toInt(), 7);
    QCOMPARE(record.value("avgPing").toInt(), 22);
    QCOMPARE(record.value("duration").toString(), QStringLiteral("01:02:05"));
    QCOMPARE(record.keys().size(), 8);
    QVERIFY(!record.contains("appName") && !record.contains("appIcon") && !record.contains("isGame"));
    QVERIFY(!world.settings->state.last_session_data.read().toString().contains(QLatin1Char(' ')));

    // The same values again: only changed() and a new write.
    QVERIFY(world.settings->state.last_session_data.write(QString()));
    last.setFromSession(summary(7));
    QCOMPARE(avgPing.size(), 1);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(stored(world).value("appId").toInt(), 7);
}

void LastSessionDataTest::loadTakesNamesFromTheApplication() {
    World world;
    QVERIFY(world.settings->state.last_session_data.write(QStringLiteral(
        R"({"appId":8,"appName":"Stale","connectionId":"c9","duration":"05:00","minPing":12.5,)"
        R"("maxPing":40,"avgPing":30,"avgJitter":3,"pktLossPerc":2})")));
    LastSessionData last;
    QSignalSpy changed(&last, &LastSessionData::changed);
    last.load();
    QVERIFY(last.available());
    QCOMPARE(last.appName(), QStringLiteral("Eight"));
    QCOMPARE(last.duration(), QStringLiteral("05:00"));
    QCOMPARE(last.minPing(), 0);  // not a whole number
    QCOMPARE(last.maxPing(), 40);
    QCOMPARE(last.pktLossPerc(), 2);
    QCOMPARE(changed.size(), 1);

    // A new session has no loss figure of its own: the record's older one is not carried over.
    QSignalSpy loss(&last, &LastSessionData::pktLossPercChanged);
    last.setFromSession(summary(7));
    QCOMPARE(last.pktLossPerc(), 0);
    QCOMPARE(loss.size(), 1);
    QCOMPARE(stored(world).value("pktLossPerc").toInt(), 0);
}

void LastSessionDataTest::loadRefusals_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("registry");
    QTest::newRow("nothing stored") << "" << true;
    QTest::newRow("not JSON") << "{oops" << true;
    QTest::newRow("application gone") << R"({"appId":99})" << true;
    QTest::newRow("no registry") << R"({"appId":7})" << false;
}

void LastSessionDataTest::loadRefusals() {
    QFETCH(QString, record);
    QFETCH(bool, registry);
    World world;
    LastSessionData last;
    last.setFromSession(summary(8));
    QVERIFY(world.settings->state.last_session_data.write(record));
    if (!registry) {
        world.host.registry = nullptr;
    }
    QSignalSpy changed(&last, &LastSessionData::changed);
    last.load();
    QVERIFY(!last.available());
    QCOMPARE(last.appName(), QStringLiteral("Eight"));  // the fields stay as they were
    QCOMPARE(changed.size(), 0);
}

void LastSessionDataTest::unknownSessionKeepsTheEarlierRecord() {
    World world;
    LastSessionData last;
    last.setFromSession(summary(7));
    QSignalSpy changed(&last, &LastSessionData::changed);
    last.setFromSession(summary(99));
    QVERIFY(!last.available());
    QCOMPARE(last.appName(), QStringLiteral("Seven"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(stored(world).value("appId").toInt(), 7);
    last.load();
    QVERIFY(last.available());
}

QTEST_GUILESS_MAIN(LastSessionDataTest)
#include "last_session_data_test.moc"
