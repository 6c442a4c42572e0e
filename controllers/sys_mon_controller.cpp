#include "controllers/sys_mon_controller.h"

#include <QMetaObject>
#include <boost/format.hpp>
#include <exception>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "performance/host_readings.h"
#include "platform/win/wmi_client.h"

namespace {

SysMonController* sysMonControllerInstance = nullptr;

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
                                   QObject* parent)
    : QObject(parent), storage_(storage), roots_(std::move(roots)), interval_(interval) {
    const QString name = HostReadings(roots_).cpuName();
    if (name.isEmpty()) {
        warningLine(
            "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)");
        available_ = false;
        emit availableChanged(false);
        return;
    }
    setCpuName(name);
}

SysMonController::~SysMonController() {
    stopMonitoring();
    if (sysMonControllerInstance == this) {
        sysMonControllerInstance = nullptr;
    }
}

SysMonController* SysMonController::create(QQmlEngine*, QJSEngine*) {
    if (!sysMonControllerInstance) {
        auto* host = controllersHost();
        sysMonControllerInstance = new SysMonController(host ? host->storage() : nullptr);
        if (host && sysMonControllerInstance->available()) {
            host->followOverlay(*sysMonControllerInstance);
        }
    }
    return sysMonControllerInstance;
}

bool SysMonController::enabled() const {
    return storage_ && storage_->sys_monitor.is_enabled.read().toBool();
}

void SysMonController::setEnabled(bool val) {
    if (storage_) {
        static_cast<void>(storage_->sys_monitor.is_enabled.write(val));
    }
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

void SysMonController::runMonitor() {
    const HostReadings readings(roots_);
    updateHardwareNames(readings);
    std::optional<CpuTimes> previous = readings.cpuTimes();
    for (;;) {
        // One tick, without the lock: a stop waits for the tick to end only when it joins.
        const std::optional<CpuTimes> now = readings.cpuTimes();
        if (previous && now) {
            if (const auto usage = HostReadings::cpuUsagePercent(*previous, *now)) {
                publish(&SysMonController::setCpuUsage, *usage);
            }
        }
        if (now) {
            previous = now;
        }
        if (const auto freq = readings.cpuFreqMHz()) {
            publish(&SysMonController::setCpuFreq, *freq);
        }
        if (const auto memory = readings.memory()) {
            publish(&SysMonController::setRamUsage, memory->loadPercent);
            publish(&SysMonController::setRamTotal, memory->totalMiB);
            publish(&SysMonController::setRamUsed, memory->usedMiB);
        }

        std::unique_lock lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + interval_;
        wake_.wait_until(lock, deadline, [this] { return !running_; });
        if (!running_) {
            return;
        }
    }
}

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

void SysMonController::setOverlayProcess(std::uint32_t pid) {
    overlayProcess_ = pid;
}
