#pragma once

#include <QApplication>
#include <atomic>
#include <string>

#include "app/app_status.h"
#include "core/command_line.h"

class DialogCallback;
class DiskStorage;
class QNetworkAccessManager;
class QNetworkInformation;

// The one application object. Owns the services and hands work to the GUI
// thread; the services themselves join it as their subsystems are built.
class MorvaneApp : public QApplication {
    Q_OBJECT
public:
    MorvaneApp(int& argc, char** argv, const CommandLineInterface& commandLine);
    ~MorvaneApp() override;

    // Once per process, after construction; the store must be open. Throws
    // std::runtime_error "App already initialized" on a second call.
    void init(DiskStorage* storage);
    DiskStorage* storage() const { return storage_; }
    const CommandLineInterface& commandLine() const { return commandLine_; }

    // The relay library's version, or an empty text while it cannot be read.
    std::string libraryVersion();

    // Brings the main window to the front (asked by a second instance).
    Q_INVOKABLE void showMainWindow();

    AppStatus status() const { return status_.load(); }
    // Stores, announces and logs a change of status; the same status again does nothing.
    void setStatus(AppStatus status);

    // How any part reports to the user: through the message hub, never a window of its own.
    DialogCallback* showError(const QString& title, const QString& message);
    DialogCallback* showInfo(const QString& title, const QString& message);
    void showNotification(const QString& title, const QString& message, int severity);

    // Shared by the services; created on first use.
    QNetworkAccessManager* networkAccessManager();
    // Qt's network information, or null when no backend can be loaded.
    QNetworkInformation* networkInformation();

    bool isDevMode() const { return false; }
    bool isStartMinimized() const;
    bool isShortcutsEnabled() const;
    bool isDebugBannersEnabled() const;

signals:
    void statusChanged(AppStatus status);
    // A line for the in-app console log window.
    void newLogLine(const QString& line);
    // The main window should come to the front.
    void raiseMainWindow();

private:
    CommandLineInterface commandLine_;
    DiskStorage* storage_ = nullptr;
    bool initialized_ = false;
    std::string libraryVersion_;
    std::atomic<AppStatus> status_{AppStatus::started};
    QNetworkAccessManager* networkAccessManager_ = nullptr;
    QNetworkInformation* networkInformation_ = nullptr;
};

// The process-wide application pointer: set right after construction, null
// before and after the application object's life. Read from any thread.
extern std::atomic<MorvaneApp*> appInstance;
