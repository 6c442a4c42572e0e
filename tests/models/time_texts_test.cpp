#include <QtTest>

#include "models/time_texts.h"

class TimeTextsTest : public QObject {
    Q_OBJECT
private slots:
    void duration_data();
    void duration();
    void sessionTime_data();
    void sessionTime();
};

void TimeTextsTest::duration_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << 59LL << "00:00:59";
    QTest::newRow("hours") << 3725LL << "01:02:05";
    QTest::newRow("one day") << 90061LL << "1 days, 01:01:01";
    QTest::newRow("just under a day") << 86399LL << "23:59:59";
    QTest::newRow("clock stepped back") << -5LL << "00:00:00";
}

void TimeTextsTest::duration() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatDuration(seconds), text);
}

void TimeTextsTest::sessionTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "00:00";
    QTest::newRow("59") << 59LL << "00:59";
    QTest::newRow("61") << 61LL << "01:01";
    QTest::newRow("3599") << 3599LL << "59:59";
    QTest::newRow("an hour") << 3600LL << "01:00:00";
    QTest::newRow("last second of the day") << 86399LL << "23:59:59";
    QTest::newRow("a day") << 86400LL << "1 day+";
    QTest::newRow("more") << 200000LL << "1 day+";
}

void TimeTextsTest::sessionTime() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatSessionTime(seconds), text);
}

QTEST_GUILESS_MAIN(TimeTextsTest)
#include "time_texts_test.moc"
