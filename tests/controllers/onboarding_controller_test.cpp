#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controllers/onboarding_controller.h"
#include "core/settings/disk_storage.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/support/temp_settings.h"

using controllers_testing::TestApplicationControllersHost;

class OnBoardingControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<TestApplicationControllersHost> host_;

    QString stored() { return settings_->storage().state.on_boarding.read().toString(); }
    QStringList events() const {
        QStringList names;
        for (const auto& [name, properties] : host_->events) {
            names << name;
        }
        return names;
    }

private slots:
    void init() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        host_ = std::make_unique<TestApplicationControllersHost>();
    }
    void cleanup() {
        host_.reset();
        settings_.reset();
    }

    void nothingStoredReadsTheDefaults() {
        OnBoardingController controller(&settings_->storage());
        QCOMPARE(controller.step(), 0);
        QVERIFY(controller.firstOnboardingCarouselUsage());
        QVERIFY(!controller.isOnboardingInProgress());
        QVERIFY(!controller.isOnboardingCompleted());
        QVERIFY(!controller.skipShowOnboardingCarousel());
        QVERIFY(!controller.diagnosticsOnboardingShown());
        QVERIFY(!controller.isGuidedTourFinalized());
    }

    void storedTextThatIsNoObjectReadsAsDefaults_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "{step: 3";
        QTest::newRow("an array") << "[1,2]";
        QTest::newRow("wrong types")
            << R"({"step":"4","onboardingCompleted":1,"firstOnboardingCarouselUsage":0})";
    }
    void storedTextThatIsNoObjectReadsAsDefaults() {
        QFETCH(QString, text);
        QVERIFY(settings_->storage().state.on_boarding.write(text));
        OnBoardingController controller(&settings_->storage());
        QCOMPARE(controller.step(), 0);
        QVERIFY(!controller.isOnboardingCompleted());
        QVERIFY(controller.firstOnboardingCarouselUsage());
        controller.setIsOnboardingInProgress(true);
        const QJsonObject written = QJsonDocument::fromJson(stored().toUtf8()).object();
        QCOMPARE(written.value(QStringLiteral("onboardingInProgress")).toBool(), true);
        if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'))) {
            return;  // a valid object keeps its other keys
        }
        QCOMPARE(stored(), QStringLiteral(R"({"onboardingInProgress":true})"));
    }

    void stateSurvivesARestart() {
        {
            OnBoardingController controller(&settings_->storage());
            controller.setStep(3);
            controller.setfirstOnboardingCarouselUsage(false);
            controller.setSkipShowOnboardingCarousel(true);
            controller.setDiagnosticsOnboardingShown(true);
        }
        OnBoardingController restarted(&settings_->storage());
        QCOMPARE(restarted.step(), 3);
        QVERIFY(!restarted.firstOnboardingCarouselUsage());
        QVERIFY(restarted.skipShowOnboardingCarousel());
        QVERIFY(!restarted.diagnosticsOnboardingShown());
    }

    void completionIsTrackedOncePerChange() {
        OnBoardingController controller(&settings_->storage());
        QSignalSpy completed(&controller, &OnBoardingController::isOnboardingCompletedChanged);
        controller.setIsOnboardingCompleted(true);
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(completed.count(), 2);
        QCOMPARE(events(), QStringList{"onboarding_completed"});
        controller.setIsOnboardingCompleted(false);
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(events(), (QStringList{"onboarding_completed", "onboarding_completed"}));
        // Without an analytics client the event is dropped, not kept for later.
        host_->analytics = false;
        controller.setIsOnboardingCompleted(false);
        controller.setIsOnboardingCompleted(true);
        host_->analytics = true;
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(events().size(), 2);
    }

    void finalizedTourStaysFinalizedUntilReset() {
        OnBoardingController controller(&settings_->storage());
        QSignalSpy finalized(&controller, &OnBoardingController::isGuidedTourFinalizedChanged);
        controller.setIsGuidedTourFinalized(true);
        const QString before = stored();
        controller.setIsGuidedTourFinalized(false);
        controller.resetIsGuidedTourFinalized();
        QVERIFY(controller.isGuidedTourFinalized());
        QCOMPARE(finalized.count(), 1);
        QCOMPARE(stored(), before);
        QCOMPARE(events(), QStringList{"guided_tour_finalized"});

        controller.setStep(5);
        controller.setSkipShowOnboardingCarousel(true);
        QSignalSpy step(&controller, &OnBoardingController::stepChanged);
        QSignalSpy carousel(&controller, &OnBoardingController::firstOnboardingCarouselUsageChanged);
        controller.reset();
        QVERIFY(!controller.isGuidedTourFinalized());
        QCOMPARE(step.count(), 1);
        QCOMPARE(step.at(0).at(0).toInt(), 0);
        QCOMPARE(carousel.at(0).at(0).toBool(), true);
        QVERIFY(controller.skipShowOnboardingCarousel());
        QVERIFY(stored().isEmpty());
        controller.setIsGuidedTourFinalized(true);
        QCOMPARE(events(), (QStringList{"guided_tour_finalized", "guided_tour_finalized"}));
    }

    void resetsGoToEachDefault() {
        OnBoardingController controller(&settings_->storage());
        QSignalSpy carousel(&controller, &OnBoardingController::firstOnboardingCarouselUsageChanged);
        controller.resetfirstOnboardingCarouselUsage();
        QCOMPARE(carousel.count(), 0);
        controller.setfirstOnboardingCarouselUsage(false);
        controller.resetfirstOnboardingCarouselUsage();
        QVERIFY(controller.firstOnboardingCarouselUsage());
        controller.setStep(2);
        controller.resetStep();
        QCOMPARE(controller.step(), 0);
        controller.setDiagnosticsOnboardingShown(true);
        controller.resetDiagnosticsOnboardingShown();
        QVERIFY(!controller.diagnosticsOnboardingShown());
    }
};

QTEST_GUILESS_MAIN(OnBoardingControllerTest)
#include "onboarding_controller_test.moc"
