#include <QTest>
#include <iostream>
#include <sstream>

#include "app/memory_report.h"
#include "app/morvane_app.h"
#include "core/command_line.h"
#include "tests/app/app_test_support.h"

class MemoryReportTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("512 B") << 512ull << "0.500 KB";
        QTest::newRow("1536 B") << 1536ull << "1.50 KB";
        QTest::newRow("3 MiB") << 3ull * 1024 * 1024 << "3.00 MB";
        QTest::newRow("2 GiB") << 2ull * 1024 * 1024 * 1024 << "2.00 GB";
    }
    void sizes() {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(memorySizeText(bytes)), text);
    }

    void deltas_data() {
        QTest::addColumn<qulonglong>("previous");
        QTest::addColumn<qulonglong>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("unchanged") << 4096ull << 4096ull << "";
        QTest::newRow("shrink of 2 KiB") << 4096ull << 2048ull << " (-2.00 KB)";
        QTest::newRow("growth under 1 KiB") << 0ull << 512ull << " (+0.500 KB)";
        QTest::newRow("growth of 5 GiB stays in MB") << 0ull << 5ull * 1024 * 1024 * 1024 << " (+5120.00 MB)";
    }
    void deltas() {
        QFETCH(qulonglong, previous);
        QFETCH(qulonglong, current);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(memoryDeltaText(previous, current)), text);
    }

    void reportGoesToStderrAndTheLog() {
        std::vector<std::string> lines;
        startTestCase(lines);
        AppArguments args;
        MorvaneApp app(args.argc, args.argv, CommandLineInterface());
        ProcessMemoryCounters counters;
        counters.PageFaultCount = 10;
        counters.WorkingSetSize = 1536;
        bool available = true;
        app.setMemoryCounterSource([&](ProcessMemoryCounters& out) {
            out = counters;
            return available;
        });
        std::stringstream stderrText;
        std::streambuf* realStderr = std::cerr.rdbuf(stderrText.rdbuf());
        app.reportMemoryUsage();
        std::cerr.rdbuf(realStderr);
        QCOMPARE(stderrText.str(), lines.at(0) + "\n");
        QCOMPARE(lines.size(), std::size_t{1});
        const QString first = QString::fromStdString(lines[0]);
        QVERIFY(first.startsWith("Memory usage: 1.50 KB\n"));
        QVERIFY(first.contains("  PageFaultCount             : 10 (+10)\n"));
        QVERIFY(first.contains("  WorkingSetSize             : 1.50 KB (+1.50 KB)\n"));
        QVERIFY(first.contains("  PeakPagefileUsage          : 0.000 KB\n"));

        app.reportMemoryUsage();  // nothing changed: no deltas at all
        QVERIFY(!QString::fromStdString(lines[1]).contains("("));

        available = false;
        app.reportMemoryUsage();
        QCOMPARE(lines.back(), "Cannot get memory process informations");
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    void realCountersAreRead() {
        ProcessMemoryCounters counters;
        QVERIFY(getProcessMemoryInfo(counters));
        QVERIFY(counters.WorkingSetSize > 0);
        QVERIFY(counters.PeakWorkingSetSize >= counters.WorkingSetSize);
        QVERIFY(counters.PageFaultCount > 0);
        HostRoots missing;
        missing.proc = "/nonexistent";
        QVERIFY(!getProcessMemoryInfo(counters, missing));
    }
};

QTEST_APPLESS_MAIN(MemoryReportTest)
#include "memory_report_test.moc"
