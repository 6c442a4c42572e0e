#include "controllers/traffic_shaper_controller.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTcpSocket>

#include "controllers/controllers_host.h"
#include "core/settings/disk_storage.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "shaper/traffic_shaper_filter_model.h"
#include "shaper/traffic_shaper_model.h"

namespace {

TrafficShaperController* trafficShaperControllerInstance = nullptr;
TrafficShaperControllerConfig& trafficShaperSingletonConfig() {
    static TrafficShaperControllerConfig config;
    return config;
}

std::set<QString> exception_paths(const QVariantList& exceptions) {
    std::set<QString> paths;
    for (const QVariant& entry : exceptions) {
        paths.insert(entry.toMap().value(QStringLiteral("path")).toString());
    }
    return paths;
}

}  // namespace

TrafficShaperController::TrafficShaperController(DiskStorage* storage, TrafficShaperControllerConfig config,
                                                 QObject* parent)
    : QObject(parent),
      storage_(storage),
      config_(std::move(config)),
      processModel_(new TrafficShaperModel(this)),
      filterModel_(new TrafficShaperFilterModel(processModel_)) {
    if (storage_) {
        const QJsonArray stored =
            QJsonDocument::fromJson(storage_->traffic_shaper.exceptions.read().toString().toUtf8()).array();
        exceptions_ = stored.toVariantList();
    }
    // A measured total above the known bandwidth shows, in memory only.
    connect(processModel_, &TrafficShaperModel::totDownloadSpeedChanged, this, [this](qulonglong value) {
        setValue(downloadBandwidth_, std::max(downloadBandwidth_, value),
                 &TrafficShaperController::downloadBandwidthChanged);
    });
    connect(processModel_, &TrafficShaperModel::totUploadSpeedChanged, this, [this](qulonglong value) {
        setValue(uploadBandwidth_, std::max(uploadBandwidth_, value),
                 &TrafficShaperController::uploadBandwidthChanged);
    });
    onTrafficShaperLoaded();
    connect(&ShaperAccess::instance(), &ShaperAccess::shaperLoaded, this,
            &TrafficShaperController::onTrafficShaperLoaded);
    connect(&ShaperAccess::instance(), &ShaperAccess::divertDriverChanged, this,
            [this] { emit hasDrWebConflictChanged(hasDrWebConflict()); });
}

TrafficShaperController::~TrafficShaperController() {
    if (trafficShaperControllerInstance == this) {
        trafficShaperControllerInstance = nullptr;
    }
}

TrafficShaperController* TrafficShaperController::create(QQmlEngine*, QJSEngine*) {
    if (!trafficShaperControllerInstance) {
        auto* host = controllersHost();
        trafficShaperControllerInstance =
            new TrafficShaperController(host ? host->storage() : nullptr, trafficShaperSingletonConfig());
    }
    return trafficShaperControllerInstance;
}

void TrafficShaperController::setSingletonConfig(TrafficShaperControllerConfig config) {
    trafficShaperSingletonConfig() = std::move(config);
}

std::shared_ptr<TrafficShaper> TrafficShaperController::shaper() const {
    return ShaperAccess::instance().shaper();
}

QObject* TrafficShaperController::model() const {
    return filterModel_;
}

bool TrafficShaperController::enabled() const {
    const auto current = shaper();
    return current && current->is_enabled();
}

bool TrafficShaperController::throttleOnSlow() const {
    const auto current = shaper();
    return current && current->is_only_on_slow();
}

bool TrafficShaperController::newFeatureAvailable() const {
    return !storage_ || !storage_->traffic_shaper.new_feature_id.read().toBool();
}

bool TrafficShaperController::hasDrWebConflict() const {
    const auto current = shaper();
    return current && current->has_drweb_conflict();
}

template <typename T>
void TrafficShaperController::setValue(T& member, T value, void (TrafficShaperController::*changed)(T)) {
    if (member != value) {
        member = value;
        emit(this->*changed)(value);
    }
}

void TrafficShaperController::setText(QString& member, const QString& value,
                                      void (TrafficShaperController::*changed)(QString)) {
    if (member != value) {
        member = value;
        emit(this->*changed)(value);
    }
}

void TrafficShaperController::setHasPingSpikes(bool value) {
    setValue(hasPingSpikes_, value, &TrafficShaperController::hasPingSpikesChanged);
}

void TrafficShaperController::setSpeedtestState(Speedtest::State value) {
    setValue(speedtestState_, value, &TrafficShaperController::speedtestStateChanged);
}

void TrafficShaperController::setSpeedtestDownloadSpeed(float value) {
    setValue(speedtestDownloadSpeed_, value, &TrafficShaperController::speedtestDownloadSpeedChanged);
}

void TrafficShaperController::setSpeedtestUploadSpeed(float value) {
    setValue(speedtestUploadSpeed_, value, &TrafficShaperController::speedtestUploadSpeedChanged);
}

void TrafficShaperController::onTrafficShaperLoaded() {
    const auto current = shaper();
    if (!current) {
        return;
    }
    const qulonglong stamp = storage_ ? storage_->traffic_shaper.limits_tstamp.read().toULongLong() : 0;
    if (stamp == 0) {
        current->set_enabled(false);  // limits never set: nothing to shape by
    }
    setValue(limitsSetTimestamp_, stamp, &TrafficShaperController::limitsSetTimestampChanged);
    setValue(limitsFromSpeedtest_, storage_ && storage_->traffic_shaper.limits_from_speedtest.read().toBool(),
             &TrafficShaperController::limitsFromSpeedtestChanged);
    setHasPingSpikes(current->hasPingSpikes());
    disconnect(pingSpikes_);
    // The shaper's window closes on the relay I/O thread: queued to this one.
    pingSpikes_ = connect(current.get(), &TrafficShaper::hasPingSpikesChanged, this,
                          &TrafficShaperController::setHasPingSpikes, Qt::QueuedConnection);
    setValue<qulonglong>(downloadLimit_, current->download_limit(),
                         &TrafficShaperController::downloadLimitChanged);
    setValue<qulonglong>(uploadLimit_, current->upload_limit(), &TrafficShaperController::uploadLimitChanged);
    setValue<qulonglong>(downloadBandwidth_,
                         storage_ ? storage_->traffic_shaper.dl_bandwidth.read().toULongLong() : 0,
                         &TrafficShaperController::downloadBandwidthChanged);
    setValue<qulonglong>(uploadBandwidth_,
                         storage_ ? storage_->traffic_shaper.ul_bandwidth.read().toULongLong() : 0,
                         &TrafficShaperController::uploadBandwidthChanged);
    current->set_exceptions(exception_paths(exceptions_));
}

std::pair<std::uint64_t, std::uint64_t> TrafficShaperController::bandwidthToLimits(std::uint64_t download,
                                                                                   std::uint64_t upload) {
    const auto limit = [](std::uint64_t bandwidth) {
        const float reduced = static_cast<float>(bandwidth) * 0.85f;
        return reduced >= 1000.0f ? static_cast<std::uint64_t>(reduced) : bandwidth;
    };
    return {limit(download), limit(upload)};
}

void TrafficShaperController::setBandwidth(std::uint64_t download, std::uint64_t upload) {
    if (storage_) {
        (void)storage_->traffic_shaper.dl_bandwidth.write(static_cast<qulonglong>(download));
    }
    setValue<qulonglong>(downloadBandwidth_, download, &TrafficShaperController::downloadBandwidthChanged);
    if (storage_) {
        (void)storage_->traffic_shaper.ul_bandwidth.write(static_cast<qulonglong>(upload));
    }
    setValue<qulonglong>(uploadBandwidth_, upload, &TrafficShaperController::uploadBandwidthChanged);
}

bool TrafficShaperController::applyLimits(bool fromSpeedtest,
                                          std::pair<std::uint64_t, std::uint64_t> limits) {
    const auto current = shaper();
    if (!current) {
        return false;
    }
    current->set_download_limit(limits.first);
    setValue<qulonglong>(downloadLimit_, limits.first, &TrafficShaperController::downloadLimitChanged);
    current->set_upload_limit(limits.second);
    setValue<qulonglong>(uploadLimit_, limits.second, &TrafficShaperController::uploadLimitChanged);
    const auto seconds = static_cast<qulonglong>(QDateTime::currentSecsSinceEpoch());
    if (storage_) {
        (void)storage_->traffic_shaper.limits_tstamp.write(static_cast<qint64>(seconds));
        (void)storage_->traffic_shaper.limits_from_speedtest.write(fromSpeedtest);
    }
    setValue(limitsSetTimestamp_, seconds, &TrafficShaperController::limitsSetTimestampChanged);
    setValue(limitsFromSpeedtest_, fromSpeedtest, &TrafficShaperController::limitsFromSpeedtestChanged);
    return true;
}

bool TrafficShaperController::setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps) {
    setBandwidth(dl_kbps, ul_kbps);
    return applyLimits(false, bandwidthToLimits(dl_kbps, ul_kbps));
}

bool TrafficShaperController::setLimitsFromSpeedtestResult() {
    if (!lastSpeedtestSucceeded_) {
        return false;
    }
    const auto dl = static_cast<std::uint64_t>(speedtestDownloadSpeed_ * 1000.0f);
    const auto ul = static_cast<std::uint64_t>(speedtestUploadSpeed_ * 1000.0f);
    setBandwidth(dl, ul);
    return applyLimits(true, bandwidthToLimits(dl, ul));
}

bool TrafficShaperController::setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps) {
    setBandwidth(0, 0);
    return applyLimits(false, {dl_kbps, ul_kbps});
}

void TrafficShaperController::setEnabled(bool val) {
    if (const auto current = shaper()) {
        emit enabledChanged(current->set_enabled(val));
    }
}

void TrafficShaperController::resetEnabled() {
    if (enabled()) {
        setProperty("enabled", false);
    }
}

void TrafficShaperController::setThrottleOnSlow(bool val) {
    if (const auto current = shaper()) {
        current->set_only_on_slow(val);
        emit throttleOnSlowChanged(val);
    }
}

void TrafficShaperController::resetThrottleOnSlow() {
    if (throttleOnSlow()) {
        setProperty("throttleOnSlow", false);
    }
}

void TrafficShaperController::setNewFeatureAvailable(bool val) {
    if (storage_) {
        (void)storage_->traffic_shaper.new_feature_id.write(val ? 0 : 1);
    }
    emit newFeatureAvailableChanged(val);
}

void TrafficShaperController::resetNewFeatureAvailable() {
    if (newFeatureAvailable()) {
        setProperty("newFeatureAvailable", false);
    }
}

void TrafficShaperController::startProcessMonitor() {
    processModel_->startProcessMonitor();
}

void TrafficShaperController::stopProcessMonitor() {
    processModel_->stopProcessMonitor();
}

void TrafficShaperController::addException(const QVariantMap& entry) {
    const QString path = entry.value(QStringLiteral("path")).toString();
    if (path.isEmpty() || exception_paths(exceptions_).count(path) != 0) {
        return;
    }
    exceptions_.append(QVariantMap{{QStringLiteral("name"), entry.value(QStringLiteral("name")).toString()},
                                   {QStringLiteral("type"), entry.value(QStringLiteral("type")).toString()},
                                   {QStringLiteral("path"), path},
                                   {QStringLiteral("dummy"), QString()}});
    storeExceptions();
}

void TrafficShaperController::removeException(const QVariant& rowOrIndex) {
    bool isIndex = false;
    const int index = rowOrIndex.typeId() == QMetaType::QVariantMap ? -1 : rowOrIndex.toInt(&isIndex);
    if (isIndex && index >= 0 && index < exceptions_.size()) {
        exceptions_.removeAt(index);
    } else {
        const QString path = rowOrIndex.toMap().value(QStringLiteral("path")).toString();
        const auto found = std::find_if(exceptions_.begin(), exceptions_.end(), [&](const QVariant& entry) {
            return entry.toMap().value(QStringLiteral("path")).toString() == path;
        });
        if (isIndex || found == exceptions_.end()) {
            return;
        }
        exceptions_.erase(found);
    }
    storeExceptions();
}

void TrafficShaperController::storeExceptions() {
    if (storage_) {
        const QByteArray text =
            QJsonDocument(QJsonArray::fromVariantList(exceptions_)).toJson(QJsonDocument::Compact);
        (void)storage_->traffic_shaper.exceptions.write(QString::fromUtf8(text));
    }
    if (const auto current = shaper()) {
        current->set_exceptions(exception_paths(exceptions_));
    }
    emit exceptionsChanged(exceptions_);
}
