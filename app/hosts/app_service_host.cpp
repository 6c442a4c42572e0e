#include "app/hosts/app_service_host.h"

#include "app/error_interface.h"
#include "app/hosts/app_measurement_host.h"
#include "app/morvane_app.h"
#include "model/connection.h"
#include "relay/client_base.h"
#include "service/connection_report.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/remote_config.h"

QStringList AppServiceHost::webServiceEndpoints() const {
    const auto& urls = app_.webServiceUrls();
    return QStringList(urls.begin(), urls.end());
}

std::shared_ptr<const ServiceUser> AppServiceHost::user() const {
    const auto account = app_.account();
    if (!account) {
        return nullptr;
    }
    auto user = std::make_shared<ServiceUser>();
    user->userId = account->userId;
    user->email = account->email;
    user->authToken = account->authToken;
    user->location = account->location;
    user->hasIspContract = account->ispContract.has_value();
    return user;
}

QString AppServiceHost::sessionId() const {
    return app_.sessionId();
}

bool AppServiceHost::isStaging() const {
    return app_.isStaging();
}

DiskStorage* AppServiceHost::storage() const {
    return app_.storage();
}

MixpanelClient* AppServiceHost::analytics() const {
    return app_.mixpanelClient();
}

void AppServiceHost::track(const std::string& event, const AnalyticsProperties& properties) {
    if (auto* analytics = app_.mixpanelClient()) {
        analytics->track(event, properties);
    }
}

EventService* AppServiceHost::eventService() const {
    return MorvaneApp::eventService();
}

void AppServiceHost::sessionRefused() {
    app_.onSessionRefused();
}

void AppServiceHost::showToast(const QString& title, const QString& message, const QString& severity) {
    emit ErrorInterface::instance()->displayToast(title, message, severity);
}

std::vector<std::shared_ptr<Socket>> AppServiceHost::socketsOfConnection(std::uint32_t connectionId) const {
    return app_.socketsOfConnection(connectionId);
}

std::shared_ptr<LibraryMapAccess> AppServiceHost::libraryAccess() const {
    const auto client = app_.clientBase();
    return client ? std::make_shared<ClientMapAccess>(client) : nullptr;
}

QObject* AppServiceHost::reportOwner() {
    return &app_;
}

void PublishedRemoteConfig::publish(const RemoteConfig* config) {
    std::lock_guard lock(mutex_);
    config_ = config;
}

bool PublishedRemoteConfig::read(const std::function<void(const RemoteConfig&)>& query) const {
    std::lock_guard lock(mutex_);
    if (!config_) {
        return false;
    }
    query(*config_);
    return true;
}

bool ServiceSessionReports::hasEventSender() const {
    return MorvaneApp::eventService() != nullptr;
}

void ServiceSessionReports::sendConnectionStartReport(const std::shared_ptr<Connection>& connection) {
    sendReport(ConnectionReport::connection_start, *connection, {});
}

void ServiceSessionReports::sendConnectionEndReport(
    const std::shared_ptr<Connection>& connection,
    std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) {
    sendReport(ConnectionReport::connection_end, *connection, std::move(sockets));
}

void ServiceSessionReports::sendReport(std::int32_t kind, const Connection& connection,
                                       std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) {
    auto* report = new ConnectionReport(MorvaneApp::eventService(), kind, &app_);
    QObject::connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
    report->create_and_send(&connection, std::move(sockets));
}

void ServiceSessionReports::sendError(const QString& text) {
    if (auto* events = MorvaneApp::eventService()) {
        events->sendError(text);
    }
}

bool ServiceSessionReports::tracks() const {
    return app_.mixpanelClient() != nullptr;
}

void ServiceSessionReports::track(const QString& event, const QVariantMap& properties) {
    auto* analytics = app_.mixpanelClient();
    if (!analytics) {
        return;
    }
    AnalyticsProperties converted;
    converted.reserve(properties.size());
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        converted.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    analytics->track(event.toStdString(), converted);
}
