#include "app/morvane_app.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QQuickWindow>
#include <QUrl>

#include "app/error_interface.h"
#include "app/hosts/app_application_controllers_host.h"
#include "app/hosts/app_controllers_host.h"
#include "app/hosts/app_dns_override_source.h"
#include "app/hosts/app_login_host.h"
#include "app/hosts/app_measurement_host.h"
#include "app/hosts/app_model_host.h"
#include "app/hosts/app_models_host.h"
#include "app/hosts/app_network_host.h"
#include "app/hosts/app_ping_monitor_host.h"
#include "app/hosts/app_ping_rule_host.h"
#include "app/hosts/app_proxy_host.h"
#include "app/hosts/app_service_host.h"
#include "app/hosts/app_shell_host.h"
#include "app/hosts/app_ui_support_host.h"
#include "app/service_addresses.h"
#include "core/host_install.h"
#include "core/log.h"
#include "latency/ping_monitor.h"
#include "latency/ping_rule_monitor.h"
#include "network/tunnel_kick.h"
#include "platform/libmorvane/c_api.h"
#include "proxy/dns/dns_override.h"
#include "proxy/packet_filter_drivers.h"
#include "proxy/proxy.h"
#include "relay/client_base.h"
#include "service/alerts_receiver.h"
#include "service/event_service.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "service/user_messages_receiver.h"
#include "service/web_api_config.h"
#include "service/ws_network_access_manager.h"
#include "shaper/shaper_access.h"
#include "ui_support/icon_cache.h"

std::atomic<MorvaneApp*> appInstance{nullptr};

// The adapters in their lower folders' slots, each left in its slot until the destructor's start.
struct MorvaneApp::HostInstalls {
    explicit HostInstalls(MorvaneApp& owner) : app(owner) {}

    MorvaneApp& app;
    HostInstall<loginHost, setLoginHost> login{*app.loginHost_};
    HostInstall<proxyHost, setProxyHost> proxy{*app.proxyHost_};
    HostInstall<modelHost, setModelHost> model{*app.modelHost_};
    HostInstall<modelsHost, setModelsHost> models{*app.modelsHost_};
    HostInstall<measurementHost, setMeasurementHost> measurement{*app.measurementHost_};
    HostInstall<controllersHost, setControllersHost> controllers{*app.controllersHost_};
    HostInstall<applicationControllersHost, setApplicationControllersHost> applicationControllers{
        *app.applicationControllersHost_};
    HostInstall<shellHost, setShellHost> shell{*app.shellHost_};
    HostInstall<uiSupportHost, setUiSupportHost> uiSupport{*app.uiSupportHost_};
    HostInstall<serviceHost, setServiceHost> service{*app.serviceHost_};
    HostInstall<networkHost, setNetworkHost> network{*app.networkHost_};
};

MorvaneApp::MorvaneApp(int& argc, char** argv, const CommandLineInterface& commandLine)
    : QApplication(argc, argv), commandLine_(commandLine) {
    // Every reader sees the object from here to the start of its destruction,
    // whichever way start-up ends.
    appInstance.store(this);
    loginHost_ = std::make_unique<AppLoginHost>(*this);
    proxyHost_ = std::make_unique<AppProxyHost>(*this);
    modelHost_ = std::make_unique<AppModelHost>(*this);
    modelsHost_ = std::make_unique<AppModelsHost>(*this);
    measurementHost_ = std::make_unique<AppMeasurementHost>(*this);
    pingMonitorHost_ = std::make_unique<AppPingMonitorHost>(*this);
    pingRuleHost_ = std::make_unique<AppPingRuleHost>(*this);
    dnsOverrideSource_ = std::make_unique<AppDnsOverrideSource>(*this);
    controllersHost_ = std::make_unique<AppControllersHost>(*this);
    applicationControllersHost_ = std::make_unique<AppApplicationControllersHost>(*this);
    shellHost_ = std::make_unique<AppShellHost>(*this);
    uiSupportHost_ = std::make_unique<AppUiSupportHost>(*this);
    serviceHost_ = std::make_unique<AppServiceHost>(*this);
    networkHost_ = std::make_unique<AppNetworkHost>(*this);
    // The controllers read the settings store through these hosts: all of them are in place
    // before any QML loads.
    hostInstalls_ = std::make_unique<HostInstalls>(*this);
    publishedRemoteConfig_ = std::make_shared<PublishedRemoteConfig>();
    reports_ = std::make_unique<ServiceSessionReports>(*this);
    connect(this, &QCoreApplication::aboutToQuit, this, &MorvaneApp::onAboutToQuit, Qt::DirectConnection);
}

MorvaneApp::~MorvaneApp() {
    MorvaneApp* self = this;
    appInstance.compare_exchange_strong(self, nullptr);
    ShaperAccess::instance().set_shaper(nullptr);
    // From here the lower folders behave as before sign-in; the adapters live on to the end, for a
    // thread that fetched one just before.
    hostInstalls_.reset();
    publishedRemoteConfig_->publish(nullptr);
    // A running proxy stops before its worker could call back into a half-gone object.
    releaseProxy();
    if (initialized_) {
        installRelaySocketCallbacks(false);
        morvane_webservice_on_alert_received = nullptr;
        ClientBase::set_session_notice_receivers({});
        setRebootRequiredQuery(nullptr);
    }
    networkMapTask_.waitForFinished();
    // A session that no logout ended still has its I/O thread, which holds a
    // reference of its own and would outlive the process's objects.
    if (clientBase_) {
        clientBase_->join();
    }
}

std::shared_ptr<libmorvane::API> MorvaneApp::api() const {
    return clientBase_ ? clientBase_->get_api() : nullptr;
}

QString MorvaneApp::authToken() const {
    const auto current = account();
    return current ? current->authToken : QString();
}

QString MorvaneApp::totalConnectionsId() const {
    const auto current = account();
    if (!current) {
        return {};
    }
    return QStringLiteral("%1@%2").arg(QString::number(current->userId),
                                       QString::fromStdString(current->fingerprint));
}

std::shared_ptr<Datacenter> MorvaneApp::findDatacenter(std::uint32_t id) const {
    const auto table = datacenterTable();
    if (!table) {
        return {};
    }
    const auto found = table->find(id);
    return found != table->end() ? found->second : nullptr;
}

const CityInfo* MorvaneApp::findCity(std::uint32_t id) const {
    if (!networkMapServices_) {
        return nullptr;
    }
    const auto& cities = networkMapServices_->cities;
    const auto found = cities.find(id);
    return found != cities.end() ? &found->second : nullptr;
}

void MorvaneApp::setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints) {
    std::vector<QString> urls;
    urls.reserve(endpoints.size());
    for (const auto& endpoint : endpoints) {
        QString host = QString::fromStdString(endpoint.host);
        // An IPv6 literal needs its brackets to stay a valid URL.
        if (host.contains(QLatin1Char(':'))) {
            host = QLatin1Char('[') + host + QLatin1Char(']');
        }
        urls.push_back(QStringLiteral("https://%1:%2").arg(host, QString::number(endpoint.port)));
    }
    webServiceUrls_ = std::move(urls);
}

QString MorvaneApp::webServiceUrl() const {
    return webServiceUrls_.empty() ? defaultWebServiceUrl() : webServiceUrls_.front();
}

void MorvaneApp::webServiceHostPort(QString& host, int& port) const {
    const QUrl url(webServiceUrl());
    host = url.host(QUrl::FullyDecoded);
    port = url.port(443);
}

EventService* MorvaneApp::eventService() {
    const MorvaneApp* app = appInstance.load();
    return app && app->signedIn_ ? app->signedIn_->eventService.get() : nullptr;
}

bool MorvaneApp::readRemoteConfig(const std::function<void(const RemoteConfig&)>& query) const {
    return publishedRemoteConfig_->read(query);
}

bool MorvaneApp::replacePingRuleMonitor(const std::optional<libmorvane::PingRule>& initialRule) {
    auto& monitor = signedInServices().pingRuleMonitor;
    const bool existed = static_cast<bool>(monitor);
    monitor = new PingRuleMonitor(initialRule, pingRuleHost_.get(), this);
    return existed;
}

PingRuleMonitor* MorvaneApp::pingRuleMonitor() {
    const MorvaneApp* app = appInstance.load();
    return app && app->signedIn_ ? app->signedIn_->pingRuleMonitor.get() : nullptr;
}

std::string MorvaneApp::libraryVersion() {
    if (libraryVersion_.empty()) {
        const char* version = morvane_library_version();
        std::string text = version ? version : "";
        if (text.size() >= 4 && text.ends_with(".0")) {
            text.resize(text.size() - 2);
        }
        libraryVersion_ = std::move(text);
    }
    return libraryVersion_;
}

DialogCallback* MorvaneApp::showError(const QString& title, const QString& message) {
    if (hasLog()) {
        logError("Error: {} - {}", title.toStdString(), message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, static_cast<int>(DialogSeverity::Error), {},
                                                  {}, false, {});
}

DialogCallback* MorvaneApp::showInfo(const QString& title, const QString& message) {
    if (hasLog()) {
        logInfo("Info: {} - {}", title.toStdString(), message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, static_cast<int>(DialogSeverity::Info), {},
                                                  {}, false, {});
}

void MorvaneApp::showNotification(const QString& title, const QString& message, int severity) {
    const QString name = dialogSeverityName(severity);
    if (hasLog()) {
        logInfo("Notification [{}]: {} - {}", name.toStdString(), title.toStdString(), message.toStdString());
    }
    emit ErrorInterface::instance()->displayNotification(title, message, name);
}

QNetworkAccessManager* MorvaneApp::networkAccessManager() {
    if (!networkAccessManager_) {
        networkAccessManager_ = new QNetworkAccessManager(this);
    }
    return networkAccessManager_;
}

QNetworkInformation* MorvaneApp::networkInformation() {
    if (!networkInformation_) {
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) {
            logError("Cannot load network information backend");
            return nullptr;
        }
        networkInformation_ = QNetworkInformation::instance();
    }
    return networkInformation_;
}

bool MorvaneApp::isStartMinimized() const {
    return hasOption("minimized");
}
bool MorvaneApp::isShortcutsEnabled() const {
    return hasOption("enable-shortcuts");
}
bool MorvaneApp::isDebugBannersEnabled() const {
    return hasOption("debug-banners");
}

void MorvaneApp::showMainWindow() {
    QMetaObject::invokeMethod(this, &MorvaneApp::raiseMainWindow, Qt::QueuedConnection);
}

void MorvaneApp::raiseMainWindow() {
    QWindow* window = nullptr;
    QWindow* firstQuickWindow = nullptr;
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->objectName() == QLatin1String("main")) {
            window = candidate;
            break;
        }
        if (!firstQuickWindow && qobject_cast<QQuickWindow*>(candidate)) {
            firstQuickWindow = candidate;
        }
    }
    if (!window) {
        window = firstQuickWindow;
    }
    if (!window) {
        return;
    }
    if (window->windowState() & Qt::WindowMinimized) {
        window->setWindowState(Qt::WindowNoState);
    }
    window->setVisibility(QWindow::Windowed);
    window->show();
    window->raise();
    window->requestActivate();
}

DnsOverrideSource& MorvaneApp::dnsOverrideSource() {
    return *dnsOverrideSource_;
}

void MorvaneApp::fetchStats() {
    auto* client = new WsNetworkAccessManager("Stats", this);
    connect(client, &WsNetworkAccessManager::finished, this, [this, client](QNetworkReply* reply) {
        reply->deleteLater();
        client->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            logError("Cannot get morvane stats: " + reply->errorString().toStdString());
            return;
        }
        statsJson_ = QString::fromUtf8(reply->readAll());
        emit morvaneStatsJsonChanged(statsJson_);
    });
    const auto& config = webApiConfig();
    QNetworkRequest request;
    for (const auto& [name, value] : config.statsHeaders) {
        request.setRawHeader(name, value);
    }
    try {
        client->get(request, config.statsPath);
    } catch (const std::logic_error& error) {
        logError(std::string("Cannot get morvane stats: ") + error.what());
        client->deleteLater();
    }
}
