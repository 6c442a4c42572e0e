#include "platform/win/windows_startup.h"

#include <fmt/format.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <stdexcept>

#include "core/log.h"
#include "platform/win/command_runner.h"
#include "platform/win/wmi_client.h"

namespace {

// Escapes for a desktop entry's string value: no line may end the value early.
QString escapeValue(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                escaped += QLatin1String("\\\\");
                break;
            case '\n':
                escaped += QLatin1String("\\n");
                break;
            case '\r':
                escaped += QLatin1String("\\r");
                break;
            case '\t':
                escaped += QLatin1String("\\t");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// One argument of an Exec line: quoted, with the characters the launcher
// would interpret escaped and field codes turned into plain percent signs.
QString quoteArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        } else if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QByteArray desktopEntry(const QString& name, const QString& executable, const QString& arguments,
                        const QString& workingDirectory) {
    QStringList exec{quoteArgument(executable)};
    for (const QString& argument : splitCommandLine(arguments)) {
        exec << quoteArgument(argument);
    }
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + escapeValue(name) +
                    QStringLiteral("\nExec=") + escapeValue(exec.join(QLatin1Char(' '))) + QLatin1Char('\n');
    if (!workingDirectory.isEmpty()) {
        entry += QStringLiteral("Path=") + escapeValue(workingDirectory) + QLatin1Char('\n');
    }
    entry += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");
    return entry.toUtf8();
}

// The result code a refused registration reports: access denied, or a general failure.
std::uint32_t registrationError(QFileDevice::FileError error) {
    return error == QFileDevice::PermissionsError ? 0x80070005u : 0x80004005u;
}

}  // namespace

std::wstring currentUserSid() {
    return std::to_wstring(::getuid());
}

WindowsStartup::WindowsStartup() {
    ensureComInitialized();
    folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/autostart");
    logInfo("WindowsStartup initialized");
}

std::wstring WindowsStartup::taskName(const std::wstring& name, const std::wstring& sid) {
    return name + L"-" + sid;
}

QString WindowsStartup::entryPath(const std::wstring& taskName) const {
    // A separator in the name would lead the entry out of the autostart folder.
    QString file = QString::fromStdWString(taskName);
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder_ + QLatin1Char('/') + file + QStringLiteral(".desktop");
}

void WindowsStartup::createTask(const std::wstring& name, const std::wstring& executable,
                                const std::wstring& arguments, const std::wstring& workingDirectory) {
    const std::wstring task = taskName(name, currentUserSid());
    QFile::remove(entryPath(task));

    QDir().mkpath(folder_);
    QSaveFile file(entryPath(task));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(desktopEntry(QString::fromStdWString(task), QString::fromStdWString(executable),
                                QString::fromStdWString(arguments),
                                QString::fromStdWString(workingDirectory)));
        if (file.commit()) {
            return;
        }
    }
    const std::string message =
        fmt::format("Cannot save the task: error 0x{:x}", registrationError(file.error()));
    logInfo(message);
    throw std::runtime_error(message);
}

bool WindowsStartup::hasTask(const std::wstring& name) const {
    return QFile::exists(entryPath(taskName(name, currentUserSid())));
}

void WindowsStartup::deleteTask(const std::wstring& name) {
    QFile::remove(entryPath(taskName(name, currentUserSid())));
}
