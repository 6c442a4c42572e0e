// The multi-internet controller: its picture of the published adapters ranked by metric, the
// priorities with their checks and the rollback of a half-applied set, and the renewal of the
// addresses with the discovery restart it defers. The metric parts run over a host with two
// uplinks in network namespaces (root).
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "controllers/multi_internet_controller.h"
#include "network/network_interfaces_model.h"
#include "platform/win/command_runner.h"
#include "platform/win/interface_metrics.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/log_lines.h"
#include "tests/support/network_interfaces.h"
#include "tests/support/temp_dirs.h"

namespace {

std::shared_ptr<NetworkInterface> adapter(int index, const QString& name, const QString& mac, bool inUse,
                                          bool online) {
    return testing_support::makeAdapter(index, name, inUse, online, false, mac);
}

}  // namespace

class MultiInternetControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    std::unique_ptr<controllers_testing::TestControllersHost> host_;
    std::vector<std::string> lines_;

    int logged(const std::string& part) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    static std::uint32_t metric(int family, int index) {
        std::uint32_t value = 0;
        return ipInterfaceMetric(family, static_cast<std::uint32_t>(index), value) == 0 ? value : 0;
    }
    static std::uint32_t persisted(int index) {
        std::vector<IpInterfaceRow> rows;
        (void)readIpv4InterfaceTable(rows);
        for (const auto& row : rows) {
            RegistryKey key;
            std::uint32_t value = 0;
            if (static_cast<int>(row.index) == index &&
                key.open(0,
                         L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" +
                             row.guid.toStdWString(),
                         false, 0) &&
                key.queryDword(L"InterfaceMetric", value)) {
                return value;
            }
        }
        return 0;
    }

private slots:
    void init() {
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        host_ = std::make_unique<controllers_testing::TestControllersHost>();
        captureLogLines(lines_);
    }
    void cleanup() {
        QThreadPool::globalInstance()->waitForDone();
        Log::resetForTesting();
        lines_.clear();
        host_.reset();
        setCommandRunner(nullptr);
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        dataDir_.reset();
    }

    void refusedPriorities_data() {
        QTest::addColumn<QVariantMap>("priorities");
        QTest::addColumn<QString>("line");
        QTest::newRow("zero before an unknown key")
            << QVariantMap{{"02:00:00:00:00:09", 0}} << "Invalid interface priority for 02:00:00:00:00:09: 0";
        QTest::newRow("negative") << QVariantMap{{"02:00:00:00:00:01", -1}, {"02:00:00:00:00:02", 1}}
                                  << "Invalid interface priority for 02:00:00:00:00:01: -1";
        QTest::newRow("text") << QVariantMap{{"02:00:00:00:00:01", "first"}, {"02:00:00:00:00:02", 1}}
                              << "Invalid interface priority for 02:00:00:00:00:01: first";
        QTest::newRow("extra address")
            << QVariantMap{{"02:00:00:00:00:01", 1}, {"02:00:00:00:00:02", 2}, {"02:00:00:00:00:03", 3}}
            << "Interface with mac address 02:00:00:00:00:03 not found";
        QTest::newRow("letter case counts") << QVariantMap{{"02:00:00:00:00:0A", 1}, {"02:00:00:00:00:01", 2}}
                                            << "Interface with mac address 02:00:00:00:00:0A not found";
        QTest::newRow("one missing") << QVariantMap{{"02:00:00:00:00:01", 1}}
                                     << "Not all the interfaces priorities have been specified";
    }
    void refusedPriorities() {
        QFETCH(QVariantMap, priorities);
        QFETCH(QString, line);
        host_->interfaces = {adapter(901, "First", "02:00:00:00:00:01", true, true),
                             adapter(902, "Second", "02:00:00:00:00:02", false, true)};
        MultiInternetController controller(nullptr);
        QSignalSpy picture(&controller, &MultiInternetController::networkInterfacesModelChanged);
        QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
        QVERIFY(!controller.setNetworkInterfacesPriorities(priorities));
        QCOMPARE(logged(line.toStdString()), 1);
        QCOMPARE(picture.count(), 0);
        QCOMPARE(renew.count(), 0);
        QVERIFY(StandInState::instance().section("interface_metrics").isEmpty());
    }

    void emptyPrioritiesAskForARenewalEveryTime() {
        MultiInternetController controller(nullptr);
        QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
        QVERIFY(controller.setNetworkInterfacesPriorities({}));
        QVERIFY(controller.setNetworkInterfacesPriorities({}));
        QCOMPARE(renew.count(), 2);
        QVERIFY(controller.ipAddressRenewNeeded());
    }

    void pictureRanksByMetricThenIndex() {
        // No interface table row for these indices: both rank with 25, the lower index first.
        host_->interfaces = {adapter(905, "Later", "02:00:00:00:00:05", true, true),
                             adapter(903, "Earlier", "02:00:00:00:00:03", true, false)};
        MultiInternetController controller(nullptr);
        QCOMPARE(controller.networkInterfacesModel().size(), 0);  // nothing before the first refresh
        std::vector<QString> order;
        connect(&controller, &MultiInternetController::numEnabledInterfacesChanged, this,
                [&] { order.push_back("enabled"); });
        connect(&controller, &MultiInternetController::numActiveInterfacesChanged, this,
                [&] { order.push_back("active"); });
        connect(&controller, &MultiInternetController::networkInterfacesModelChanged, this,
                [&] { order.push_back("picture"); });
        controller.enableNetworkInterface("02:00:00:00:00:05", true);
        QCOMPARE(host_->calls.last(), "setMultiInternetInterfaceEnabled(02:00:00:00:00:05, true)");
        QCOMPARE(order, (std::vector<QString>{"enabled", "active", "picture"}));
        const auto picture = controller.networkInterfacesModel();
        QCOMPARE(picture.at(0)["name"].toString(), "Earlier");
        QCOMPARE(picture.at(0)["metric"].toInt(), 25);
        QCOMPARE(picture.at(0)["priority"].toInt(), 1);
        QCOMPARE(picture.at(0)["active"].toBool(), false);
        QCOMPARE(picture.at(1)["priority"].toInt(), 2);
        QCOMPARE(controller.numEnabledInterfaces(), 2);
        QCOMPARE(controller.numActiveInterfaces(), 1);
        // The array is signalled on every refresh, the counts only when they change.
        controller.enableNetworkInterface("02:00:00:00:00:05", true);
        QCOMPARE(order.size(), std::size_t{4});
        QCOMPARE(order.back(), "picture");
    }

    void theSwitchGoesThroughTheApplication() {
        host_->interfaces = {adapter(901, "First", "02:00:00:00:00:01", true, true)};
        QStandardItemModel choices;
        host_->choicesModel = &choices;
        MultiInternetController controller(nullptr);
        QCOMPARE(controller.gamePageNetworkInterfacesModel(), &choices);
        QVERIFY(controller.getEnabledInterfaces().isEmpty());
        host_->multiInternet = true;
        QCOMPARE(controller.getEnabledInterfaces(), QStringList{"First"});
        controller.resetEnableMultiInternet();
        QCOMPARE(host_->calls.last(), "setMultiInternetEnabled(false)");
        host_->multiInternet = false;
        const auto calls = host_->calls.size();
        controller.resetEnableMultiInternet();
        QCOMPARE(host_->calls.size(), calls);
    }

    void prioritiesBecomeMetricsOrAreTakenBack() {
        std::string whyNot;
        const auto uplinks = testing_support::NetnsUplinks::create(&whyNot);
        if (!uplinks) {
            QSKIP(whyNot.c_str());
        }
        testing_support::EnteredNetns home(uplinks->home_path());
        const int u1 = QNetworkInterface::interfaceIndexFromName("u1");
        const int u2 = QNetworkInterface::interfaceIndexFromName("u2");
        host_->interfaces = {adapter(u1, "u1", "02:4D:00:00:01:02", true, true),
                             adapter(u2, "u2", "02:4D:00:00:02:02", true, true)};
        MultiInternetController controller(nullptr);
        QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
        QVERIFY(
            controller.setNetworkInterfacesPriorities({{"02:4D:00:00:01:02", 2}, {"02:4D:00:00:02:02", 1}}));
        QCOMPARE(metric(2, u1), 11u);
        QCOMPARE(metric(23, u1), 11u);
        QCOMPARE(metric(2, u2), 10u);
        QCOMPARE(persisted(u2), 10u);
        QCOMPARE(renew.count(), 1);
        QCOMPARE(controller.networkInterfacesModel().at(0)["name"].toString(), "u2");
        QCOMPARE(controller.networkInterfacesModel().at(0)["metric"].toInt(), 10);

        // The second adapter's metric fails: the first gets its metrics back.
        controller.setIpAddressRenewNeeded(false);
        StandInState::instance().injectFailure(QStringLiteral("iphlp.setIpInterfaceEntry.%1").arg(u2), 5);
        QVERIFY(
            !controller.setNetworkInterfacesPriorities({{"02:4D:00:00:01:02", 1}, {"02:4D:00:00:02:02", 2}}));
        QCOMPARE(
            logged(
                QStringLiteral("Setting interface #%1 (#IPv4) metric to 11 failed: 5").arg(u2).toStdString()),
            1);
        QCOMPARE(metric(2, u1), 11u);
        QCOMPARE(metric(23, u1), 11u);
        QCOMPARE(persisted(u1), 11u);
        QCOMPARE(metric(2, u2), 10u);
        QVERIFY(!controller.ipAddressRenewNeeded());
        QCOMPARE(controller.networkInterfacesModel().at(0)["name"].toString(), "u2");
    }

    void aRenewalRunsOnceAndDefersOneRestart() {
        auto runner = std::make_shared<RecordingCommandRunner>();
        setCommandRunner(runner);
        NetworkInterfacesModel model;
        host_->interfacesModel = &model;
        MultiInternetController controller(nullptr);
        controller.setRenewSettle(std::chrono::milliseconds(200));
        QSignalSpy running(&controller, &MultiInternetController::interfacesDiscoveryRunningChanged);
        QSignalSpy finished(&controller, &MultiInternetController::finished);
        controller.setIpAddressRenewNeeded(true);
        controller.renewIpAddresses();
        controller.renewIpAddresses();
        QVERIFY(!controller.ipAddressRenewNeeded());
        controller.restartInterfacesDiscovery();
        controller.restartInterfacesDiscovery();
        QCOMPARE(logged("[NetworkInterfaces] Connectivity check paused"), 1);
        QVERIFY(
            QTest::qWaitFor([&] { return logged("Running deferred discovery after IP renew.") == 1; }, 5000));
        const auto calls = runner->callsTo("ipconfig");
        QCOMPARE(calls.size(), std::size_t{2});
        QCOMPARE(calls[0].arguments, QStringList{"/release"});
        QCOMPARE(calls[1].arguments, QStringList{"/renew"});
        QCOMPARE(running.count(), 1);
        QVERIFY(model.discoveryRunning());
        // A restart's stop of the running discovery is not passed on as its end.
        controller.restartInterfacesDiscovery();
        QCOMPARE(finished.count(), 0);
        QCOMPARE(running.count(), 3);
        model.stopDiscovery();
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(MultiInternetControllerTest)
#include "multi_internet_controller_test.moc"
