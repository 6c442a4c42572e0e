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

void MorvaneApp::showMainWindow() {
    QMetaObject::invokeMethod(this, &MorvaneApp::raiseMainWindow, Qt::QueuedConnection);
}
