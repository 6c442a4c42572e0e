#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "controllers/traffic_shaper_controller.h"
#include "core/settings/disk_storage.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "tests/shaper/test_shaper_host.h"
#include "tests/support/temp_settings.h"

namespace {

// A speed test that the test plays: it starts nothing and ends with the result it is given.
class ScriptedSpeedtest : public Speedtest {
public:
    explicit ScriptedSpeedtest(QObject* parent) : Speedtest(true, true, false, parent) {}
    Result* result() override { return outcome.get(); }
    void finish(float download, float upload) {
        outcome = std::make_unique<Result>();
        outcome->downloadSpeed = download;
        outcome->uploadSpeed = upload;
        stop();
    }

    std::unique_ptr<Result> outcome;

protected:
    void onStart() override {}
    void onStop() override {}
};

}  // namespace

class TrafficShaperControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::TempSettings> settings;
    std::shared_ptr<TrafficShaper> shaper;
    QPointer<ScriptedSpeedtest> test;
    QTcpServer probeTarget;

    std::unique_ptr<TrafficShaperController> make() {
        TrafficShaperControllerConfig config;
        config.speedtestFactory = [this](QObject* parent) { return test = new ScriptedSpeedtest(parent); };
        config.probeHost = QStringLiteral("127.0.0.1");
        config.probePort = probeTarget.serverPort();
        return std::make_unique<TrafficShaperController>(&settings->storage(), config);
    }

private slots:
    void init() {
        settings = std::make_unique<testing_support::TempSettings>();
        QVERIFY(settings->storage().traffic_shaper.limits_tstamp.write(1));
        shaper = std::make_shared<TrafficShaper>();
        ShaperAccess::instance().set_shaper(shaper);
        QVERIFY(probeTarget.isListening() || probeTarget.listen(QHostAddress::LocalHost));
    }
    void cleanup() {
        ShaperAccess::instance().set_shaper(nullptr);
        shaper.reset();
        settings.reset();
    }

    void bandwidthBecomesLimitsInSinglePrecision() {
        const std::pair<std::uint64_t, std::uint64_t> cases[] = {
            {1176, 1176}, {1177, 1000}, {2000, 1700}, {95500, 81175}, {123456, 104937}, {800, 800}};
        for (const auto& [bandwidth, limit] : cases) {
            QCOMPARE(TrafficShaperController::bandwidthToLimits(bandwidth, 0).first, limit);
        }
    }

    void limitsFromABandwidthOrByHand() {
        auto controller = make();
        const auto before = static_cast<qulonglong>(QDateTime::currentSecsSinceEpoch());
        QVERIFY(controller->setLimitsFromBandwidth(2000, 1177));
        QCOMPARE(shaper->download_limit(), 1700u);
        QCOMPARE(shaper->upload_limit(), 1000u);
        QCOMPARE(controller->downloadBandwidth(), 2000ull);
        QCOMPARE(settings->storage().traffic_shaper.ul_bandwidth.read().toULongLong(), 1177ull);
        QVERIFY(controller->limitsSetTimestamp() >= before);
        QVERIFY(!controller->limitsFromSpeedtest());
        QVERIFY(controller->setLimitsManually(5000, 0));
        QCOMPARE(controller->downloadLimit(), 5000ull);
        QCOMPARE(controller->uploadLimit(), 0ull);
        QCOMPARE(controller->downloadBandwidth(), 0ull);

        // Without a shaper the bandwidth is still stored.
        ShaperAccess::instance().set_shaper(nullptr);
        QVERIFY(!controller->setLimitsFromBandwidth(3000, 3000));
        QCOMPARE(settings->storage().traffic_shaper.dl_bandwidth.read().toULongLong(), 3000ull);
        QCOMPARE(controller->uploadBandwidth(), 3000ull);
    }

    void aFreshInstallationStartsSwitchedOff() {
        QVERIFY(settings->storage().traffic_shaper.limits_tstamp.write(0));
        QVERIFY(shaper->set_enabled(true));
        auto controller = make();
        QVERIFY(!shaper->is_enabled());
        QVERIFY(!controller->enabled());
        QSignalSpy enabled(controller.get(), &TrafficShaperController::enabledChanged);
        controller->setEnabled(true);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().first().toBool(), true);
        ShaperAccess::instance().set_shaper(nullptr);
        controller->setEnabled(false);
        QCOMPARE(enabled.count(), 1);  // no shaper: nothing emitted
    }

    void aSpeedTestsResultBecomesTheLimits() {
        auto controller = make();
        QSignalSpy running(controller.get(), &TrafficShaperController::speedtestRunningChanged);
        QSignalSpy finished(controller.get(), &TrafficShaperController::speedtestFinished);
        controller->startSpeedtest();
        QVERIFY(test);
        QCOMPARE(running.count(), 1);
        controller->startSpeedtest();  // one at a time
        QCOMPARE(running.count(), 1);
        Speedtest::Config config;
        config.ip = QStringLiteral("203.0.113.7");
        config.isp = QStringLiteral("Example ISP");
        emit test->configRetrieved(config);
        QCOMPARE(controller->speedtestIsp(), QString("Example ISP"));
        emit test->stateChanged(Speedtest::State::DownloadTest);
        emit test->currentMbpsChanged(42.5f);
        QCOMPARE(controller->speedtestDownloadSpeed(), 42.5f);
        QCOMPARE(controller->speedtestUploadSpeed(), 0.0f);
        QVERIFY(QTest::qWaitFor([&] { return !controller->speedtestInterface().isEmpty(); }));

        // The end: speeds, then finished, then not running.
        QStringList order;
        connect(controller.get(), &TrafficShaperController::speedtestUploadSpeedChanged,
                [&] { order << "speed"; });
        connect(controller.get(), &TrafficShaperController::speedtestFinished, [&] { order << "finished"; });
        connect(controller.get(), &TrafficShaperController::speedtestRunningChanged,
                [&] { order << "running"; });
        test->finish(95.5f, 12.34f);
        QCOMPARE(order, (QStringList{"speed", "finished", "running"}));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!controller->speedtestRunning());
        QVERIFY(controller->setLimitsFromSpeedtestResult());
        QCOMPARE(controller->downloadBandwidth(), 95500ull);
        QCOMPARE(controller->uploadBandwidth(), 12340ull);
        QCOMPARE(shaper->download_limit(), 81175u);
        QCOMPARE(shaper->upload_limit(), 10489u);
        QVERIFY(controller->limitsFromSpeedtest());

        // A test without an upload speed is no result to use.
        controller->startSpeedtest();
        test->finish(50, 0);
        QCOMPARE(finished.last().first().toBool(), false);
        QVERIFY(!controller->setLimitsFromSpeedtestResult());
        controller->stopSpeedtest();
        QCOMPARE(running.count(), 4);
    }

    void exceptionsAreListedOnceStoredAndNeverLimited() {
        auto controller = make();
        QSignalSpy changed(controller.get(), &TrafficShaperController::exceptionsChanged);
        const QVariantMap editor{
            {"name", "editor.exe"}, {"type", "Application"}, {"path", "C:\\Apps\\editor.exe"}};
        controller->addException(editor);
        controller->addException(editor);
        controller->addException(QVariantMap{{"name", "b"}, {"type", "Application"}, {"path", "C:\\b.exe"}});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(controller->exceptions().size(), 2);
        const QVariantMap row = controller->exceptions().first().toMap();
        QCOMPARE(row.keys(), (QStringList{"dummy", "name", "path", "type"}));
        QCOMPARE(
            settings->storage().traffic_shaper.exceptions.read().toString(),
            QString(R"([{"dummy":"","name":"editor.exe","path":"C:\\Apps\\editor.exe","type":"Application"},)"
                    R"({"dummy":"","name":"b","path":"C:\\b.exe","type":"Application"}])"));

        // The list survives a restart.
        auto later = make();
        QCOMPARE(later->exceptions().size(), 2);
        later->removeException(1);
        later->removeException(later->exceptions().first());
        QVERIFY(later->exceptions().isEmpty());
        later->removeException(0);  // nothing left: nothing happens
        QCOMPARE(settings->storage().traffic_shaper.exceptions.read().toString(), QString("[]"));
    }

    void theNewFeatureMarkerClearsOnce() {
        auto controller = make();
        QVERIFY(controller->newFeatureAvailable());
        QSignalSpy marker(controller.get(), &TrafficShaperController::newFeatureAvailableChanged);
        controller->resetNewFeatureAvailable();
        QVERIFY(!controller->newFeatureAvailable());
        controller->resetNewFeatureAvailable();
        QCOMPARE(marker.count(), 1);
    }

    void drWebStandsInTheWayOnlyOnTheSocketFilterKit() {
        auto host = std::make_shared<shaper_testing::TestShaperHost>();
        host->drweb = true;
        ShaperAccess::instance().set_shaper(std::make_shared<TrafficShaper>(host));
        auto controller = make();
        QVERIFY(controller->hasDrWebConflict());
        host->driver = DivertDriver::WinpkFilter;
        QSignalSpy conflict(controller.get(), &TrafficShaperController::hasDrWebConflictChanged);
        emit ShaperAccess::instance().divertDriverChanged();
        QCOMPARE(conflict.count(), 1);
        QCOMPARE(conflict.first().first().toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TrafficShaperControllerTest)
#include "traffic_shaper_controller_test.moc"
