#include "controllers/fps_boost_controller.h"

#include <QFutureWatcher>
#include <QJSEngine>
#include <QMetaProperty>
#include <QPair>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "controllers/controllers_host.h"
#include "controllers/fps_boost_tweaks.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "network/network_interfaces_model.h"
#include "performance/energy_efficient_ethernet.h"
#include "performance/fast_keys.h"
#include "performance/game_bar.h"
#include "performance/journaled_tweak.h"
#include "performance/power_plan.h"
#include "performance/process_tweaker.h"
#include "performance/service_tweaks.h"
#include "performance/tweak_journal.h"
#include "platform/win/system_info.h"

namespace {

FpsBoostController* fpsBoostControllerInstance = nullptr;
constexpr int seenFeatureId = 3;
constexpr int eeeConnectivityPauseMs = 10000;

void showHostError(const QString& title, const QString& message) {
    if (auto* host = controllersHost()) {
        host->showError(title, message);
    }
}

DiskStorage* fpsStorage() {
    auto* host = controllersHost();
    return host ? host->storage() : nullptr;
}

// The setting of the fps-boost table, or empty without a store.
template <class Read>
auto withStorage(Read read, decltype(read(std::declval<DiskStorage&>())) fallback) {
    DiskStorage* storage = fpsStorage();
    return storage ? read(*storage) : fallback;
}

}  // namespace

FpsBoostController::FpsBoostController(QObject* parent, std::shared_ptr<TweakJournal> journal)
    : AsyncController(parent), journal_(journal ? std::move(journal) : processTweakJournal()) {
    logDebug("Starting ProcessTweaker");
    processTweaker_ = new ProcessTweaker(
        {[] {
             return withStorage([](DiskStorage& s) { return s.fps_boost.prioritize_games.read().toBool(); },
                                false);
         },
         [] {
             return withStorage(
                 [](DiskStorage& s) { return s.fps_boost.deprioritize_system.read().toBool(); }, false);
         }},
        *journal_, {}, this);
    if (auto* host = controllersHost()) {
        // The relayed processes: a game's first connection raises it, its last one puts it back.
        host->followRelayedProcesses(
            processTweaker_,
            [tweaker = processTweaker_](std::uint32_t process, bool isGame) {
                tweaker->onFirstAppConnectionCreated(process, isGame);
            },
            [tweaker = processTweaker_](std::uint32_t process) { tweaker->restorePriority(process); });
    }
    processTweaker_->start();
    if (inputLagReducer_.isAvailable()) {
        inputLagReducer_.setEnabled(
            withStorage([](DiskStorage& s) { return s.fps_boost.input_lag_reducer.read().toBool(); }, false));
    } else {
        logDebug("Input lag reducer is not available");
    }
}

FpsBoostController::~FpsBoostController() {
    // The tweaker puts the processes it changed back while the journal it writes to still exists.
    delete processTweaker_;
    waitForNetworkAdapterRestarts();
    if (fpsBoostControllerInstance == this) {
        fpsBoostControllerInstance = nullptr;
    }
}

FpsBoostController* FpsBoostController::create(QQmlEngine*, QJSEngine*) {
    if (!fpsBoostControllerInstance) {
        fpsBoostControllerInstance = new FpsBoostController(nullptr);
    }
    return fpsBoostControllerInstance;
}

bool FpsBoostController::cached(const char* property) {
    const QString name = QLatin1String(property);
    Cache& cache = caches_[name];
    if (!cache.readInFlight) {
        cache.readInFlight = true;
        const SystemTweak* tweak = systemTweak(name);
        auto* watcher = new QFutureWatcher<bool>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, name] {
            watcher->deleteLater();
            try {
                onRead(name, watcher->future().result());
            } catch (const std::exception& e) {
                // A failed query must not stop the tweak from being read again.
                caches_[name].readInFlight = false;
                caches_[name].writtenWhileReading = false;
                logError("[FpsBoost] Reading " + name.toStdString() + " failed: " + e.what());
            }
        });
        watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), tweak->query));
    }
    return cache.cachedValue;
}

void FpsBoostController::onRead(const QString& property, bool value) {
    Cache& cache = caches_[property];
    cache.readInFlight = false;
    const bool overridden = cache.writtenWhileReading;
    cache.writtenWhileReading = false;
    if (!overridden && value != cache.cachedValue) {
        cache.cachedValue = value;
        const int index = metaObject()->indexOfProperty(property.toLatin1().constData());
        metaObject()->property(index).notifySignal().invoke(this, Q_ARG(bool, value));
    }
}

std::function<QVariant()> FpsBoostController::prepareSwitch(const SystemTweak& tweak, bool on) {
    if (tweak.journalName == tweak_names::energyEfficientEthernet) {
        // The adapters restart: the lost connection is not the service's fault.
        auto* host = controllersHost();
        if (NetworkInterfacesModel* interfaces = host ? host->networkInterfaces() : nullptr) {
            interfaces->pauseConnectivityCheck(eeeConnectivityPauseMs);
        }
    }
    if (auto found = caches_.find(QLatin1String(tweak.property)); found != caches_.end()) {
        found->writtenWhileReading = found->readInFlight;
        found->cachedValue = on;
    }
    return [journal = journal_, &tweak, on] {
        const TweakSwitch outcome = switchSystemTweak(*journal, tweak, on);
        return QVariant(QVariantList{outcome.succeeded, outcome.value});
    };
}

void FpsBoostController::finishSwitch(const SystemTweak& tweak, const QVariant& outcome) {
    const QVariantList result = outcome.toList();
    if (result.size() != 2 || !result[0].toBool()) {
        showHostError(tr("Cannot switch state"), tr(tweak.failure));
        return;
    }
    const int index = metaObject()->indexOfProperty(tweak.property);
    metaObject()->property(index).notifySignal().invoke(this, Q_ARG(bool, result[1].toBool()));
}

void FpsBoostController::writeTweak(const char* property, bool value) {
    const SystemTweak& tweak = *systemTweak(QLatin1String(property));
    finishSwitch(tweak, prepareSwitch(tweak, value)());
}

void FpsBoostController::resetTweak(const char* property) {
    const SystemTweak& tweak = *systemTweak(QLatin1String(property));
    if (tweak.query()) {
        writeTweak(property, false);
    }
}

std::function<QVariant()> FpsBoostController::blockingPartOf(const QString& property, const QVariant& value) {
    const SystemTweak* tweak = systemTweak(property);
    if (!tweak || !value.isValid()) {
        return {};
    }
    return prepareSwitch(*tweak, value.toBool());
}

void FpsBoostController::finishWrite(const QString& property, const QVariant& value,
                                     const QVariant& blockingResult) {
    if (const SystemTweak* tweak = systemTweak(property); tweak && value.isValid()) {
        finishSwitch(*tweak, blockingResult);
        return;
    }
    AsyncController::finishWrite(property, value, blockingResult);
}

bool FpsBoostController::enableUltimatePerfPlan() const {
    return systemTweak(QStringLiteral("enableUltimatePerfPlan"))->query();
}

void FpsBoostController::storeSetting(Setting* setting, const QVariant& value) {
    if (setting && !setting->write(value)) {
        logError("[FpsBoost] Cannot store " + setting->qualified_name());
    }
}

bool FpsBoostController::maxGamesPriority() const {
    return withStorage([](DiskStorage& s) { return s.fps_boost.prioritize_games.read().toBool(); }, false);
}

void FpsBoostController::setMaxGamesPriority(bool value) {
    DiskStorage* storage = fpsStorage();
    storeSetting(storage ? &storage->fps_boost.prioritize_games : nullptr, value);
    emit maxGamesPriorityChanged(value);
}

void FpsBoostController::resetMaxGamesPriority() {
    if (maxGamesPriority()) {
        setMaxGamesPriority(false);
    }
}

bool FpsBoostController::minSystemPriority() const {
    return withStorage([](DiskStorage& s) { return s.fps_boost.deprioritize_system.read().toBool(); }, false);
}

void FpsBoostController::setMinSystemPriority(bool value) {
    DiskStorage* storage = fpsStorage();
    storeSetting(storage ? &storage->fps_boost.deprioritize_system : nullptr, value);
    if (!value) {
        processTweaker_->restoreLowered();
    }
    emit minSystemPriorityChanged(value);
}

void FpsBoostController::resetMinSystemPriority() {
    if (minSystemPriority()) {
        setMinSystemPriority(false);
    }
}

void FpsBoostController::setEnableInputLagReducer(bool value) {
    if (value == inputLagReducer_.enabled() || !inputLagReducer_.isAvailable() ||
        !inputLagReducer_.setEnabled(value)) {
        return;
    }
    DiskStorage* storage = fpsStorage();
    storeSetting(storage ? &storage->fps_boost.input_lag_reducer : nullptr, value);
    emit enableInputLagReducerChanged(inputLagReducer_.enabled());
}

void FpsBoostController::resetEnableInputLagReducer() {
    if (inputLagReducer_.enabled()) {
        setEnableInputLagReducer(false);
    }
}

bool FpsBoostController::newFeatureAvailable() const {
    return withStorage(
        [](DiskStorage& s) { return s.fps_boost.new_feature_id.read().toInt() != seenFeatureId; }, true);
}

void FpsBoostController::setNewFeatureAvailable(bool value) {
    DiskStorage* storage = fpsStorage();
    storeSetting(storage ? &storage->fps_boost.new_feature_id : nullptr, value ? 0 : seenFeatureId);
    emit newFeatureAvailableChanged(value);
}

void FpsBoostController::resetNewFeatureAvailable() {
    if (newFeatureAvailable()) {
        setNewFeatureAvailable(false);
    }
}

bool FpsBoostController::quickKeys() const {
    return withStorage([](DiskStorage& s) { return s.general.quick_keys.read().toBool(); }, false);
}

void FpsBoostController::setQuickKeys(bool value) {
    auto* host = controllersHost();
    const std::shared_ptr<FastKeys> keys = host ? host->fastKeys() : nullptr;
    if (!keys) {
        return;
    }
    if (!(value ? keys->enable() : keys->disable())) {
        // The switch goes back to the state in force.
        emit quickKeysChanged(quickKeys());
        return;
    }
    DiskStorage* storage = fpsStorage();
    storeSetting(storage ? &storage->general.quick_keys : nullptr, value);
    emit quickKeysChanged(value);
}

void FpsBoostController::resetQuickKeys() {
    if (quickKeys()) {
        setQuickKeys(false);
    }
}

bool FpsBoostController::isPowerConfigAvailable() const {
    return power_config::isPowerConfigAvailable();
}

bool FpsBoostController::canDisableGameBar() const {
    return ::canDisableGameBar();
}

bool FpsBoostController::canDisableSuperFetch() const {
    return ::canDisableSuperFetch();
}

void FpsBoostController::restartComputer() {
    if (!restartSystem()) {
        showHostError(tr("Failed"), tr("Could not restart computer"));
    }
}

void FpsBoostController::checkEnergyEfficientEthernet() {
    if (eeeCheckStarted_) {
        return;
    }
    eeeCheckStarted_ = true;
    auto* watcher = new QFutureWatcher<QPair<bool, bool>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        try {
            const auto [enabled, supported] = watcher->future().result();
            confirmDisableEnergyEffEthernet(enabled, supported);
        } catch (const std::exception& e) {
            logError(std::string("[EEE] Cannot check the adapters: ") + e.what());
        }
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [] {
        const bool supported = isEnergyEfficientEthernetSupported();
        return qMakePair(isEnergyEfficientEthernetEnabled(), supported);
    }));
}

void FpsBoostController::confirmDisableEnergyEffEthernet(bool enabled, bool supported) {
    if (supported != energyEffEthernetSupported_) {
        energyEffEthernetSupported_ = supported;
        emit energyEffEthernetSupportedChanged(supported);
    }
    DiskStorage* storage = fpsStorage();
    auto* host = controllersHost();
    // Adapters without the feature read as "on" (no value): asking then would restart them for nothing.
    if (!enabled || !supported || !storage || !host ||
        storage->fps_boost.user_asked_to_disabled_eee.read().toBool()) {
        return;
    }
    host->askQuestion(
        QStringLiteral("Energy Efficient Ethernet"),
        tr("Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data "
           "activity, but leads to performance impact. But to disable EEE now, network adapters "
           "must be restarted and Internet-connections must be interrupted."),
        tr("Disable EEE and restart network adapters now?"),
        [guard = QPointer<FpsBoostController>(this)] {
            if (guard) {
                guard->setDisableEnergyEffEthernet(true);
            }
        },
        {});
    storeSetting(&storage->fps_boost.user_asked_to_disabled_eee, true);
}
