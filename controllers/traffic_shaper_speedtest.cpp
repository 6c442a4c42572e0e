#include <QNetworkInterface>
#include <QTcpSocket>

#include "controllers/controllers_host.h"
#include "controllers/traffic_shaper_controller.h"

// The controller's speed test and the probe that names the interface it runs over.

void TrafficShaperController::startSpeedtest() {
    if (runningSpeedtest_) {
        return;
    }
    lastSpeedtestSucceeded_ = false;
    runningSpeedtest_ =
        config_.speedtestFactory ? config_.speedtestFactory(this) : new Speedtest(true, true, false, this);
    Speedtest* test = runningSpeedtest_;
    connect(test, &Speedtest::configRetrieved, this, [this](const Speedtest::Config& config) {
        setText(speedtestIsp_, config.isp, &TrafficShaperController::speedtestIspChanged);
        setText(speedtestPublicIp_, config.ip, &TrafficShaperController::speedtestPublicIpChanged);
    });
    connect(test, &Speedtest::stateChanged, this, &TrafficShaperController::setSpeedtestState);
    connect(test, &Speedtest::currentMbpsChanged, this, [this](float value) {
        if (speedtestState_ == Speedtest::State::DownloadTest) {
            setSpeedtestDownloadSpeed(value);
        } else if (speedtestState_ == Speedtest::State::UploadTest) {
            setSpeedtestUploadSpeed(value);
        }
    });
    connect(test, &Speedtest::downloadSpeedMeasured, this,
            &TrafficShaperController::setSpeedtestDownloadSpeed);
    connect(test, &Speedtest::uploadSpeedMeasured, this, &TrafficShaperController::setSpeedtestUploadSpeed);
    connect(test, &DiagnosticTest::errorOccurred, this, &TrafficShaperController::speedtestError);
    connect(test, &DiagnosticTest::finished, this, &TrafficShaperController::onSpeedtestFinished);
    setText(speedtestIsp_, QString(), &TrafficShaperController::speedtestIspChanged);
    setText(speedtestPublicIp_, QString(), &TrafficShaperController::speedtestPublicIpChanged);
    setText(speedtestInterface_, QString(), &TrafficShaperController::speedtestInterfaceChanged);
    setSpeedtestState(test->state());
    setSpeedtestDownloadSpeed(0);
    setSpeedtestUploadSpeed(0);
    probeSpeedtestInterface();
    test->start();
    emit speedtestRunningChanged(true);
}

void TrafficShaperController::onSpeedtestFinished(DiagnosticTest::Result* result) {
    if (const auto* speeds = dynamic_cast<const Speedtest::Result*>(result)) {
        setSpeedtestDownloadSpeed(speeds->downloadSpeed);
        setSpeedtestUploadSpeed(speeds->uploadSpeed);
        lastSpeedtestSucceeded_ = speeds->downloadSpeed > 0 && speeds->uploadSpeed > 0;
    }
    emit speedtestFinished(lastSpeedtestSucceeded_);
    stopSpeedtest();
}

void TrafficShaperController::stopSpeedtest() {
    if (!runningSpeedtest_) {
        return;
    }
    Speedtest* test = runningSpeedtest_;
    runningSpeedtest_ = nullptr;
    test->stop();
    test->deleteLater();
    emit speedtestRunningChanged(false);
}

void TrafficShaperController::probeSpeedtestInterface() {
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        socket->deleteLater();
        const QHostAddress local = socket->localAddress();
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
                if (entry.ip() == local) {
                    setText(speedtestInterface_, interface.humanReadableName(),
                            &TrafficShaperController::speedtestInterfaceChanged);
                    return;
                }
            }
        }
    });
    // A probe that has not connected by the time servers are being chosen is given up.
    connect(this, &TrafficShaperController::speedtestStateChanged, socket, [socket](Speedtest::State state) {
        if (state > Speedtest::State::FetchServers) {
            socket->deleteLater();
        }
    });
    connect(this, &TrafficShaperController::speedtestFinished, socket, &QObject::deleteLater);
    QString probeHost = config_.probeHost;
    quint16 probePort = config_.probePort;
    if (probeHost.isEmpty()) {
        const DiagnosticsConfig diagnostics = hostDiagnosticsConfig();
        probeHost = diagnostics.routeProbeHost;
        probePort = diagnostics.routeProbePort;
    }
    socket->connectToHost(probeHost, probePort);
}
