#include <QSignalSpy>
#include <QTest>

#include "app/morvane_app.h"
#include "core/command_line.h"

class MorvaneAppTest : public QObject {
    Q_OBJECT
private slots:
    void statusWalkAnnouncesEachChangeOnce() {
        int argc = 1;
        char arg0[] = "test";
        char* argv[] = {arg0, nullptr};
        MorvaneApp app(argc, argv, CommandLineInterface());
        QCOMPARE(app.status(), AppStatus::started);
        QSignalSpy spy(&app, &MorvaneApp::statusChanged);

        app.setStatus(AppStatus::started);  // already there: nothing
        const QList<AppStatus> walk = {AppStatus::login,   AppStatus::loading_apps, AppStatus::waiting_remote_config,
                                       AppStatus::network_map, AppStatus::running,   AppStatus::running,
                                       AppStatus::do_logout,   AppStatus::logout,   AppStatus::started};
        for (AppStatus s : walk) {
            app.setStatus(s);
        }
        QCOMPARE(spy.count(), walk.size() - 1);  // the repeated "running" is silent
        QCOMPARE(spy.last().at(0).value<AppStatus>(), AppStatus::started);
        QCOMPARE(app.status(), AppStatus::started);
    }

    void statusNames_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "initialized";
        QTest::newRow("4") << 4 << "discover_network_interfaces";
        QTest::newRow("9") << 9 << "logout";
        QTest::newRow("out of range") << 42 << "unknown";
    }
    void statusNames() {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(QString(appStateName(static_cast<AppStatus>(value))), name);
    }
};

QTEST_APPLESS_MAIN(MorvaneAppTest)
#include "morvane_app_test.moc"
