#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <optional>

#include "controllers/async_controller.h"
#include "core/settings/divert_driver.h"

class DiskStorage;
class QJSEngine;
class QProcess;
class QQmlEngine;
class Setting;

// The general settings page: switches kept in the settings store and applied
// where they take effect (Qt, the relay library, the hot-key service), the
// start with the user's session, the packet-redirection kit and the NDIS driver.
class GeneralSettingsController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET
                   resetStartAutomatically NOTIFY startAutomaticallyChanged)
    Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET
                   resetActivateWhenStart NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool minimizeMorvane READ minimizeMorvane WRITE setMinimizeMorvane RESET resetMinimizeMorvane
                   NOTIFY minimizeMorvaneChanged)
    Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                   resetDisplayNotification NOTIFY displayNotificationChanged)
    Q_PROPERTY(bool serverUnavailableAlerts READ serverUnavailableAlerts WRITE setServerUnavailableAlerts
                   RESET resetServerUnavailableAlerts NOTIFY serverUnavailableAlertsChanged)
    Q_PROPERTY(bool enableHighDPI READ enableHighDPI WRITE setEnableHighDPI RESET resetEnableHighDPI NOTIFY
                   enableHighDPIChanged)
    Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                   resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
    Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET
                   resetSmartOptimization NOTIFY smartOptimizationChanged)
    Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS RESET
                   resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
    Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET resetAllowDualRoutes
                   NOTIFY allowDualRoutesChanged)
    Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET
                   resetEnableHighUdpPorts NOTIFY enableHighUdpPortsChanged)
    Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET
                   resetAccuracyInRoute NOTIFY accuracyInRouteChanged)
    Q_PROPERTY(QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes
                   RESET resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
    Q_PROPERTY(QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes
                   RESET resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
    Q_PROPERTY(QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod
                   RESET resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop NOTIFY
                   hotkeyToStopChanged)
    Q_PROPERTY(
        int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE setHotkeyToStopAllConnections
            RESET resetHotkeyToStopAllConnections NOTIFY hotkeyToStopAllConnectionsChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool ndisInstalled READ ndisInstalled NOTIFY ndisInstalledChanged)
    Q_PROPERTY(bool ndisInstallInProgress READ ndisInstallInProgress NOTIFY ndisInstallInProgressChanged)
    Q_PROPERTY(bool ndisRequiresReboot READ ndisRequiresReboot NOTIFY ndisRequiresRebootChanged)
public:
    // The store comes from the controllers' host; the driver flags are probed here.
    explicit GeneralSettingsController(DiskStorage* storage, QObject* parent = nullptr);
    ~GeneralSettingsController() override;
    // QML's one instance: the process-wide controller, made on first use.
    static GeneralSettingsController* create(QQmlEngine*, QJSEngine*);

    bool startAutomatically();
    bool activateWhenStart() const;
    bool minimizeMorvane() const;
    bool displayNotification() const;
    bool serverUnavailableAlerts() const;
    bool enableHighDPI() const;
    bool realTimeOptimization() const;
    bool smartOptimization() const;
    bool enableHighPriorityQoS() const;
    bool allowDualRoutes() const;
    bool enableHighUdpPorts() const;
    QString accuracyInRoute() const;
    QString upperProtocolForRoutes() const;
    QString lowerProtocolForRoutes() const;
    QString packetRedirectionMethod() const;
    bool hotkeyToStop() const;
    int hotkeyToStopAllConnections() const;
    bool newFeatureAvailable() const;
    bool ndisInstalled() const { return ndisInstalled_; }
    bool ndisInstallInProgress() const { return installer_ != nullptr; }
    bool ndisRequiresReboot() const { return ndisRequiresReboot_; }

    // Where the installer and the autostart entry's program are looked for (the application's folder).
    void setApplicationDirectory(const QString& directory) { applicationDirectory_ = directory; }

    Q_INVOKABLE bool installNdisDriver();
    Q_INVOKABLE void enableAutostartByDefault();
    Q_INVOKABLE void resetNetwork();
    Q_INVOKABLE void stopResetNetwork();

signals:
    void startAutomaticallyChanged(bool value);
    void activateWhenStartChanged(bool value);
    void minimizeMorvaneChanged(bool value);
    void displayNotificationChanged(bool value);
    void serverUnavailableAlertsChanged(bool value);
    void enableHighDPIChanged(bool value);
    void realTimeOptimizationChanged(bool value);
    void smartOptimizationChanged(bool value);
    void enableHighPriorityQoSChanged(bool value);
    void allowDualRoutesChanged(bool value);
    void enableHighUdpPortsChanged(bool value);
    void accuracyInRouteChanged(QString value);
    void upperProtocolForRoutesChanged(QString value);
    void lowerProtocolForRoutesChanged(QString value);
    void packetRedirectionMethodChanged(QString value);
    void hotkeyToStopChanged(bool value);
    void hotkeyToStopAllConnectionsChanged(int value);
    void newFeatureAvailableChanged(bool value);
    void ndisInstalledChanged(bool value);
    void ndisRequiresRebootChanged(bool value);
    void networkResetSuccess();
    void networkResetError(QString error);
    void networkResetProgress(int step);
    void ndisInstallFinished(bool success);
    void ndisInstallInProgressChanged(bool value);

public slots:
    void setStartAutomatically(bool val);
    void resetStartAutomatically();
    void setActivateWhenStart(bool val);
    void resetActivateWhenStart();
    void setMinimizeMorvane(bool val);
    void resetMinimizeMorvane();
    void setDisplayNotification(bool val);
    void resetDisplayNotification();
    void setServerUnavailableAlerts(bool val);
    void resetServerUnavailableAlerts();
    void setEnableHighDPI(bool val);
    void resetEnableHighDPI();
    void setRealTimeOptimization(bool val);
    void resetRealTimeOptimization();
    void setSmartOptimization(bool val);
    void resetSmartOptimization();
    void setEnableHighPriorityQoS(bool val);
    void resetEnableHighPriorityQoS();
    void setAllowDualRoutes(bool val);
    void resetAllowDualRoutes();
    void setEnableHighUdpPorts(bool val);
    void resetEnableHighUdpPorts();
    void setAccuracyInRoute(QString val);
    void resetAccuracyInRoute();
    void setUpperProtocolForRoutes(QString val);
    void resetUpperProtocolForRoutes();
    void setLowerProtocolForRoutes(QString val);
    void resetLowerProtocolForRoutes();
    void setPacketRedirectionMethod(QString val);
    void resetPacketRedirectionMethod();
    void setHotkeyToStop(bool val);
    void resetHotkeyToStop();
    void setHotkeyToStopAllConnections(int val);
    void resetHotkeyToStopAllConnections();
    void setNewFeatureAvailable(bool val);
    void resetNewFeatureAvailable();

    // The proxy started with this kit (MorvaneApp::proxy_started).
    void onProxyStarted(DivertDriver driver);

protected:
    std::function<QVariant()> blockingPartOf(const QString& property, const QVariant& value) override;
    void finishWrite(const QString& property, const QVariant& value, const QVariant& blockingResult) override;

private:
    bool readBool(Setting& setting) const;
    void store(Setting& setting, const QVariant& value) const;
    template <class Setter>
    void postLibraryCall(Setter setter);
    // Writes the reset value through the property system, so the setter runs, when it differs.
    template <class Value>
    void resetTo(const char* name, const Value& resetValue) {
        const QVariant wanted = QVariant::fromValue(resetValue);
        if (property(name) != wanted) {
            setProperty(name, wanted);
        }
    }
    void applyStartupResult(bool enabled, const QString& error);
    void fallBackToCurrentKit(std::optional<DivertDriver> current);
    void onInstallerFinished();

    DiskStorage* storage_;
    QString applicationDirectory_;
    bool ndisInstalled_ = false;
    bool ndisRequiresReboot_ = false;
    QObject* installer_ = nullptr;
    bool restartChosen_ = false;
    std::optional<bool> autostart_;
};
