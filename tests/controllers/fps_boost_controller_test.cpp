#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controllers/fps_boost_controller.h"
#include "performance/system_tweaks.h"
#include "platform/win/standin_state.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/support/temp_dirs.h"

// The performance boost's seams over the stand-in system state.
class FpsBoostControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    std::unique_ptr<controllers_testing::TestControllersHost> host_;

    QJsonArray restarts() const {
        return StandInState::instance()
            .value(QStringLiteral("restart"), QStringLiteral("exitWindowsEx"))
            .toArray();
    }

private slots:
    void init() {
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        host_ = std::make_unique<controllers_testing::TestControllersHost>();
    }
    void cleanup() {
        host_.reset();
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        dataDir_.reset();
    }

    void countersSwitch_data() {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("failWrite");
        QTest::addColumn<bool>("after");
        QTest::addColumn<int>("changes");
        QTest::newRow("turned off") << true << false << false << false << 1;
        QTest::newRow("turned on") << false << true << false << true << 1;
        QTest::newRow("unchanged") << true << true << false << true << 0;
        QTest::newRow("write refused") << true << false << true << true << 0;
    }
    void countersSwitch() {
        QFETCH(bool, before);
        QFETCH(bool, write);
        QFETCH(bool, failWrite);
        QFETCH(bool, after);
        QFETCH(int, changes);
        QVERIFY(setPerformanceCountersDisabled(before));
        FpsBoostController controller(nullptr);
        QCOMPARE(controller.disableWinPerfCounters(), before);
        QSignalSpy changed(&controller, &FpsBoostController::disableWinPerfCountersChanged);
        if (failWrite) {
            StandInState::instance().injectFailure(QStringLiteral("registry.create"), 5);
        }
        controller.setDisableWinPerfCounters(write);
        QCOMPARE(controller.disableWinPerfCounters(), after);
        QCOMPARE(isPerformanceCountersDisabled(), after);
        QCOMPARE(changed.count(), changes);
        QCOMPARE(host_->calls.filter(QStringLiteral("showError")).size(), failWrite ? 1 : 0);
    }

    void restartIsRecordedNeverPerformed() {
        FpsBoostController controller(nullptr);
        controller.restartComputer();
        QCOMPARE(restarts().size(), 1);
        QVERIFY(host_->calls.filter(QStringLiteral("showError")).isEmpty());
    }

    void refusedRestartIsShown() {
        FpsBoostController controller(nullptr);
        StandInState::instance().injectFailure(QStringLiteral("restart.exitWindowsEx"), 1314);
        controller.restartComputer();
        QVERIFY(restarts().isEmpty());
        QCOMPARE(host_->calls.filter(QStringLiteral("showError")).size(), 1);
    }
};

QTEST_MAIN(FpsBoostControllerTest)
#include "fps_boost_controller_test.moc"
