#include "app/morvane_app.h"

#include <stdexcept>

#include <QNetworkAccessManager>
#include <QNetworkInformation>

#include "app/error_interface.h"
#include "core/log.h"
#include "platform/win/hot_keys.h"

std::atomic<MorvaneApp*> appInstance{nullptr};

MorvaneApp::MorvaneApp(int& argc, char** argv, const CommandLineInterface& commandLine)
    : QApplication(argc, argv), commandLine_(commandLine) {}

MorvaneApp::~MorvaneApp() = default;

void MorvaneApp::init(DiskStorage* storage) {
    if (initialized_) {
        throw std::runtime_error("App already initialized");
    }
    initialized_ = true;
    storage_ = storage;
    setHotKeyErrorReporter([this](const QString& title, const QString& text) { showError(title, text); });
}

DialogCallback* MorvaneApp::showError(const QString& title, const QString& message) {
    if (hasLog()) {
        logError(boost::format("Error: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, static_cast<int>(DialogSeverity::Error), {}, {},
                                                  false, {});
}

DialogCallback* MorvaneApp::showInfo(const QString& title, const QString& message) {
    if (hasLog()) {
        logInfo(boost::format("Info: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, static_cast<int>(DialogSeverity::Info), {}, {},
                                                  false, {});
}

void MorvaneApp::showNotification(const QString& title, const QString& message, int severity) {
    const QString name = dialogSeverityName(severity);
    if (hasLog()) {
        logInfo(boost::format("Notification [%1%]: %2% - %3%") % name.toStdString() % title.toStdString() %
                message.toStdString());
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

std::string MorvaneApp::libraryVersion() { return libraryVersion_; }

void MorvaneApp::setStatus(AppStatus status) {
    if (status_.exchange(status) == status) {
        return;
    }
    emit statusChanged(status);
    if (hasLog()) {
        logDebug(boost::format("App status: %1%") % appStateName(status));
    }
    // The diagnostics event "status" is sent here once the diagnostics link exists.
}

bool MorvaneApp::isStartMinimized() const { return hasOption("minimized"); }
bool MorvaneApp::isShortcutsEnabled() const { return hasOption("enable-shortcuts"); }
bool MorvaneApp::isDebugBannersEnabled() const { return hasOption("debug-banners"); }

void MorvaneApp::showMainWindow() {
    QMetaObject::invokeMethod(this, &MorvaneApp::raiseMainWindow, Qt::QueuedConnection);
}
