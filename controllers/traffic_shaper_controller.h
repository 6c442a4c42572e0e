#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

#include "diagnostics/speedtest.h"

class DiskStorage;
class QJSEngine;
class QQmlEngine;
class TrafficShaper;
class TrafficShaperFilterModel;
class TrafficShaperModel;

// What the controller is given beyond the settings store; tests script the speed test.
struct TrafficShaperControllerConfig {
    // A new speed test measuring download and upload, without bufferbloat.
    std::function<Speedtest*(QObject* parent)> speedtestFactory;
    // Where the interface probe connects (nothing is sent): its local address names the interface.
    // Empty: the route probe the host's diagnostics name, like every other probe's.
    QString probeHost;
    quint16 probePort = 443;
};

// The traffic shaper page's way to the shaper: its switches, the bandwidth and
// the global limits derived from it, the speed test, the process list and the
// exceptions (executables whose traffic is never limited). GUI thread only.
class TrafficShaperController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(bool hasPingSpikes READ hasPingSpikes NOTIFY hasPingSpikesChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool throttleOnSlow READ throttleOnSlow WRITE setThrottleOnSlow RESET resetThrottleOnSlow
                   NOTIFY throttleOnSlowChanged)
    Q_PROPERTY(qulonglong downloadBandwidth READ downloadBandwidth NOTIFY downloadBandwidthChanged)
    Q_PROPERTY(qulonglong uploadBandwidth READ uploadBandwidth NOTIFY uploadBandwidthChanged)
    Q_PROPERTY(qulonglong downloadLimit READ downloadLimit NOTIFY downloadLimitChanged)
    Q_PROPERTY(qulonglong uploadLimit READ uploadLimit NOTIFY uploadLimitChanged)
    Q_PROPERTY(qulonglong limitsSetTimestamp READ limitsSetTimestamp NOTIFY limitsSetTimestampChanged)
    Q_PROPERTY(bool limitsFromSpeedtest READ limitsFromSpeedtest NOTIFY limitsFromSpeedtestChanged)
    Q_PROPERTY(bool speedtestRunning READ speedtestRunning NOTIFY speedtestRunningChanged)
    Q_PROPERTY(Speedtest::State speedtestState READ speedtestState NOTIFY speedtestStateChanged)
    Q_PROPERTY(float speedtestDownloadSpeed READ speedtestDownloadSpeed NOTIFY speedtestDownloadSpeedChanged)
    Q_PROPERTY(float speedtestUploadSpeed READ speedtestUploadSpeed NOTIFY speedtestUploadSpeedChanged)
    Q_PROPERTY(QString speedtestIsp READ speedtestIsp NOTIFY speedtestIspChanged)
    Q_PROPERTY(QString speedtestPublicIp READ speedtestPublicIp NOTIFY speedtestPublicIpChanged)
    Q_PROPERTY(QString speedtestInterface READ speedtestInterface NOTIFY speedtestInterfaceChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool hasDrWebConflict READ hasDrWebConflict NOTIFY hasDrWebConflictChanged)
    Q_PROPERTY(QVariantList exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    explicit TrafficShaperController(DiskStorage* storage, TrafficShaperControllerConfig config = {},
                                     QObject* parent = nullptr);
    ~TrafficShaperController() override;
    // The QML singleton, over the controllers host's settings store.
    static TrafficShaperController* create(QQmlEngine*, QJSEngine*);
    // What create() gives the singleton from then on; window tests point the probe at loopback.
    static void setSingletonConfig(TrafficShaperControllerConfig config);

    QObject* model() const;
    bool hasPingSpikes() const { return hasPingSpikes_; }
    bool enabled() const;
    bool throttleOnSlow() const;
    qulonglong downloadBandwidth() const { return downloadBandwidth_; }
    qulonglong uploadBandwidth() const { return uploadBandwidth_; }
    qulonglong downloadLimit() const { return downloadLimit_; }
    qulonglong uploadLimit() const { return uploadLimit_; }
    qulonglong limitsSetTimestamp() const { return limitsSetTimestamp_; }
    bool limitsFromSpeedtest() const { return limitsFromSpeedtest_; }
    bool speedtestRunning() const { return runningSpeedtest_ != nullptr; }
    Speedtest::State speedtestState() const { return speedtestState_; }
    float speedtestDownloadSpeed() const { return speedtestDownloadSpeed_; }
    float speedtestUploadSpeed() const { return speedtestUploadSpeed_; }
    QString speedtestIsp() const { return speedtestIsp_; }
    QString speedtestPublicIp() const { return speedtestPublicIp_; }
    QString speedtestInterface() const { return speedtestInterface_; }
    bool newFeatureAvailable() const;
    bool hasDrWebConflict() const;
    QVariantList exceptions() const { return exceptions_; }
    TrafficShaperModel* processModel() const { return processModel_; }

    // 85 % of each bandwidth in single precision, unless that is below 1000 kbps.
    static std::pair<std::uint64_t, std::uint64_t> bandwidthToLimits(std::uint64_t download,
                                                                     std::uint64_t upload);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setThrottleOnSlow(bool val);
    void resetThrottleOnSlow();
    void setNewFeatureAvailable(bool val);
    void resetNewFeatureAvailable();

public:
    Q_INVOKABLE void startProcessMonitor();
    Q_INVOKABLE void stopProcessMonitor();
    Q_INVOKABLE void startSpeedtest();
    Q_INVOKABLE void stopSpeedtest();
    Q_INVOKABLE bool setLimitsFromSpeedtestResult();
    Q_INVOKABLE bool setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps);
    Q_INVOKABLE bool setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps);
    // Adds {name, type, path}; a path listed already changes nothing.
    Q_INVOKABLE void addException(const QVariantMap& entry);
    // Removes the entry at a row index, or the entry equal to a row object.
    Q_INVOKABLE void removeException(const QVariant& rowOrIndex);

signals:
    void hasPingSpikesChanged(bool value);
    void enabledChanged(bool value);
    void throttleOnSlowChanged(bool value);
    void downloadBandwidthChanged(qulonglong value);
    void uploadBandwidthChanged(qulonglong value);
    void downloadLimitChanged(qulonglong value);
    void uploadLimitChanged(qulonglong value);
    void limitsSetTimestampChanged(qulonglong value);
    void limitsFromSpeedtestChanged(bool value);
    void speedtestStateChanged(Speedtest::State value);
    void speedtestDownloadSpeedChanged(float value);
    void speedtestUploadSpeedChanged(float value);
    void speedtestIspChanged(QString value);
    void speedtestPublicIpChanged(QString value);
    void speedtestInterfaceChanged(QString value);
    void newFeatureAvailableChanged(bool value);
    void speedtestRunningChanged(bool running);
    void speedtestFinished(bool success);
    void speedtestError(QString err);
    void hasDrWebConflictChanged(bool value);
    void exceptionsChanged(QVariantList value);

private:
    void onTrafficShaperLoaded();
    void setBandwidth(std::uint64_t download, std::uint64_t upload);
    bool applyLimits(bool fromSpeedtest, std::pair<std::uint64_t, std::uint64_t> limits);
    void onSpeedtestFinished(DiagnosticTest::Result* result);
    void probeSpeedtestInterface();
    void setHasPingSpikes(bool value);
    void setSpeedtestState(Speedtest::State value);
    void setSpeedtestDownloadSpeed(float value);
    void setSpeedtestUploadSpeed(float value);
    void setText(QString& member, const QString& value, void (TrafficShaperController::*changed)(QString));
    template <typename T>
    void setValue(T& member, T value, void (TrafficShaperController::*changed)(T));
    void storeExceptions();
    std::shared_ptr<TrafficShaper> shaper() const;

    DiskStorage* const storage_;
    const TrafficShaperControllerConfig config_;
    bool hasPingSpikes_ = false;
    qulonglong downloadBandwidth_ = 0;
    qulonglong uploadBandwidth_ = 0;
    qulonglong downloadLimit_ = 0;
    qulonglong uploadLimit_ = 0;
    qulonglong limitsSetTimestamp_ = 0;
    bool limitsFromSpeedtest_ = false;
    Speedtest::State speedtestState_ = Speedtest::State::Ready;
    float speedtestDownloadSpeed_ = 0;
    float speedtestUploadSpeed_ = 0;
    QString speedtestIsp_;
    QString speedtestPublicIp_;
    QString speedtestInterface_;
    TrafficShaperModel* processModel_;
    TrafficShaperFilterModel* filterModel_;
    QPointer<Speedtest> runningSpeedtest_;
    bool lastSpeedtestSucceeded_ = false;
    QVariantList exceptions_;
    QMetaObject::Connection pingSpikes_;  // to the current shaper
};
