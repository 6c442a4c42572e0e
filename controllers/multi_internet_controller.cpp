#include "controllers/multi_internet_controller.h"

#include <QAbstractItemModel>

#include "controllers/controllers_host.h"

namespace {
MultiInternetController* multiInternetControllerInstance = nullptr;
}

MultiInternetController::MultiInternetController(QObject* parent) : QObject(parent) {
    refresh();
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

void MultiInternetController::refresh() {
    auto* host = controllersHost();
    const bool enabled = host && host->isMultiInternetEnabled();
    const int active = host ? host->activeInterfaceCount() : 0;
    followModel(host ? host->interfaceChoicesModel() : nullptr);
    if (enableMultiInternet_ != enabled) {
        enableMultiInternet_ = enabled;
        emit enableMultiInternetChanged(enabled);
    }
    if (numActiveInterfaces_ != active) {
        numActiveInterfaces_ = active;
        emit numActiveInterfacesChanged(active);
    }
}

void MultiInternetController::followModel(QAbstractItemModel* model) {
    if (model_ == model) {
        return;
    }
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        // Adapters come and go with the list: the count follows it.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(model_, signal, this, &MultiInternetController::refresh);
        }
        connect(model_, &QAbstractItemModel::modelReset, this, &MultiInternetController::refresh);
    }
    emit gamePageNetworkInterfacesModelChanged();
}
