#include "models/last_session_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/session_summary.h"
#include "models/app_texts.h"
#include "models/models_host.h"
#include "models/time_texts.h"

namespace {

App* findApp(int id) {
    ModelsHost* host = modelsHost();
    AppsRegistry* registry = host ? host->appsRegistry() : nullptr;
    return registry ? registry->find_app(id) : nullptr;
}

Setting* storedRecord() {
    ModelsHost* host = modelsHost();
    DiskStorage* storage = host ? host->storage() : nullptr;
    return storage ? &storage->state.last_session_data : nullptr;
}

// A whole JSON number as int; 0 for anything else (12.5 included).
int wholeNumber(const QJsonValue& value) {
    const double number = value.toDouble(0.5);
    return std::trunc(number) == number ? static_cast<int>(number) : 0;
}

int truncatedMean(const PingAccumulator& values) {
    return values.count == 0 ? 0 : static_cast<int>(static_cast<double>(values.sum) / values.count);
}

}  // namespace

LastSessionData::LastSessionData(QObject* parent) : QObject(parent) {}

template <typename T, typename Signal>
void LastSessionData::set(T& member, const T& value, Signal signal) {
    if (member != value) {
        member = value;
        emit(this->*signal)(value);
    }
}

void LastSessionData::setAppId(std::int32_t id) {
    if (appId_ != id) {
        appId_ = id;
        emit availableChanged(id > 0);
    }
}

void LastSessionData::load() {
    Setting* record = storedRecord();
    const QString text = record ? record->read().toString() : QString();
    if (text.isEmpty() || !modelsHost() || !modelsHost()->appsRegistry()) {
        setAppId(0);
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const int id = wholeNumber(object.value(QStringLiteral("appId")));
    App* app = id == 0 ? nullptr : findApp(id);
    if (!app) {
        setAppId(0);
        return;
    }
    if (hasLog()) {
        logDebug("[LastSessionData] loaded, appId={}", id);
    }
    setAppId(id);
    set(appName_, app->name(), &LastSessionData::appNameChanged);
    set(appIcon_, appIconSource(id), &LastSessionData::appIconChanged);
    set(isGame_, ::isGame(*app), &LastSessionData::isGameChanged);
    set(connectionId_, object.value(QStringLiteral("connectionId")).toString(),
        &LastSessionData::connectionIdChanged);
    set(duration_, object.value(QStringLiteral("duration")).toString(), &LastSessionData::durationChanged);
    set(minPing_, wholeNumber(object.value(QStringLiteral("minPing"))), &LastSessionData::minPingChanged);
    set(maxPing_, wholeNumber(object.value(QStringLiteral("maxPing"))), &LastSessionData::maxPingChanged);
    set(avgPing_, wholeNumber(object.value(QStringLiteral("avgPing"))), &LastSessionData::avgPingChanged);
    set(avgJitter_, wholeNumber(object.value(QStringLiteral("avgJitter"))),
        &LastSessionData::avgJitterChanged);
    set(pktLossPerc_, wholeNumber(object.value(QStringLiteral("pktLossPerc"))),
        &LastSessionData::pktLossPercChanged);
    emit changed();
}

void LastSessionData::setFromSession(const SessionSummary& summary) {
    App* app = findApp(summary.app_id);
    if (!app) {
        setAppId(0);
        return;
    }
    if (hasLog()) {
        logDebug("[LastSessionData] set: appId={}", summary.app_id);
    }
    setAppId(summary.app_id);
    set(appName_, app->name(), &LastSessionData::appNameChanged);
    set(appIcon_, appIconSource(app->id()), &LastSessionData::appIconChanged);
    set(isGame_, ::isGame(*app), &LastSessionData::isGameChanged);
    set(connectionId_, summary.connection_id, &LastSessionData::connectionIdChanged);
    set(duration_, formatSessionTime(summary.duration), &LastSessionData::durationChanged);
    set(minPing_, static_cast<int>(summary.min_ping), &LastSessionData::minPingChanged);
    set(maxPing_, static_cast<int>(summary.max_ping), &LastSessionData::maxPingChanged);
    set(avgPing_, truncatedMean(summary.average), &LastSessionData::avgPingChanged);
    set(avgJitter_, truncatedMean(summary.jitter), &LastSessionData::avgJitterChanged);
    // A session brings no loss figure: an older record's figure would read as this session's.
    set(pktLossPerc_, 0, &LastSessionData::pktLossPercChanged);
    emit changed();
    save();
}

void LastSessionData::save() {
    QJsonObject object;
    if (appId_ > 0) {
        object = {{QStringLiteral("appId"), appId_},         {QStringLiteral("connectionId"), connectionId_},
                  {QStringLiteral("duration"), duration_},   {QStringLiteral("minPing"), minPing_},
                  {QStringLiteral("maxPing"), maxPing_},     {QStringLiteral("avgPing"), avgPing_},
                  {QStringLiteral("avgJitter"), avgJitter_}, {QStringLiteral("pktLossPerc"), pktLossPerc_}};
    }
    if (Setting* record = storedRecord()) {
        // A failed write is logged by the store; the fields keep their new values.
        (void)record->write(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    if (hasLog()) {
        logDebug("[LastSessionData] saved, appId={}", appId_);
    }
}
