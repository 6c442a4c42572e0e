#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <memory>

#include "controllers/async_controller.h"
#include "performance/input_lag_reducer.h"

class ProcessTweaker;
class QJSEngine;
class QQmlEngine;
class Setting;
struct SystemTweak;
class TweakJournal;

// The performance boost's switches. The system tweaks are read lazily on the
// pool (one query per tweak in flight; a write during a query wins) and
// switched through the tweak journal, so that off, reset and Default put back
// exactly what was there; the other options are settings of ours.
class FpsBoostController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET
                   resetMaxGamesPriority NOTIFY maxGamesPriorityChanged)
    Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET
                   resetMinSystemPriority NOTIFY minSystemPriorityChanged)
    Q_PROPERTY(bool disableEnergyEffEthernet READ disableEnergyEffEthernet WRITE setDisableEnergyEffEthernet
                   RESET resetDisableEnergyEffEthernet NOTIFY disableEnergyEffEthernetChanged)
    Q_PROPERTY(bool disableGameBar READ disableGameBar WRITE setDisableGameBar RESET resetDisableGameBar
                   NOTIFY disableGameBarChanged)
    Q_PROPERTY(bool disableCoreParking READ disableCoreParking WRITE setDisableCoreParking RESET
                   resetDisableCoreParking NOTIFY disableCoreParkingChanged)
    Q_PROPERTY(bool disableNtfsLastAccess READ disableNtfsLastAccess WRITE setDisableNtfsLastAccess RESET
                   resetDisableNtfsLastAccess NOTIFY disableNtfsLastAccessChanged)
    Q_PROPERTY(bool disableWinPerfCounters READ disableWinPerfCounters WRITE setDisableWinPerfCounters RESET
                   resetDisableWinPerfCounters NOTIFY disableWinPerfCountersChanged)
    Q_PROPERTY(bool disableSuperFetch READ disableSuperFetch WRITE setDisableSuperFetch RESET
                   resetDisableSuperFetch NOTIFY disableSuperFetchChanged)
    Q_PROPERTY(bool disableWindowsSearch READ disableWindowsSearch WRITE setDisableWindowsSearch RESET
                   resetDisableWindowsSearch NOTIFY disableWindowsSearchChanged)
    Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE setEnableUltimatePerfPlan RESET
                   resetEnableUltimatePerfPlan NOTIFY enableUltimatePerfPlanChanged)
    Q_PROPERTY(bool enableInputLagReducer READ enableInputLagReducer WRITE setEnableInputLagReducer RESET
                   resetEnableInputLagReducer NOTIFY enableInputLagReducerChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY quickKeysChanged)
    Q_PROPERTY(bool energyEffEthernetSupported READ energyEffEthernetSupported NOTIFY
                   energyEffEthernetSupportedChanged)
public:
    // The journal is the process's unless tests give one of their own.
    explicit FpsBoostController(QObject* parent, std::shared_ptr<TweakJournal> journal = {});
    ~FpsBoostController() override;
    // QML's one instance: the process-wide controller, made on first use.
    static FpsBoostController* create(QQmlEngine*, QJSEngine*);

    // Settings of ours: raise games, lower the listed background programs.
    bool maxGamesPriority() const;
    void setMaxGamesPriority(bool value);
    void resetMaxGamesPriority();
    bool minSystemPriority() const;
    // Off puts the lowered processes back as they were.
    void setMinSystemPriority(bool value);
    void resetMinSystemPriority();

    // The cached system tweaks (true: applied); the first read answers false and starts a query.
    bool disableEnergyEffEthernet() { return cached("disableEnergyEffEthernet"); }
    void setDisableEnergyEffEthernet(bool value) { writeTweak("disableEnergyEffEthernet", value); }
    void resetDisableEnergyEffEthernet() { resetTweak("disableEnergyEffEthernet"); }
    bool disableGameBar() { return cached("disableGameBar"); }
    void setDisableGameBar(bool value) { writeTweak("disableGameBar", value); }
    void resetDisableGameBar() { resetTweak("disableGameBar"); }
    bool disableCoreParking() { return cached("disableCoreParking"); }
    void setDisableCoreParking(bool value) { writeTweak("disableCoreParking", value); }
    void resetDisableCoreParking() { resetTweak("disableCoreParking"); }
    bool disableNtfsLastAccess() { return cached("disableNtfsLastAccess"); }
    void setDisableNtfsLastAccess(bool value) { writeTweak("disableNtfsLastAccess", value); }
    void resetDisableNtfsLastAccess() { resetTweak("disableNtfsLastAccess"); }
    bool disableWinPerfCounters() { return cached("disableWinPerfCounters"); }
    void setDisableWinPerfCounters(bool value) { writeTweak("disableWinPerfCounters", value); }
    void resetDisableWinPerfCounters() { resetTweak("disableWinPerfCounters"); }
    bool disableSuperFetch() { return cached("disableSuperFetch"); }
    void setDisableSuperFetch(bool value) { writeTweak("disableSuperFetch", value); }
    void resetDisableSuperFetch() { resetTweak("disableSuperFetch"); }
    bool disableWindowsSearch() { return cached("disableWindowsSearch"); }
    void setDisableWindowsSearch(bool value) { writeTweak("disableWindowsSearch", value); }
    void resetDisableWindowsSearch() { resetTweak("disableWindowsSearch"); }
    // The program's power plan, read afresh on every read.
    bool enableUltimatePerfPlan() const;
    void setEnableUltimatePerfPlan(bool value) { writeTweak("enableUltimatePerfPlan", value); }
    void resetEnableUltimatePerfPlan() { resetTweak("enableUltimatePerfPlan"); }

    // The input-lag reducer; a switch the system refuses changes nothing.
    bool enableInputLagReducer() const { return inputLagReducer_.enabled(); }
    void setEnableInputLagReducer(bool value);
    void resetEnableInputLagReducer();
    // The page's new features are not marked seen yet.
    bool newFeatureAvailable() const;
    void setNewFeatureAvailable(bool value);
    void resetNewFeatureAvailable();
    // The quick-keys choice; a switch the system refuses shows the stored state again.
    bool quickKeys() const;
    void setQuickKeys(bool value);
    void resetQuickKeys();

    // Some adapter offers Energy-Efficient Ethernet; true until the check has answered.
    bool energyEffEthernetSupported() const { return energyEffEthernetSupported_; }
    // Once per process: asks whether the adapters offer it and, where it is on, once per installation
    // whether to switch it off.
    Q_INVOKABLE void checkEnergyEfficientEthernet();

    // Whether the tweaks are offered at all.
    Q_INVOKABLE bool isPowerConfigAvailable() const;
    Q_INVOKABLE bool isInputLagReducerAvailable() const { return inputLagReducer_.isAvailable(); }
    Q_INVOKABLE bool canDisableGameBar() const;
    Q_INVOKABLE bool canDisableSuperFetch() const;
    // Asks the system to restart now; a refusal is shown as an error.
    Q_INVOKABLE void restartComputer();

    // A query in flight for the property (tests).
    bool isReading(const QString& property) const { return caches_.value(property).readInFlight; }

signals:
    void maxGamesPriorityChanged(bool value);
    void minSystemPriorityChanged(bool value);
    void disableEnergyEffEthernetChanged(bool value);
    void disableGameBarChanged(bool value);
    void disableCoreParkingChanged(bool value);
    void disableNtfsLastAccessChanged(bool value);
    void disableWinPerfCountersChanged(bool value);
    void disableSuperFetchChanged(bool value);
    void disableWindowsSearchChanged(bool value);
    void enableUltimatePerfPlanChanged(bool value);
    void enableInputLagReducerChanged(bool value);
    void newFeatureAvailableChanged(bool value);
    void quickKeysChanged(bool value);
    void energyEffEthernetSupportedChanged(bool value);

protected:
    std::function<QVariant()> blockingPartOf(const QString& property, const QVariant& value) override;
    void finishWrite(const QString& property, const QVariant& value, const QVariant& blockingResult) override;

private:
    struct Cache {
        bool cachedValue = false;
        bool readInFlight = false;
        bool writtenWhileReading = false;
    };

    bool cached(const char* property);
    void onRead(const QString& property, bool value);
    void writeTweak(const char* property, bool value);
    void resetTweak(const char* property);
    // The write's bookkeeping (GUI thread) and its blocking part.
    std::function<QVariant()> prepareSwitch(const SystemTweak& tweak, bool on);
    void finishSwitch(const SystemTweak& tweak, const QVariant& outcome);
    void storeSetting(Setting* setting, const QVariant& value);
    // The check's answer on the GUI thread: the question, where it is still to be asked.
    void confirmDisableEnergyEffEthernet(bool enabled, bool supported);

    QHash<QString, Cache> caches_;
    std::shared_ptr<TweakJournal> journal_;
    ProcessTweaker* processTweaker_ = nullptr;
    InputLagReducer inputLagReducer_;
    bool eeeCheckStarted_ = false;
    bool energyEffEthernetSupported_ = true;
};
