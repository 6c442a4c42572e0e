#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QJsonArray>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <chrono>

#include "controllers/async_controller.h"

class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;
class NetworkInterfacesModel;

// Multi-internet for the pages: the switch, the published adapters as JSON ranked by their
// interface metric, the user's priorities applied as metrics, and the renewal of the adapters'
// addresses, after which a discovery asked for meanwhile runs. Log lines carry no tag. GUI thread.
class MultiInternetController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet WRITE setEnableMultiInternet RESET
                   resetEnableMultiInternet NOTIFY enableMultiInternetChanged)
    Q_PROPERTY(bool ipAddressRenewNeeded READ ipAddressRenewNeeded WRITE setIpAddressRenewNeeded NOTIFY
                   ipAddressRenewNeededChanged)
    Q_PROPERTY(
        QAbstractItemModel* gamePageNetworkInterfacesModel READ gamePageNetworkInterfacesModel CONSTANT)
    Q_PROPERTY(
        QJsonArray networkInterfacesModel READ networkInterfacesModel NOTIFY networkInterfacesModelChanged)
    Q_PROPERTY(bool interfacesDiscoveryRunning READ interfacesDiscoveryRunning NOTIFY
                   interfacesDiscoveryRunningChanged)
    Q_PROPERTY(int numEnabledInterfaces READ numEnabledInterfaces NOTIFY numEnabledInterfacesChanged)
    Q_PROPERTY(int numActiveInterfaces READ numActiveInterfaces NOTIFY numActiveInterfacesChanged)
public:
    // Follows the controllers' host as it is now; the picture stays empty until the first refresh.
    explicit MultiInternetController(QObject* parent);
    ~MultiInternetController() override;
    // QML's one instance: the process-wide controller, made on first use.
    static MultiInternetController* create(QQmlEngine*, QJSEngine*);

    bool enableMultiInternet() const;
    bool ipAddressRenewNeeded() const { return ipAddressRenewNeeded_; }
    void setIpAddressRenewNeeded(bool value);
    QAbstractItemModel* gamePageNetworkInterfacesModel() const { return gamePageModel_; }
    QJsonArray networkInterfacesModel() const { return picture_; }
    bool interfacesDiscoveryRunning() const;
    int numEnabledInterfaces() const { return numEnabledInterfaces_; }
    int numActiveInterfaces() const { return numActiveInterfaces_; }
    // How long after the "ipconfig" runs a renewal still counts as running (tests shorten it).
    void setRenewSettle(std::chrono::milliseconds settle) { renewSettle_ = settle; }

    Q_INVOKABLE void enableNetworkInterface(const QString& hardware_address, bool enable);
    // Priorities by hardware address, 1 the first; every published adapter needs one. Applied as
    // metrics (priority + 9) for both families; on a failure the adapters changed before it get
    // their metrics back and the result is false.
    Q_INVOKABLE bool setNetworkInterfacesPriorities(const QVariantMap& priorities);
    Q_INVOKABLE void renewIpAddresses();
    Q_INVOKABLE void restartInterfacesDiscovery();
    Q_INVOKABLE QStringList getEnabledInterfaces() const;

public slots:
    void setEnableMultiInternet(bool val);
    void resetEnableMultiInternet();

signals:
    void enableMultiInternetChanged(bool value);
    void numEnabledInterfacesChanged(int value);
    void numActiveInterfacesChanged(int value);
    void networkInterfacesModelChanged(QJsonArray value);
    void ipAddressRenewNeededChanged(bool value);
    void finished();
    void interfacesDiscoveryRunningChanged(bool value);
    void interfaceDisconnected(QString name);

private:
    void updateNetworkInterfacesModel();

    int numEnabledInterfaces_ = 0;
    int numActiveInterfaces_ = 0;
    QPointer<NetworkInterfacesModel> interfacesModel_;
    QPointer<QAbstractItemModel> gamePageModel_;
    bool ipAddressRenewNeeded_ = false;
    bool renewInProgress_ = false;
    bool discoveryRestartPending_ = false;
    bool restartingDiscovery_ = false;
    QJsonArray picture_;
    std::chrono::milliseconds renewSettle_{2000};
};
