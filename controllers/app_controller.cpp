#include "controllers/app_controller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>
#include <map>

#include "controllers/controllers_host.h"
#include "controllers/script_faces.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "model/app.h"
#include "model/apps_registry.h"

namespace {

AppController* appControllerInstance = nullptr;

}  // namespace

AppController::AppController(DiskStorage* storage, QObject* parent)
    : QObject(parent), storage_(storage), installedApps_(new DiscoveredAppsModel(this)) {
    connectEvents();
    if (auto* host = shellHost()) {
        proxyRunning_ = host->proxyHeld();
        overlayEnabled_ = host->overlayEnabled();
        if (const auto flags = host->networkFlags()) {
            network_ = *flags;
        }
        isStaging_ = host->isStaging();
    }
    setApplicationLanguage(applicationLanguage());
}

AppController::~AppController() {
    discoveryFuture_.waitForFinished();
    boostedPingFuture_.waitForFinished();
    if (appControllerInstance == this) {
        appControllerInstance = nullptr;
    }
}

AppController* AppController::create(QQmlEngine*, QJSEngine*) {
    if (!appControllerInstance) {
        auto* host = controllersHost();
        appControllerInstance = new AppController(host ? host->storage() : nullptr);
    }
    return appControllerInstance;
}

void AppController::connectEvents() {
    auto* host = shellHost();
    ShellEvents* events = host ? host->events() : nullptr;
    if (!events) {
        return;
    }
    connect(events, &ShellEvents::statsJsonChanged, this, &AppController::morvaneStatsJsonChanged);
    connect(events, &ShellEvents::newLogLine, this, &AppController::newLogLine);
    connect(events, &ShellEvents::hasEnabledAppsChanged, this, &AppController::hasEnabledAppsChanged);
    connect(events, &ShellEvents::passwordExpired, this, &AppController::passwordExpired,
            Qt::UniqueConnection);
    connect(events, &ShellEvents::proxyStarted, this, [this] {
        setProxyRunning(true);
        hideBlurCoverLater();
    });
    connect(events, &ShellEvents::proxyStopped, this, [this] {
        setProxyRunning(false);
        auto* stoppedHost = shellHost();
        if (stoppedHost && !stoppedHost->isQuitting()) {
            hideBlurCoverLater();
        }
    });
    connect(events, &ShellEvents::appsLoaded, this, [this] {
        auto* loadedHost = shellHost();
        setNumCommunityServers(loadedHost ? loadedHost->communityServerCount() : 0);
        discoverInstalledApps();
    });
    connect(events, &ShellEvents::overlayEnabledChanged, this, &AppController::setOverlayEnabled);
    connect(events, &ShellEvents::hasInternetConnectionChanged, this, [this](bool value) {
        setNetworkFlag(&NetworkFlags::hasInternetConnection, value,
                       &AppController::hasInternetConnectionChanged);
    });
    connect(events, &ShellEvents::ipv4OnlineChanged, this, [this](bool value) {
        setNetworkFlag(&NetworkFlags::ipv4Online, value, &AppController::ipv4OnlineChanged);
    });
    connect(events, &ShellEvents::ipv6OnlineChanged, this, [this](bool value) {
        setNetworkFlag(&NetworkFlags::ipv6Online, value, &AppController::ipv6OnlineChanged);
    });
}

void AppController::setProxyRunning(bool value) {
    if (proxyRunning_ != value) {
        proxyRunning_ = value;
        emit proxyRunningChanged(value);
    }
}

void AppController::setNumCommunityServers(int value) {
    if (numCommunityServers_ != value) {
        numCommunityServers_ = value;
        emit numCommunityServersChanged(value);
    }
}

void AppController::setOverlayEnabled(bool value) {
    if (overlayEnabled_ != value) {
        overlayEnabled_ = value;
        emit overlayEnabledChanged(value);
    }
}

void AppController::setNetworkFlag(bool NetworkFlags::*flag, bool value,
                                   void (AppController::*changed)(bool)) {
    if (network_.*flag != value) {
        network_.*flag = value;
        emit(this->*changed)(value);
    }
}

void AppController::hideBlurCoverLater() {
    QTimer::singleShot(blurCoverDelayMs_, this, [] {
        if (auto* host = shellHost()) {
            host->hideBlurCover();
        }
    });
}

void AppController::resetTo(const char* name, const QVariant& value) {
    if (property(name) != value) {
        setProperty(name, value);
    }
}

// Interface state kept in the settings store.

bool AppController::betaSurveyShown() const {
    return storage_ && storage_->state.beta_survey_shown.read().toBool();
}
void AppController::setBetaSurveyShown(bool val) {
    if (storage_) {
        static_cast<void>(storage_->state.beta_survey_shown.write(val));
    }
    emit betaSurveyShownChanged(val);
}
void AppController::resetBetaSurveyShown() {
    resetTo("betaSurveyShown", false);
}

int AppController::applicationWindowSize() const {
    return storage_ ? storage_->general.window_size.read().toInt() : -1;
}
void AppController::setApplicationWindowSize(int val) {
    if (storage_) {
        static_cast<void>(storage_->general.window_size.write(val));
    }
    emit applicationWindowSizeChanged(val);
}
void AppController::resetApplicationWindowSize() {
    resetTo("applicationWindowSize", -1);
}

bool AppController::scannerModalShownFlag() const {
    return storage_ && storage_->state.scanner_modal_shown_flag.read().toBool();
}
void AppController::setScannerModalShownFlag(bool val) {
    if (storage_) {
        static_cast<void>(storage_->state.scanner_modal_shown_flag.write(val));
    }
    emit scannerModalShownFlagChanged(val);
}
void AppController::resetScannerModalShownFlag() {
    resetTo("scannerModalShownFlag", false);
}

int AppController::generalOnboardingState() const {
    return storage_ ? storage_->state.general_onboarding_state.read().toInt() : 0;
}
void AppController::setGeneralOnboardingState(int val) {
    if (storage_) {
        static_cast<void>(storage_->state.general_onboarding_state.write(val));
    }
    emit generalOnboardingStateChanged(val);
}
void AppController::resetGeneralOnboardingState() {
    resetTo("generalOnboardingState", 0);
}

bool AppController::generalOnboardingCreateAccountClicked() const {
    return storage_ && storage_->state.general_onboarding_create_account_clicked.read().toBool();
}
void AppController::setGeneralOnboardingCreateAccountClicked(bool val) {
    if (storage_) {
        static_cast<void>(storage_->state.general_onboarding_create_account_clicked.write(val));
    }
    emit generalOnboardingCreateAccountClickedChanged(val);
}
void AppController::resetGeneralOnboardingCreateAccountClicked() {
    resetTo("generalOnboardingCreateAccountClicked", false);
}

QString AppController::generalOnboardingSurvey() const {
    return storage_ ? storage_->state.general_onboarding_survey.read().toString() : QString();
}
void AppController::setGeneralOnboardingSurvey(QString val) {
    if (storage_) {
        static_cast<void>(storage_->state.general_onboarding_survey.write(val));
    }
    emit generalOnboardingSurveyChanged(val);
}
void AppController::resetGeneralOnboardingSurvey() {
    resetTo("generalOnboardingSurvey", QString());
}

bool AppController::dontShowCsat() const {
    return storage_ && storage_->state.dont_show_csat.read().toBool();
}
void AppController::setDontShowCsat(bool val) {
    // Read before each satisfaction pop-over; nothing binds it.
    if (storage_) {
        static_cast<void>(storage_->state.dont_show_csat.write(val));
    }
}
void AppController::resetDontShowCsat() {
    resetTo("dontShowCsat", false);
}

bool AppController::ignoreIpv4Offline() const {
    return storage_ && storage_->state.ignore_ipv4_offline.read().toBool();
}
void AppController::setIgnoreIpv4Offline(bool val) {
    if (storage_) {
        static_cast<void>(storage_->state.ignore_ipv4_offline.write(val));
    }
}
void AppController::resetIgnoreIpv4Offline() {
    resetTo("ignoreIpv4Offline", false);
}

// The interface language.

QString AppController::applicationLanguage() const {
    return storage_ ? storage_->language().code : defaultLanguage().code;
}

void AppController::setApplicationLanguage(QString val) {
    const QLocale locale(val);
    // Loaded apart, so that a language without a catalogue leaves the interface in the current one.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("morvane"), QStringLiteral("_"), translationCatalogues())) {
        logDebug("System translation initialization error for locate: " + locale.name().toStdString());
        return;
    }
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
    chooseScriptFaces(val);
    if (QQmlContext* context = QQmlEngine::contextForObject(this); context && context->engine()) {
        context->engine()->retranslate();
        logDebug("Application language changed to " + val.toStdString());
    }
    if (storage_ && applicationLanguage() != val) {
        static_cast<void>(storage_->user.language.write(val));
    }
    emit applicationLanguageChanged(val);
    if (auto* host = shellHost()) {
        host->onApplicationLanguageChanged();
        if (ShellEvents* events = host->events()) {
            connect(events, &ShellEvents::remoteBannersChanged, this,
                    &AppController::remoteBannersJsonChanged, Qt::UniqueConnection);
        }
    }
}

void AppController::resetApplicationLanguage() {
    resetTo("applicationLanguage", QStringLiteral("en_US"));
}

// Read-through state.

QString AppController::homepageNewsblogJson() const {
    auto* host = shellHost();
    return host ? host->homepageNewsblogJson() : QString();
}

bool AppController::hasEnabledApps() const {
    auto* host = shellHost();
    return host && host->hasEnabledApps();
}

QString AppController::morvaneStatsJson() const {
    auto* host = shellHost();
    return host ? host->statsJson() : QString();
}

QString AppController::remoteBannersJson() const {
    auto* host = shellHost();
    if (host) {
        if (const QString config = host->remoteBannersConfig(); !config.isEmpty()) {
            return config;
        }
    }
    const QString stored = storage_ ? storage_->state.remote_banners.read().toString() : QString();
    if (!stored.isEmpty() && host && host->isValidBannersConfig(stored)) {
        return stored;
    }
    return QStringLiteral("[]");
}

LastSessionData* AppController::lastSessionData() const {
    auto* host = shellHost();
    return host ? host->lastSessionData() : nullptr;
}

// Window, cursor and desktop actions.

QPointF AppController::getAbsCursorPos() const {
    return QPointF(QCursor::pos());
}

void AppController::resizeWindow(int xOff, int yOff, bool xMove, bool yMove) {
    auto* host = shellHost();
    QWindow* window = host ? host->mainWindow() : nullptr;
    if (!window) {
        return;
    }
    const QRect frame = window->geometry();
    const int left = xMove ? frame.left() + xOff : frame.left();
    const int top = yMove ? frame.top() + yOff : frame.top();
    window->setGeometry(left, top, frame.width() - xOff, frame.height() - yOff);
}

void AppController::setOverrideCursor(Qt::CursorShape cursor) {
    QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void AppController::restoreOverrideCursor() {
    QGuiApplication::restoreOverrideCursor();
}

int AppController::getStartCount() {
    if (!storage_) {
        return -1;
    }
    const int count = storage_->state.start_count.read().toInt();
    if (count == std::numeric_limits<int>::max()) {
        return count;
    }
    static_cast<void>(storage_->state.start_count.write(count + 1));
    return count + 1;
}

// Analytics.

EventProperties AppController::eventProperties(const QVariant& properties) {
    EventProperties pairs;
    const QVariantMap map = properties.toMap();
    // QVariantMap is ordered by key, which is the order the pairs are sent in.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        pairs.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    return pairs;
}

void AppController::track(const QString& event, const QVariant& properties) {
    if (auto* host = applicationControllersHost()) {
        host->trackEvent(event, eventProperties(properties));
    }
}

void AppController::trackApp(const QString& event, int app_id, const QVariant& properties) {
    AppsRegistry* apps = hostAppsRegistry();
    const App* app = apps ? apps->find_app(app_id) : nullptr;
    auto* host = applicationControllersHost();
    if (!app || !host) {
        return;
    }
    EventProperties pairs = eventProperties(properties);
    pairs.emplace_back("app_id", std::to_string(app->id()));
    pairs.emplace_back("app_name", app->name().toStdString());
    pairs.emplace_back("app_category", app->category().toStdString());
    host->trackEvent(event, pairs);
}

void AppController::profileSet(const QVariant& properties) {
    if (auto* host = shellHost()) {
        host->profileSet(eventProperties(properties));
    }
}

// Forwarded queries.

bool AppController::hasFsAvailable(int app_id) {
    AppsRegistry* apps = hostAppsRegistry();
    const App* app = apps ? apps->find_app(app_id) : nullptr;
    return app && app->has_fs_available();
}

void AppController::migrateAppsFromAsiaToOceania() {
    if (AppsRegistry* apps = hostAppsRegistry()) {
        apps->migrate_asia_to_oceania();
    }
}

QString AppController::getDivertDriver() const {
    auto* host = applicationControllersHost();
    const auto driver = host ? host->selectDivertDriver() : std::nullopt;
    return driver ? divertDriverToText(*driver) : QString();
}

bool AppController::isWinpktfAvailable() const {
    auto* host = applicationControllersHost();
    return host && host->isDivertDriverAvailable(DivertDriver::WinpkFilter);
}

bool AppController::isNfsdkAvailable() const {
    auto* host = applicationControllersHost();
    return host && host->isDivertDriverAvailable(DivertDriver::NetFilterSdk);
}

bool AppController::isWinDivertRunning() const {
    auto* host = shellHost();
    return host && host->isWinDivertRunning();
}

bool AppController::isDrWebFirewallRunning() const {
    auto* host = shellHost();
    return host && host->isDrWebFirewallRunning();
}

bool AppController::isShortcutsEnabled() const {
    auto* host = shellHost();
    return host && host->isShortcutsEnabled();
}

QString AppController::getEventService() const {
    auto* host = shellHost();
    return host ? host->eventServiceHost() : QString();
}

QString AppController::getPortalApiUrl() const {
    auto* host = shellHost();
    return host ? host->portalApiUrl() : QString();
}

bool AppController::debugBanners() const {
    auto* host = shellHost();
    return host && host->isDebugBannersEnabled();
}

// The proxy.

bool AppController::startProxy() {
    auto* host = shellHost();
    if (host && host->startProxy()) {
        return true;
    }
    setProxyRunning(false);
    if (host) {
        host->hideBlurCover();
    }
    return false;
}

void AppController::stopProxy() {
    if (auto* host = shellHost()) {
        host->stopProxy(true);
    }
}
