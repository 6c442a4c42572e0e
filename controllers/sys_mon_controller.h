#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/presentmon/presentmon_api.h"
#include "platform/win/host_roots.h"
#include "platform/win/pdh_api.h"

class DiskStorage;
class FrameTelemetry;
class HostReadings;
class PerformanceCounterQuery;
class QJSEngine;
class QQmlEngine;

// What the monitor checks and measures with; an empty member takes this machine's own.
struct SysMonSources {
    std::function<bool()> countersDisabled;   // the performance counters are switched off
    std::function<bool()> virtualMachine;     // the machine is a virtual one (a throw counts as no)
    std::shared_ptr<presentmon::Api> frames;  // the frame source
    std::shared_ptr<pdh::Api> counters;       // the graphics engines' counters
};

// The machine's processor, graphics and memory figures for the home page's
// hardware cards and the in-game overlay. Monitoring is opt-in and shared:
// every user calls start() and stop(), and one sampling thread runs while at
// least one start is outstanding.
class SysMonController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString cpuName READ cpuName NOTIFY cpuNameChanged)
    Q_PROPERTY(int cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(int cpuFreq READ cpuFreq NOTIFY cpuFreqChanged)
    Q_PROPERTY(QString gpuName READ gpuName NOTIFY gpuNameChanged)
    Q_PROPERTY(int gpuUsage READ gpuUsage NOTIFY gpuUsageChanged)
    Q_PROPERTY(int gpuFreq READ gpuFreq NOTIFY gpuFreqChanged)
    Q_PROPERTY(QString ramName READ ramName NOTIFY ramNameChanged)
    Q_PROPERTY(int ramUsage READ ramUsage NOTIFY ramUsageChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(int overlayPing READ overlayPing NOTIFY overlayPingChanged)
    Q_PROPERTY(int overlayScreenX READ overlayScreenX NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY READ overlayScreenY NOTIFY overlayScreenYChanged)
public:
    static constexpr std::chrono::milliseconds DefaultInterval{500};

    // Decides availability at once, in order: counters on, no virtual machine, a frame session, a
    // processor name, the frame queries.
    explicit SysMonController(DiskStorage* storage, HostRoots roots = {},
                              std::chrono::milliseconds interval = DefaultInterval, QObject* parent = nullptr,
                              SysMonSources sources = {});
    ~SysMonController() override;
    // QML's one instance, over the controllers' host's store.
    static SysMonController* create(QQmlEngine*, QJSEngine*);
    // The sources QML's instance is made with (tests running the whole client on a virtual machine).
    static void setInstanceSources(SysMonSources sources);

    bool available() const { return available_; }
    bool enabled() const;
    QString cpuName() const { return cpuName_; }
    int cpuUsage() const { return cpuUsage_; }
    int cpuFreq() const { return cpuFreq_; }
    QString gpuName() const { return gpuName_; }
    int gpuUsage() const { return gpuUsage_; }
    int gpuFreq() const { return gpuFreq_; }
    QString ramName() const { return ramName_; }
    int ramUsage() const { return ramUsage_; }
    int ramTotal() const { return ramTotal_; }
    int ramUsed() const { return ramUsed_; }
    int fps() const { return fps_; }
    int overlayPing() const { return overlayPing_; }
    int overlayScreenX() const { return overlayScreenX_; }
    int overlayScreenY() const { return overlayScreenY_; }
    // The shown game's process, 0 while the overlay is hidden.
    std::uint32_t overlayProcess() const { return overlayProcess_; }
    // Whether the sampling thread exists.
    bool isRunning() const { return thread_.joinable(); }

    // Counts a user, also while disabled; the sampling thread runs while enabled and counted.
    Q_INVOKABLE void start();
    // Releases a user; the last one stops the sampling thread. Nothing without an outstanding start.
    Q_INVOKABLE void stop();

public slots:
    // Stores the choice: off stops the sampling thread, on starts it for the users counted.
    void setEnabled(bool val);
    void resetEnabled();
    // The in-game overlay's values, fed by the overlay tracker.
    void setOverlayPing(int value);
    void setOverlayScreenX(int value);
    void setOverlayScreenY(int value);
    // The process whose frame rate the overlay shows.
    void setOverlayProcess(std::uint32_t pid);

signals:
    void availableChanged(bool value);
    void enabledChanged(bool value);
    void cpuNameChanged(const QString& value);
    void cpuUsageChanged(int value);
    void cpuFreqChanged(int value);
    void gpuNameChanged(const QString& value);
    void gpuUsageChanged(int value);
    void gpuFreqChanged(int value);
    void ramNameChanged(const QString& value);
    void ramUsageChanged(int value);
    void ramTotalChanged(int value);
    void ramUsedChanged(int value);
    void fpsChanged(int value);
    void overlayPingChanged(int value);
    void overlayScreenXChanged(int value);
    void overlayScreenYChanged(int value);
    void showOverlay();
    void hideOverlay();

private:
    // Starts or stops the sampling thread as the choice and the users' count ask.
    void followUsers();
    void stopMonitoring();
    void runMonitor();
    // Checks at construction; false after the one that failed (logged).
    bool checkAvailability();
    void updateHardwareNames(const HostReadings& readings);
    // Makes the process the tracked one with its graphics counter; false when the source refused.
    bool startTracking(std::uint32_t processId);
    void stopTracking();
    // One tick of every source.
    void sampleOnce(const HostReadings& readings);
    // Hands a value read on the sampling thread to the GUI thread's setter.
    template <class T>
    void publish(void (SysMonController::*setter)(T), T value);

    void setCpuName(QString value);
    void setCpuUsage(int value);
    void setCpuFreq(int value);
    void setGpuName(QString value);
    void setGpuUsage(int value);
    void setGpuFreq(int value);
    void setFps(int value);
    void setRamName(QString value);
    void setRamUsage(int value);
    void setRamTotal(int value);
    void setRamUsed(int value);

    DiskStorage* storage_;
    const HostRoots roots_;
    const std::chrono::milliseconds interval_;
    bool available_ = true;
    QString cpuName_;
    int cpuUsage_ = 0;
    int cpuFreq_ = 0;
    QString gpuName_;
    int gpuUsage_ = 0;
    int gpuFreq_ = 0;
    QString ramName_;
    int ramUsage_ = 0;
    int ramTotal_ = 0;
    int ramUsed_ = 0;
    int fps_ = 0;
    int overlayPing_ = 0;
    int overlayScreenX_ = 0;
    int overlayScreenY_ = 0;
    std::atomic<std::uint32_t> overlayProcess_{0};
    // The measuring members, used by the sampling thread once construction is done.
    SysMonSources sources_;
    bool sessionOpen_ = false;
    std::unique_ptr<FrameTelemetry> telemetry_;
    std::unique_ptr<PerformanceCounterQuery> counters_;
    pdh::CounterHandle gpuCounter_ = 0;
    std::uint32_t trackedProcess_ = 0;

    int useCount_ = 0;
    // Read by the sampling thread only; a failed lookup is not tried again.
    std::atomic<bool> ramNameKnown_{false};
    bool ramInfoFailed_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false;
    std::thread thread_;
};
