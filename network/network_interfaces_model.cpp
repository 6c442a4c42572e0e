#include "network/network_interfaces_model.h"

#include "network/interface_discovery.h"

#include <QTimer>

#include "core/log.h"
#include "platform/win/network_changes.h"

NetworkInterfacesModel::NetworkInterfacesModel(QObject* parent)
    : QObject(parent), changeSettleTimer_(new QTimer(this)), connectivityTimer_(new QTimer(this)) {
    connect(connectivityTimer_, &QTimer::timeout, this, &NetworkInterfacesModel::checkInterfaceChanges);
    changeSettleTimer_->setSingleShot(true);
    connect(changeSettleTimer_, &QTimer::timeout, this, [this] {
        if (connectivityPaused_ || !ipv4Probe_) {
            return;
        }
        logDebug("[NetworkInterfaces] Network configuration changed, checking connectivity");
        ipv4Probe_->probeNow();
        ipv6Probe_->probeNow();
    });
}

void NetworkInterfacesModel::startConnectivityCheck(const ConnectivitySettings& settings,
                                                    NetworkChanges* changes) {
    if (ipv4Probe_) {
        return;
    }
    ipv4Probe_ = makeProbe(0, settings.ipv4Targets);
    ipv6Probe_ = makeProbe(1, settings.ipv6Targets);
    for (auto* probe : {ipv4Probe_, ipv6Probe_}) {
        probe->setTiming(settings.probePeriod, settings.attemptTimeout);
    }
    changeSettleTimer_->setInterval(settings.changeSettle);
    if (changes) {
        connect(changes, &NetworkChanges::changed, this, &NetworkInterfacesModel::onNetworkChanged);
    }
    if (!connectivityPaused_) {
        startProbes();
    }
}

ConnectivityProbe* NetworkInterfacesModel::makeProbe(
    int family, const std::vector<ConnectivityProbe::Endpoint>& targets) {
    auto* probe = new ConnectivityProbe(family, this);
    if (!targets.empty()) {
        (void)probe->setEndpoints(targets);
    }
    connect(probe, &ConnectivityProbe::onlineChanged, this, &NetworkInterfacesModel::updateConnectivityFlags);
    connect(probe, &ConnectivityProbe::serviceReturned, this, [this] {
        if (!connectivityPaused_) {
            emit serviceReturned();
        }
    });
    return probe;
}

void NetworkInterfacesModel::updateConnectivityFlags() {
    // A pause keeps the flags as they were when it began.
    if (connectivityPaused_) {
        return;
    }
    const auto assign = [this](bool& flag, bool value, void (NetworkInterfacesModel::*changed)(bool)) {
        if (flag != value) {
            flag = value;
            emit(this->*changed)(value);
        }
    };
    ConnectivityProbe* const unbound[2] = {ipv4Probe_, ipv6Probe_};
    bool* const flags[2] = {&ipv4Online_, &ipv6Online_};
    void (NetworkInterfacesModel::*const notices[2])(bool) = {&NetworkInterfacesModel::ipv4OnlineChanged,
                                                              &NetworkInterfacesModel::ipv6OnlineChanged};
    for (int family = 0; family < 2; ++family) {
        const std::optional<bool> probed = unbound[family] ? unbound[family]->online() : std::nullopt;
        const std::optional<bool>& discovered = discoveredOnline_[family];
        // A family nobody has answered for keeps its flag.
        if (probed || discovered) {
            assign(*flags[family], probed.value_or(false) || discovered.value_or(false), notices[family]);
        }
    }
    const bool connected = ipv4Online_ || ipv6Online_;
    if (connected != hasInternetConnection_) {
        logInfo(connected ? "[NetworkInterfaces] Internet connection is back"
                          : "[NetworkInterfaces] Internet connection lost");
    }
    assign(hasInternetConnection_, connected, &NetworkInterfacesModel::hasInternetConnectionChanged);
}

void NetworkInterfacesModel::onNetworkChanged() {
    if (!connectivityPaused_ && !changeSettleTimer_->isActive()) {
        changeSettleTimer_->start();
    }
}

void NetworkInterfacesModel::startProbes() {
    // Before the check has started there is nothing to resume.
    if (ipv4Probe_) {
        ipv4Probe_->start();
        ipv6Probe_->start();
    }
}

void NetworkInterfacesModel::stopProbes() {
    if (ipv4Probe_) {
        ipv4Probe_->stop();
        ipv6Probe_->stop();
    }
}
