#include "platform/win/disk_serial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <stdexcept>

namespace {

struct MountedDevice {
    QString majorMinor;  // "254:0"; "0:N" for file systems without a block device
    QString source;      // "/dev/vda1"
};

// mountinfo escapes blanks, tabs, line feeds and backslashes as octal.
QString unescapeMountField(const QString& field) {
    QString result;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                result += QChar(code);
                i += 3;
                continue;
            }
        }
        result += field[i];
    }
    return result;
}

// The last mount at the mount point is the one that is visible.
MountedDevice findMount(const QString& mountPoint, const HostRoots& roots) {
    QFile file(roots.proc + QStringLiteral("/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("Volume not found");
    }
    MountedDevice found;
    bool any = false;
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList fields = line.split(QLatin1Char(' '));
        const int separator = fields.indexOf(QStringLiteral("-"));
        if (fields.size() < 5 || separator < 0 || separator + 2 >= fields.size()) {
            continue;
        }
        if (unescapeMountField(fields[4]) == mountPoint) {
            found = {fields[2], unescapeMountField(fields[separator + 2])};
            any = true;
        }
    }
    if (!any) {
        throw std::runtime_error("Volume not found");
    }
    return found;
}

QString blockDeviceDirectory(const MountedDevice& mount, const HostRoots& roots) {
    QString path;
    if (!mount.majorMinor.startsWith(QStringLiteral("0:"))) {
        path = roots.sys + QStringLiteral("/dev/block/") + mount.majorMinor;
    } else if (mount.source.startsWith(QStringLiteral("/dev/"))) {
        path = roots.sys + QStringLiteral("/class/block/") + QFileInfo(mount.source).fileName();
    }
    const QString canonical = path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) {
        throw std::runtime_error("Volume not found");
    }
    return canonical;
}

QString readAttribute(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString value = QString::fromUtf8(file.readAll());
    while (value.endsWith(QLatin1Char('\n')) || value.endsWith(QLatin1Char('\r'))) {
        value.chop(1);
    }
    return value;
}

// A partition's disk is its parent; a mapped or RAID device stands on its first member.
QString physicalDiskDirectory(QString device, const HostRoots& roots) {
    for (int depth = 0; depth < 8; ++depth) {
        if (QFileInfo::exists(device + QStringLiteral("/partition"))) {
            device = QFileInfo(device).absolutePath();
        }
        const QStringList members =
            QDir(device + QStringLiteral("/slaves")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (members.isEmpty()) {
            return device;
        }
        const QString next =
            QFileInfo(roots.sys + QStringLiteral("/class/block/") + members.first()).canonicalFilePath();
        if (next.isEmpty()) {
            return device;
        }
        device = next;
    }
    return device;
}

QString udevSerial(const QString& disk, const HostRoots& roots) {
    const QString majorMinor = readAttribute(disk + QStringLiteral("/dev"));
    QFile file(roots.udevData + QStringLiteral("/b") + majorMinor);
    if (majorMinor.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QString key = QStringLiteral("E:ID_SERIAL_SHORT=");
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith(key)) {
            return line.mid(key.size());
        }
    }
    return {};
}

}  // namespace

QString mountPointOfDrive(char16_t driveLetter) {
    return QChar(driveLetter).toUpper() == QChar(rootVolumeDriveLetter) ? QStringLiteral("/") : QString();
}

std::string diskSerialOfMountPoint(const QString& mountPoint, const HostRoots& roots) {
    if (mountPoint.isEmpty()) {
        throw std::runtime_error("Volume not found");
    }
    const QString disk =
        physicalDiskDirectory(blockDeviceDirectory(findMount(mountPoint, roots), roots), roots);
    for (const QString& attribute : {QStringLiteral("/serial"), QStringLiteral("/device/serial")}) {
        const QString serial = readAttribute(disk + attribute);
        if (!serial.isEmpty()) {
            return serial.toStdString();
        }
    }
    const QString serial = udevSerial(disk, roots);
    if (serial.isEmpty()) {
        throw std::runtime_error("Volume serial number not found");
    }
    return serial.toStdString();
}
