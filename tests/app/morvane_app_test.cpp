#include <QSignalSpy>
#include <QTest>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "core/command_line.h"
#include "tests/support/log_lines.h"

class MorvaneAppTest : public QObject {
    Q_OBJECT
    int argc_ = 1;
    char arg0_[5] = "test";
    char* argv_[2] = {arg0_, nullptr};
    std::unique_ptr<MorvaneApp> app_;

private slots:
    void init() { app_ = std::make_unique<MorvaneApp>(argc_, argv_, CommandLineInterface()); }
    void cleanup() {
        app_.reset();
        Log::resetForTesting();
    }

    void messagesGoThroughTheHubAndTheLog() {
        std::vector<std::string> lines;
        captureLogLines(lines);
        auto* hub = ErrorInterface::instance();
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QSignalSpy notifications(hub, &ErrorInterface::displayNotification);

        QVERIFY(app_->showError("Proxy error", "No packet redirection methods available") != nullptr);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Proxy error");
        QCOMPARE(dialogs.at(0).at(2).toString(), "error");
        hub->dismissed();
        QVERIFY(app_->showInfo("Title", "Body") != nullptr);
        QCOMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.at(1).at(2).toString(), "info");
        hub->dismissed();

        app_->showNotification("T", "M", 2);
        app_->showNotification("T", "M", 17);
        QCOMPARE(notifications.count(), 2);
        QCOMPARE(notifications.at(0).at(2).toString(), "warning");
        QCOMPARE(notifications.at(1).at(2).toString(), "");
        const std::vector<std::string> expected = {"Error: Proxy error - No packet redirection methods available",
                                                   "Info: Title - Body", "Notification [warning]: T - M",
                                                   "Notification []: T - M"};
        QCOMPARE(lines, expected);
    }

    void initOnlyOnce() {
        app_->init(nullptr);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app_->init(nullptr));
    }

    void statusWalkAnnouncesEachChangeOnce() {
        MorvaneApp& app = *app_;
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
