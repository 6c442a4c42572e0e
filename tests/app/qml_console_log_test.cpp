#include <QSignalSpy>
#include <QTest>

#include "app/morvane_app.h"
#include "app/qml_console_log.h"

class QmlConsoleLogTest : public QObject {
    Q_OBJECT
private slots:
    void formatsAndFilters_data() {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        const QStringList banners{"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"};
        QTest::newRow("error") << QStringList{} << 0 << "text"
                               << "<font color='red'>[Error] text</font>";
        QTest::newRow("warning") << QStringList{} << 1 << "w"
                                 << "<font color='orange'>[Warning] w</font>";
        QTest::newRow("info") << QStringList{} << 3 << "text"
                              << "<font color=''>[Info ] text</font>";
        QTest::newRow("odd level") << QStringList{} << 7 << "x"
                                   << "<font color=''>[???] x</font>";
        QTest::newRow("escaped") << QStringList{} << 4 << "<b>x & \"y\"</b>"
                                 << "<font color=''>[Debug] &lt;b&gt;x &amp; &quot;y&quot;&lt;/b&gt;</font>";
        QTest::newRow("escaped after filter")
            << banners << 0 << "[ImagesCache] <img src=x>"
            << "<font color='red'>[Error] [ImagesCache] &lt;img src=x&gt;</font>";
        QTest::newRow("filter hit") << banners << 3 << "[RemoteConfig] ok"
                                    << "<font color=''>[Info ] [RemoteConfig] ok</font>";
        QTest::newRow("filter anywhere") << banners << 3 << "x BannerCarousel y"
                                         << "<font color=''>[Info ] x BannerCarousel y</font>";
        QTest::newRow("case matters") << banners << 3 << "remoteconfig"
                                      << "";
        QTest::newRow("empty filter passes") << QStringList{""} << 2 << "m"
                                             << "<font color=''>[Notice] m</font>";
    }
    void formatsAndFilters() {
        QFETCH(QStringList, filters);
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(QString, line);
        QmlConsoleLog log;
        for (const auto& f : filters) {
            log.addFilter(f.toStdString());
        }
        QCOMPARE(QString::fromStdString(log.formatLine(level, message.toStdString())), line);
    }

    void filtersAreFixedOnceStarted() {
        QmlConsoleLog log;
        log.addFilter("a");
        log.write(3, "a line");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, log.addFilter("b"));
    }

    void linesReachTheApplicationObject() {
        int argc = 1;
        char arg0[] = "test";
        char* argv[] = {arg0, nullptr};
        QmlConsoleLog log;
        log.write(0, "before the app");  // no application object: dropped without harm
        {
            MorvaneApp app(argc, argv, CommandLineInterface());
            appInstance.store(&app);
            QSignalSpy spy(&app, &MorvaneApp::newLogLine);
            log.write(0, "boom");
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), "<font color='red'>[Error] boom</font>");
            appInstance.store(nullptr);
            log.write(0, "after");
            QCOMPARE(spy.count(), 1);
        }
    }
};

QTEST_APPLESS_MAIN(QmlConsoleLogTest)
#include "qml_console_log_test.moc"
