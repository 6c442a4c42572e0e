#include "performance/host_readings.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // Kernel files report a size of 0 or 4096 whatever they hold: read to the end.
    return QString::fromUtf8(file.readAll());
}

// The value of the first "key : value" line with that key, trimmed; empty when none has it.
QString firstField(const QString& text, QLatin1String key) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == key) {
            return line.mid(colon + 1).trimmed();
        }
    }
    return QString();
}

// A /proc/meminfo figure in kB; empty when the line is missing or not a number.
std::optional<std::uint64_t> meminfoKiB(const QString& text, QLatin1String key) {
    const QString value = firstField(text, key);
    bool ok = false;
    const std::uint64_t kib = value.section(QLatin1Char(' '), 0, 0).toULongLong(&ok);
    return ok ? std::optional(kib) : std::nullopt;
}

}  // namespace

QString HostReadings::cpuName() const {
    const QString name = firstField(readText(roots_.proc + "/cpuinfo"), QLatin1String("model name"));
    // Some firmware leaves the model string unset; that is no name.
    if (name == QLatin1String("UNKNOWN_CPU") || name == QLatin1String("UNKOWN_CPU")) {
        return QString();
    }
    return name;
}

std::optional<int> HostReadings::cpuFreqMHz() const {
    bool ok = false;
    const QString freq = readText(roots_.sys + "/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq").trimmed();
    const qulonglong khz = freq.toULongLong(&ok);
    if (ok) {
        return static_cast<int>(khz / 1000);
    }
    const double mhz = firstField(readText(roots_.proc + "/cpuinfo"), QLatin1String("cpu MHz")).toDouble(&ok);
    if (ok && mhz >= 0 && mhz < 1e9) {
        return static_cast<int>(mhz);
    }
    return std::nullopt;
}

std::optional<CpuTimes> HostReadings::cpuTimes() const {
    const QString text = readText(roots_.proc + "/stat");
    const QString line = text.section(QLatin1Char('\n'), 0, 0);
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "cpu user nice system idle iowait irq softirq steal ..."; guest time is already in user.
    if (fields.size() < 5 || fields.front() != QLatin1String("cpu")) {
        return std::nullopt;
    }
    CpuTimes times;
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        bool ok = false;
        const std::uint64_t ticks = fields[i].toULongLong(&ok);
        if (!ok) {
            return std::nullopt;
        }
        (i == 4 || i == 5 ? times.idle : times.busy) += ticks;
    }
    return times;
}

std::optional<int> HostReadings::cpuUsagePercent(const CpuTimes& before, const CpuTimes& after) {
    // Counters only grow; a smaller one means the readings are of different boots or broken.
    if (after.busy < before.busy || after.idle < before.idle) {
        return std::nullopt;
    }
    const std::uint64_t busy = after.busy - before.busy;
    const std::uint64_t total = busy + (after.idle - before.idle);
    if (total == 0) {
        return std::nullopt;
    }
    return static_cast<int>(busy * 100 / total);
}

std::optional<MemoryStatus> HostReadings::memory() const {
    const QString text = readText(roots_.proc + "/meminfo");
    const auto total = meminfoKiB(text, QLatin1String("MemTotal"));
    const auto available = meminfoKiB(text, QLatin1String("MemAvailable"));
    if (!total || !available || *total == 0) {
        return std::nullopt;
    }
    const std::uint64_t used = *total > *available ? *total - *available : 0;
    MemoryStatus status;
    status.loadPercent = static_cast<int>(used * 100 / *total);
    // The byte counts shifted right by 20, as whole MiB.
    status.totalMiB = static_cast<int>(*total >> 10);
    status.usedMiB = static_cast<int>(used >> 10);
    return status;
}

QString HostReadings::gpuName() const {
    const QDir drm(roots_.sys + "/class/drm");
    const QStringList cards = drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name);
    for (const QString& card : cards) {
        // Connectors ("card0-HDMI-A-1") belong to a card listed before them.
        if (card.contains(QLatin1Char('-'))) {
            continue;
        }
        const QString device = drm.filePath(card) + "/device";
        const QString product = readText(device + "/product_name").trimmed();
        if (!product.isEmpty()) {
            return product;
        }
        const QString uevent = readText(device + "/uevent");
        const QString driver =
            uevent.section(QLatin1String("DRIVER="), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
        const QString pciId =
            uevent.section(QLatin1String("PCI_ID="), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!driver.isEmpty()) {
            return pciId.isEmpty() ? driver : QStringLiteral("%1 (%2)").arg(driver, pciId);
        }
    }
    return QString();
}

std::optional<int> HostReadings::gpuFreqMHz() const {
    const QDir drm(roots_.sys + "/class/drm");
    for (const QString& card :
         drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        if (card.contains(QLatin1Char('-'))) {
            continue;
        }
        bool ok = false;
        // Intel's graphics tile, then AMD's shader clock table with its current level starred.
        const int mhz = readText(drm.filePath(card) + "/gt_cur_freq_mhz").trimmed().toInt(&ok);
        if (ok) {
            return mhz;
        }
        for (const QString& level : readText(drm.filePath(card) + "/device/pp_dpm_sclk").split('\n')) {
            if (level.endsWith(QLatin1Char('*'))) {
                const int current = level.section(QLatin1Char(':'), 1)
                                        .trimmed()
                                        .section(QLatin1String("Mhz"), 0, 0)
                                        .trimmed()
                                        .toInt(&ok);
                if (ok) {
                    return current;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> HostReadings::processCpuTicks(std::uint32_t processId) const {
    const QString stat = readText(QStringLiteral("%1/%2/stat").arg(roots_.proc).arg(processId));
    // The name in parentheses may hold blanks: utime and stime are the 12th and 13th fields after it.
    const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
    if (close < 0) {
        return std::nullopt;
    }
    const QStringList fields = stat.mid(close + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool userOk = false;
    bool systemOk = false;
    const std::uint64_t user = fields.value(11).toULongLong(&userOk);
    const std::uint64_t system = fields.value(12).toULongLong(&systemOk);
    if (!userOk || !systemOk) {
        return std::nullopt;
    }
    return user + system;
}
