/*
 * Samples frame, CPU, GPU and memory figures on a background thread and hands them over as
 * property changes. The constructor opens the telemetry session and decides whether monitoring is
 * possible at all. start(), stop() and setEnabled() go through followUsers(), which wants the
 * thread while there is a user and the stored setting is on. runMonitor() samples, waits for
 * interval_ and samples again, sending the figures through publish() so that their setters run on
 * the object's own thread. mutex_ guards running_, and wake_ cuts the wait short when a stop is
 * asked for.
 */
#include "controllers/sys_mon_controller.h"

#include <QMetaObject>
#include <exception>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "performance/frame_telemetry.h"
#include "performance/host_presentmon.h"
#include "performance/host_readings.h"
#include "performance/performance_counter_query.h"
#include "performance/system_tweaks.h"
#include "platform/win/drm_gpu_engines.h"
#include "platform/win/system_info.h"
#include "platform/win/wmi_client.h"

namespace {

SysMonController* sysMonControllerInstance = nullptr;
SysMonSources& instanceSources() {
    static SysMonSources sources;
    return sources;
}

void debugLine(const char* line) {
    if (hasLog()) {
        logDebug(line);
    }
}

void warningLine(const char* line) {
    if (hasLog()) {
        logWarning(line);
    }
}

}  // namespace

SysMonController::SysMonController(DiskStorage* storage, HostRoots roots, std::chrono::milliseconds interval,
                                   QObject* parent, SysMonSources sources)
    : QObject(parent),
      storage_(storage),
      roots_(std::move(roots)),
      interval_(interval),
      sources_(std::move(sources)) {
    // Sources the caller left empty become the host's own. This must come first: the telemetry and
    // counter objects are built over them, and checkAvailability() calls them without a null test.
    if (!sources_.countersDisabled) {
        sources_.countersDisabled = isPerformanceCountersDisabled;
    }
    if (!sources_.virtualMachine) {
        sources_.virtualMachine = [roots = roots_] { return isVirtualMachine(roots) != 0; };
    }
    if (!sources_.frames) {
        sources_.frames = std::make_shared<HostPresentMon>(roots_);
    }
    if (!sources_.counters) {
        sources_.counters = std::make_shared<DrmGpuEngines>(roots_);
    }
    telemetry_ = std::make_unique<FrameTelemetry>(*sources_.frames);
    counters_ = std::make_unique<PerformanceCounterQuery>(*sources_.counters);
    if (!checkAvailability()) {
        available_ = false;
        emit availableChanged(false);
    }
}

bool SysMonController::checkAvailability() {
    if (sources_.countersDisabled()) {
        warningLine("[SystemMonitor] Not available, because performance counters are disabled");
        return false;
    }
    bool virtualMachine = false;
    try {
        virtualMachine = sources_.virtualMachine();
    } catch (const std::exception&) {
        // A test that cannot tell is no reason to give the monitor up.
    }
    if (virtualMachine) {
        warningLine("[SystemMonitor] Not available, because virtual machine detected");
        return false;
    }
    if (const presentmon::Status status = sources_.frames->openSession(); status != presentmon::success) {
        if (hasLog()) {
            logWarning("[SystemMonitor] Not available: status={}", status);
        }
        return false;
    }
    // Noted at once, so the destructor closes the session also when a later step here fails and
    // the monitor is unavailable.
    sessionOpen_ = true;
    const QString name = telemetry_->readCpuName();
    if (name.isEmpty()) {
        warningLine(
            "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)");
        return false;
    }
    setCpuName(name);
    return telemetry_->registerQueries();
}

SysMonController::~SysMonController() {
    // The thread samples through the session, so it has to be joined before the session is closed.
    stopMonitoring();
    if (sessionOpen_) {
        sources_.frames->closeSession();
    }
    if (sysMonControllerInstance == this) {
        sysMonControllerInstance = nullptr;
    }
}

SysMonController* SysMonController::create(QQmlEngine*, QJSEngine*) {
    if (!sysMonControllerInstance) {
        auto* host = controllersHost();
        sysMonControllerInstance = new SysMonController(host ? host->storage() : nullptr, {}, DefaultInterval,
                                                        nullptr, instanceSources());
        if (host && sysMonControllerInstance->available()) {
            host->followOverlay(*sysMonControllerInstance);
        }
    }
    return sysMonControllerInstance;
}

void SysMonController::setInstanceSources(SysMonSources sources) {
    // Copied into the instance when create() makes it, so a call after that affects only an
    // instance made later.
    instanceSources() = std::move(sources);
}

bool SysMonController::enabled() const {
    return storage_ && storage_->sys_monitor.is_enabled.read().toBool();
}

void SysMonController::setEnabled(bool val) {
    if (storage_) {
        static_cast<void>(storage_->sys_monitor.is_enabled.write(val));
    }
    // Needs the write above done first, since followUsers() reads the setting back from storage.
    // Turning it on starts the thread only if a user has called start() already.
    followUsers();
    emit enabledChanged(val);
}

void SysMonController::resetEnabled() {
    if (enabled()) {
        setProperty("enabled", false);
    }
}

void SysMonController::start() {
    if (!available_) {
        return;
    }
    // Counted also while disabled: this user's stop must not release another user's start.
    ++useCount_;
    if (!enabled()) {
        debugLine("[SystemMonitor] Won't be started because it's disabled");
        return;
    }
    followUsers();
}

// Brings the thread in line with the users and the setting; a call while the monitor already runs
// as wanted changes nothing. Example: two users start while the setting is off and one stops, so
// useCount_ is 1 and turning the setting on starts the thread.
void SysMonController::followUsers() {
    const bool wanted = available_ && useCount_ > 0 && enabled();
    if (!wanted) {
        stopMonitoring();
        return;
    }
    bool active = false;
    {
        std::lock_guard lock(mutex_);
        active = running_;
    }
    if (!active) {
        std::lock_guard lock(mutex_);
        running_ = true;
        // A thread of an ended run (tracking that failed to start) is gone already; join it first.
        if (thread_.joinable()) {
            thread_.join();
        }
        thread_ = std::thread([this] { runMonitor(); });
        debugLine("[SystemMonitor] started");
    }
}

void SysMonController::stop() {
    // An extra stop() is ignored, so the count cannot fall below zero and swallow a later start().
    if (useCount_ <= 0) {
        return;
    }
    --useCount_;
    followUsers();
}

void SysMonController::stopMonitoring() {
    if (!thread_.joinable()) {
        return;
    }
    {
        // Changed under the lock, or the wake could fall between the thread's check and its sleep
        // and be lost until the deadline. The lock is released before the join, because the thread
        // takes it after a tick and the two would wait for each other forever.
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    wake_.notify_all();
    debugLine("[SystemMonitor] stopping...");
    if (thread_.joinable()) {
        thread_.join();
    }
    debugLine("[SystemMonitor] stopped");
}

// T is deduced from both the setter and the value, so the two types must agree exactly: a double
// for an int setter does not compile. The setter runs later on the object's thread, which keeps
// the properties and their signals off the monitor thread.
template <class T>
void SysMonController::publish(void (SysMonController::*setter)(T), T value) {
    // Posted to this object: a value still queued when the object goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, setter, value = std::move(value)]() mutable { (this->*setter)(std::move(value)); },
        Qt::QueuedConnection);
}

void SysMonController::updateHardwareNames(const HostReadings& readings) {
    const QString gpu = readings.gpuName();
    if (!gpu.isEmpty()) {
        publish(&SysMonController::setGpuName, gpu);
    }
    // One try at the memory's name is enough, found or failed, and later runs of the thread skip
    // it; the GPU name above is read again on each run.
    if (ramNameKnown_ || ramInfoFailed_) {
        return;
    }
    try {
        ensureComInitialized();
        WmiClient wmi(QStringLiteral("ROOT\\CIMV2"));
        const QString maker =
            wmi.queryValue("SELECT * FROM Win32_PhysicalMemory", QStringLiteral("Manufacturer"));
        const QString part =
            wmi.queryValue("SELECT * FROM Win32_PhysicalMemory", QStringLiteral("PartNumber"));
        ramNameKnown_ = true;
        publish(&SysMonController::setRamName, maker + QLatin1Char(' ') + part);
    } catch (const std::exception&) {
        warningLine("[SystemMonitor] some RAM information is unavailable");
        ramInfoFailed_ = true;
    }
}

// Process 0 takes the path that matches every GPU engine, while 1234 gives pid_1234_*engtype_3D,
// the 3D engines of that process. False means that tracking itself failed; a missing counter
// leaves gpuCounter_ at 0 and costs only the GPU usage.
bool SysMonController::startTracking(std::uint32_t processId) {
    trackedProcess_ = processId;
    if (const presentmon::Status status = sources_.frames->startTrackingProcess(processId);
        status != presentmon::success) {
        if (hasLog()) {
            logError("[SystemMonitor] could not start monitoring: {}", status);
        }
        return false;
    }
    const QString path =
        processId == 0
            ? QStringLiteral("\\GPU Engine(*)\\Utilization Percentage")
            : QStringLiteral("\\GPU Engine(pid_%1_*engtype_3D)\\Utilization Percentage").arg(processId);
    gpuCounter_ = counters_->addCounter(path);
    if (gpuCounter_) {
        debugLine("[SystemMonitor] counter gpu utilization enabled.");
    }
    if (hasLog()) {
        logDebug("[SystemMonitor] now monitoring PID {}", processId);
    }
    return true;
}

// Has to run before the next startTracking(), which overwrites both the process and the counter
// released here.
void SysMonController::stopTracking() {
    if (gpuCounter_) {
        counters_->removeCounter(gpuCounter_);
        gpuCounter_ = 0;
    }
    sources_.frames->stopTrackingProcess(trackedProcess_);
}

// A figure without a reading in this tick is not published, so its property keeps the last value.
void SysMonController::sampleOnce(const HostReadings& readings) {
    const FrameTelemetry::Figures figures = telemetry_->sampleOnce(trackedProcess_);
    if (figures.gpuFreq) {
        publish(&SysMonController::setGpuFreq, *figures.gpuFreq);
    }
    if (figures.cpuUsage) {
        publish(&SysMonController::setCpuUsage, *figures.cpuUsage);
    }
    if (figures.cpuFreq) {
        publish(&SysMonController::setCpuFreq, *figures.cpuFreq);
    }
    if (figures.fps) {
        publish(&SysMonController::setFps, *figures.fps);
    }
    if (const auto memory = readings.memory()) {
        publish(&SysMonController::setRamUsage, memory->loadPercent);
        publish(&SysMonController::setRamTotal, memory->totalMiB);
        publish(&SysMonController::setRamUsed, memory->usedMiB);
    }
    if (gpuCounter_) {
        const auto values = counters_->readValues(gpuCounter_, pdh::formatDouble | pdh::formatNoCap100);
        if (const auto usage = FrameTelemetry::gpuUsage(values)) {
            publish(&SysMonController::setGpuUsage, *usage);
        }
    }
}

// The names come first and running_ is checked only after a tick, so a stop during the name lookup
// waits for that lookup and, once tracking starts, one sample.
void SysMonController::runMonitor() {
    const HostReadings readings(roots_);
    updateHardwareNames(readings);
    if (!startTracking(overlayProcess_)) {
        return;
    }
    for (;;) {
        // One tick, without the lock: a stop waits for the tick to end only when it joins.
        sampleOnce(readings);
        std::unique_lock lock(mutex_);
        // Counted from the end of the tick: with an interval of 1000 ms and a tick of 30 ms,
        // samples start about 1030 ms apart.
        const auto deadline = std::chrono::steady_clock::now() + interval_;
        wake_.wait_until(lock, deadline, [this] { return !running_; });
        if (!running_) {
            lock.unlock();
            stopTracking();
            return;
        }
        // The overlay's latest process, once per deadline however often it changed.
        if (const std::uint32_t requested = overlayProcess_; requested != trackedProcess_) {
            // Example: if the overlay moves from 100 to 200 and then 300 within one wait, tracking
            // goes straight from 100 to 300. The lock is still held here, so a stop waits until
            // the switch is done.
            stopTracking();
            if (!startTracking(requested)) {
                return;
            }
        }
    }
}

// Emits only on a real change, so a steady reading causes no signal at each tick. The signal
// carries the member because value has been moved from by then.
#define MORVANE_SYSMON_SETTER(Setter, member, Type, signal) \
    void SysMonController::Setter(Type value) {             \
        if (member != value) {                              \
            member = std::move(value);                      \
            emit signal(member);                            \
        }                                                   \
    }

MORVANE_SYSMON_SETTER(setCpuName, cpuName_, QString, cpuNameChanged)
MORVANE_SYSMON_SETTER(setCpuUsage, cpuUsage_, int, cpuUsageChanged)
MORVANE_SYSMON_SETTER(setCpuFreq, cpuFreq_, int, cpuFreqChanged)
MORVANE_SYSMON_SETTER(setGpuName, gpuName_, QString, gpuNameChanged)
MORVANE_SYSMON_SETTER(setGpuUsage, gpuUsage_, int, gpuUsageChanged)
MORVANE_SYSMON_SETTER(setGpuFreq, gpuFreq_, int, gpuFreqChanged)
MORVANE_SYSMON_SETTER(setFps, fps_, int, fpsChanged)
MORVANE_SYSMON_SETTER(setRamName, ramName_, QString, ramNameChanged)
MORVANE_SYSMON_SETTER(setRamUsage, ramUsage_, int, ramUsageChanged)
MORVANE_SYSMON_SETTER(setRamTotal, ramTotal_, int, ramTotalChanged)
MORVANE_SYSMON_SETTER(setRamUsed, ramUsed_, int, ramUsedChanged)

#undef MORVANE_SYSMON_SETTER

void SysMonController::setOverlayPing(int value) {
    if (overlayPing_ != value) {
        overlayPing_ = value;
        emit overlayPingChanged(value);
    }
}

void SysMonController::setOverlayScreenX(int value) {
    if (overlayScreenX_ != value) {
        overlayScreenX_ = value;
        emit overlayScreenXChanged(value);
    }
}

void SysMonController::setOverlayScreenY(int value) {
    if (overlayScreenY_ != value) {
        overlayScreenY_ = value;
        emit overlayScreenYChanged(value);
    }
}

// Only notes the process: a running thread takes it over after its current wait, and a stopped
// monitor at its next run.
void SysMonController::setOverlayProcess(std::uint32_t pid) {
    overlayProcess_ = pid;
}
