#pragma once

#include <QTimer>

#include "network/network_interfaces_model.h"

// A running discovery of the network interfaces model, its own alone.
struct NetworkInterfacesModel::Discovery {
    QTimer* finishTimer = nullptr;
    bool deferRoutePing = false;
    bool enableAll = false;
    InterfaceList found;
    InterfaceSnapshots snapshot;

    ~Discovery() {
        if (finishTimer) {
            finishTimer->stop();
            finishTimer->deleteLater();
        }
    }
};
