#include "app/morvane_app.h"

#include <stdexcept>

#include "core/log.h"

std::atomic<MorvaneApp*> appInstance{nullptr};

MorvaneApp::MorvaneApp(int& argc, char** argv, const CommandLineInterface& commandLine)
    : QApplication(argc, argv), commandLine_(commandLine) {}

MorvaneApp::~MorvaneApp() = default;

void MorvaneApp::init(DiskStorage* storage) {
    if (storage_) {
        throw std::runtime_error("App already initialized");
    }
    storage_ = storage;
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
