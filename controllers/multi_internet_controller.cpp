/*
 * Keeps a ranked JSON picture of the multi-internet adapters for QML and runs address renewals and
 * discovery restarts. Signals from the interfaces model lead to updateNetworkInterfacesModel,
 * which joins the host's adapters with the system's IPv4 metrics, sorts them and publishes the
 * picture and its counts. A renewal blocks on a pool thread and then returns to the controller's
 * thread by a queued call. Discovery and renewal are kept apart by flags: a restart requested
 * during a renewal waits until the renewal has settled.
 */
#include "controllers/multi_internet_controller.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "network/network_interfaces_model.h"
#include "platform/win/command_runner.h"
#include "platform/win/interface_metrics.h"

namespace {

// Set by create() and cleared by the destructor of that same object, so a later create() makes a
// new controller instead of returning a dangling pointer.
MultiInternetController* multiInternetControllerInstance = nullptr;

// The metric an adapter ranks by when the interface table has no row for it.
constexpr int unlistedInterfaceMetric = 25;
// "ipconfig" waits for the system's DHCP exchange; it has no limit of its own.
constexpr int ipconfigTimeoutMs = 120000;

// The text of the first address of the family, an IPv6 one with its scope after "%".
QString firstAddress(const NetworkInterface& iface, bool ipv6) {
    // Takes the first entry of the wanted family in list order. With none, a null string is
    // returned and the picture shows an empty address.
    for (const auto& entry : iface.addresses) {
        if (entry.address.is_v6() == ipv6) {
            return QString::fromStdString(entry.address.to_string());
        }
    }
    return {};
}

}  // namespace

// Without a host the controller stays usable but empty: both model pointers remain null, and the
// methods that use interfacesModel_ test it first.
MultiInternetController::MultiInternetController(QObject* parent) : AsyncController(parent) {
    auto* host = controllersHost();
    if (!host) {
        return;
    }
    gamePageModel_ = host->interfaceChoicesModel();
    interfacesModel_ = host->networkInterfaces();
    if (auto* model = interfacesModel_.data()) {
        connect(model, &NetworkInterfacesModel::interfaceFound, this,
                [](const std::shared_ptr<NetworkInterface>& iface) {
                    if (hasLog()) {
                        logDebug("Multi-internet interface found: {} ({}), enabled={}",
                                 iface->macAddress.toStdString(), iface->name.toStdString(),
                                 (iface->useInMultiInternet() ? 1 : 0));
                    }
                });
        connect(model, &NetworkInterfacesModel::interfaceDisconnected, this,
                &MultiInternetController::interfaceDisconnected);
        connect(model, &NetworkInterfacesModel::finished, this, [this] {
            // Stopping a running discovery may itself report the end of the run. During a restart
            // that is not a real end, so neither the picture nor finished() follows from it.
            if (!restartingDiscovery_) {
                updateNetworkInterfacesModel();
                emit finished();
            }
        });
        connect(model, &NetworkInterfacesModel::discoveryRunningChanged, this,
                &MultiInternetController::interfacesDiscoveryRunningChanged);
        // A slow public-address answer reaches the cards without waiting for the next discovery.
        connect(model, &NetworkInterfacesModel::publicAddressFound, this, [this] {
            if (!restartingDiscovery_) {
                updateNetworkInterfacesModel();
            }
        });
    }
    // The switch's change signal comes from here, by following the host's flag;
    // setEnableMultiInternet emits nothing itself, so changes made elsewhere are announced the
    // same way.
    host->followMultiInternetFlag(this, [this](bool value) { emit enableMultiInternetChanged(value); });
}

MultiInternetController::~MultiInternetController() {
    if (multiInternetControllerInstance == this) {
        multiInternetControllerInstance = nullptr;
    }
}

MultiInternetController* MultiInternetController::create(QQmlEngine*, QJSEngine*) {
    if (!multiInternetControllerInstance) {
        multiInternetControllerInstance = new MultiInternetController(nullptr);
    }
    return multiInternetControllerInstance;
}

bool MultiInternetController::enableMultiInternet() const {
    auto* host = controllersHost();
    return host && host->isMultiInternetEnabled();
}

void MultiInternetController::setEnableMultiInternet(bool val) {
    if (auto* host = controllersHost()) {
        (void)host->setMultiInternetEnabled(val);
    }
}

void MultiInternetController::resetEnableMultiInternet() {
    if (enableMultiInternet()) {
        // Goes through the property system, which calls the WRITE function,
        // setEnableMultiInternet. Nothing is written when the switch is already off.
        setProperty("enableMultiInternet", false);
    }
}

void MultiInternetController::setIpAddressRenewNeeded(bool value) {
    if (ipAddressRenewNeeded_ != value) {
        ipAddressRenewNeeded_ = value;
        emit ipAddressRenewNeededChanged(value);
    }
}

bool MultiInternetController::interfacesDiscoveryRunning() const {
    return interfacesModel_ && interfacesModel_->discoveryRunning();
}

void MultiInternetController::enableNetworkInterface(const QString& hardware_address, bool enable) {
    if (auto* host = controllersHost()) {
        (void)host->setMultiInternetInterfaceEnabled(hardware_address, enable);
    }
    // Refreshed whatever the host answered, so that a card whose change was refused goes back to
    // the real state.
    updateNetworkInterfacesModel();
}

// Returns names, not hardware addresses. While the switch is off the list is empty, even if single
// adapters are marked for use.
QStringList MultiInternetController::getEnabledInterfaces() const {
    auto* host = controllersHost();
    if (!host || !host->isMultiInternetEnabled()) {
        return {};
    }
    QStringList names;
    for (const auto& iface : host->multiInternetInterfaces()) {
        if (iface->useInMultiInternet()) {
            names << iface->name;
        }
    }
    return names;
}

void MultiInternetController::updateNetworkInterfacesModel() {
    auto* host = controllersHost();
    const auto interfaces =
        host ? host->multiInternetInterfaces() : std::vector<std::shared_ptr<NetworkInterface>>{};
    std::vector<IpInterfaceRow> rows;
    // A failed read is logged and the refresh goes on: an adapter without a row ranks by
    // unlistedInterfaceMetric, 25.
    if (const int error = readIpv4InterfaceTable(rows); error != 0) {
        logError("Getting interfaces metrics failed: {}", error);
    }
    const auto metricOf = [&rows](int index) {
        const auto row = std::find_if(rows.begin(), rows.end(), [index](const IpInterfaceRow& r) {
            return static_cast<int>(r.index) == index;
        });
        return row == rows.end() ? unlistedInterfaceMetric : static_cast<int>(row->metric);
    };
    // Positions are sorted instead of the adapters, so interfaces itself stays in the host's
    // order.
    std::vector<std::size_t> order(interfaces.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Lowest metric first, ties by lower interface index. For example, index 7 with metric 10,
    // index 9 with metric 25 and index 4 without a row (taken as 25) come out as 7, 4, 9 and get
    // the priorities 1, 2, 3.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int metricA = metricOf(interfaces[a]->index);
        const int metricB = metricOf(interfaces[b]->index);
        return metricA != metricB ? metricA < metricB : interfaces[a]->index < interfaces[b]->index;
    });
    QJsonArray picture;
    int enabled = 0;
    int active = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const auto& iface = *interfaces[order[place]];
        picture.append(QJsonObject{{"index", iface.index},
                                   {"name", iface.name},
                                   {"device", iface.device},
                                   {"macAddress", iface.macAddress},
                                   {"enabled", iface.useInMultiInternet()},
                                   {"publicIPv4", iface.publicIPv4},
                                   {"publicIPv6", iface.publicIPv6},
                                   {"isp", iface.isp},
                                   {"active", iface.isActive()},
                                   {"metric", metricOf(iface.index)},
                                   {"priority", static_cast<int>(place + 1)},
                                   {"ipv4", firstAddress(iface, false)},
                                   {"ipv6", firstAddress(iface, true)}});
        enabled += iface.useInMultiInternet() ? 1 : 0;
        active += iface.isActive() ? 1 : 0;
    }
    // The counts are announced only when they change, whereas the picture is announced on every
    // refresh, even if its content is the same.
    if (enabled != numEnabledInterfaces_) {
        numEnabledInterfaces_ = enabled;
        emit numEnabledInterfacesChanged(enabled);
    }
    if (active != numActiveInterfaces_) {
        numActiveInterfaces_ = active;
        emit numActiveInterfacesChanged(active);
    }
    picture_ = picture;
    emit networkInterfacesModelChanged(picture_);
}

// Runs "/release" and then "/renew", each for up to 120000 ms, which is why they run on a pool
// thread and not on the GUI thread. A second call during a renewal is ignored. The "needed" mark
// is dropped at the start, not on success, since the results of the runs are not examined.
void MultiInternetController::renewIpAddresses() {
    if (renewInProgress_) {
        return;
    }
    logDebug("Renewing IP addresses");
    ipAddressRenewNeeded_ = false;
    renewInProgress_ = true;
    emit ipAddressRenewNeededChanged(false);
    if (interfacesModel_) {
        // Releasing the addresses cuts connectivity on purpose, so the model's check is asked to
        // pause for 10000 ms.
        interfacesModel_->pauseConnectivityCheck(10000);
    }
    const QPointer<MultiInternetController> self(this);
    (void)QtConcurrent::run([self] {
        // What the runs give back is not looked at: the renewal ends the same way.
        for (const char* step : {"/release", "/renew"}) {
            (void)commandRunner()->run(QStringLiteral("ipconfig"), {QString::fromLatin1(step)},
                                       ipconfigTimeoutMs);
        }
        if (auto* target = self.data()) {
            // Queued to the controller's thread, because the renewal flags are plain bools without
            // a lock and the timer needs a thread with an event loop.
            QMetaObject::invokeMethod(
                target,
                [self] {
                    if (!self) {
                        return;
                    }
                    // The controller is the timer's context object, so the callback is dropped if
                    // the controller dies during the wait; that is why self is not tested again
                    // inside.
                    QTimer::singleShot(self->renewSettle_, self.data(), [self] {
                        // Cleared before the deferred restart; otherwise
                        // restartInterfacesDiscovery would see a renewal in progress and defer
                        // itself again.
                        self->renewInProgress_ = false;
                        if (self->discoveryRestartPending_) {
                            logDebug("Running deferred discovery after IP renew.");
                            self->restartInterfacesDiscovery();
                        } else {
                            logDebug("IP renew completed — no pending discovery.");
                        }
                    });
                },
                Qt::QueuedConnection);
        }
    });
}

void MultiInternetController::restartInterfacesDiscovery() {
    if (renewInProgress_) {
        logDebug("Discovery requested during IP renew — scheduling deferred restart.");
        // However many requests arrive during a renewal, they collapse into this one flag and lead
        // to a single restart.
        discoveryRestartPending_ = true;
        return;
    }
    discoveryRestartPending_ = false;
    if (!interfacesModel_) {
        return;
    }
    // Raised just around the stop, so that signals emitted directly by stopDiscovery are ignored,
    // and lowered before startDiscovery so that those of the new run count.
    restartingDiscovery_ = true;
    interfacesModel_->stopDiscovery();
    restartingDiscovery_ = false;
    (void)interfacesModel_->startDiscovery(false, false);
}
