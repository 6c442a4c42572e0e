#include "platform/win/wmi_repair.h"

#include <QDir>
#include <filesystem>
#include <thread>

#include "core/log.h"
#include "platform/win/command_runner.h"
#include "platform/win/diagnostics_link.h"
#include "platform/win/exit_windows.h"
#include "platform/win/known_folders.h"
#include "platform/win/message_box.h"
#include "platform/win/privileges.h"
#include "platform/win/registry_key.h"
#include "platform/win/system_info.h"
#include "platform/win/wmi_client.h"

namespace {

const QString recoveryTitle = QStringLiteral("Morvane WMI Recovery Tool");

// A key opened through the raw registry calls, for the steps that report the status code.
class OpenedKey {
public:
    OpenedKey(int root, const QString& subKey) {
        status_ = registryApi().createKey(registryRoot(root), subKey,
                                          registry_access::allAccess | registry_access::view64, key_);
    }
    ~OpenedKey() {
        if (status_ == registry_status::success) {
            registryApi().closeKey(key_);
        }
    }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    long status() const { return status_; }
    const RegistryHandle& handle() const { return key_; }

private:
    RegistryHandle key_;
    long status_;
};

// The system folder that holds a repair program; the program never comes
// from the search path or the working directory.
QString systemProgramPath(const QString& name) {
    const QString windows = getKnownFolderPath(KnownFolder::Windows);
    if (windows.isEmpty()) {
        return QString();
    }
    const QString folder = name.compare(QLatin1String("winmgmt"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("/System32/wbem/")
                               : QStringLiteral("/System32/");
    return QDir::cleanPath(windows + folder + name + QStringLiteral(".exe"));
}

void runCommandLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        runCommandLine(QString::fromLatin1(line));
    }
}

QByteArray multiString(const QStringList& entries) {
    QString joined;
    for (const QString& entry : entries) {
        joined += entry + QChar(0);
    }
    joined += QChar(0);
    return QByteArray(reinterpret_cast<const char*>(joined.utf16()), joined.size() * 2);
}

bool deleteRepository(const QString& windows, QString& error) {
    std::error_code code;
    std::filesystem::remove_all(
        std::filesystem::path((windows + QStringLiteral("/System32/wbem/repository")).toStdString()), code);
    error = QString::fromStdString(code.message());
    return !code;
}

}  // namespace

WmiRepairEnvironment defaultWmiRepairEnvironment() {
    WmiRepairEnvironment environment;
    environment.systemDriveLetter = [] { return systemDriveLetter(); };
    environment.setPrivilege = [](const wchar_t* privilege, bool enable) {
        return setPrivilege(privilege, enable);
    };
    environment.exitProcess = [](int code) { std::exit(code); };
    environment.sleep = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
    return environment;
}

void checkAndRepairWmi() {
    checkAndRepairWmi(defaultWmiRepairEnvironment());
}

void checkAndRepairWmi(const WmiRepairEnvironment& environment) {
    for (int attempt = 1;; ++attempt) {
        logDebug("Check WMI...");
        QString error;
        if (checkWmi(environment, error)) {
            logDebug("WMI is accessable");
            sendDiagnostics("wmi_status", std::string("available"));
            return;
        }
        logError("WMI is not accessable: " + error.toStdString());
        switch (attempt) {
            case 1: {
                sendDiagnostics("wmi_status", std::string("unavailable"));
                const QString text = QStringLiteral("WMI is not accessable!\n\n") + error +
                                     QStringLiteral("\n\nTry to repair WMI automatically?");
                if (messageBoxPresenter()->show(QStringLiteral("Morvane"), text, MessageBoxIcon::Warning,
                                                MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
                    return;
                }
                break;
            }
            case 2:
                logDebug("Attempt to salvage WMI-repository...");
                salvageWmiRepository();
                break;
            case 3:
                logDebug("Attempt to rebuild WMI-repository...");
                rebuildWmiRepository(environment);
                break;
            case 4:
                enableWmiRefresher();
                restoreAutorecoverMofs();
                logDebug("Restart winmgmt...");
                runCommandLines({"winmgmt /resetrepository", "net stop winmgmt /y",
                                 "winmgmt /resetrepository", "net start winmgmt"});
                break;
            case 5:
                promptRebootForWmi(environment);
                break;
            default:
                showWmiRecoveryMessage(
                    QStringLiteral("Cannot recover WMI.\n\nRestart computer and try again."));
                return;
        }
    }
}

bool checkWmi(const WmiRepairEnvironment& environment, QString& error) {
    error.clear();
    try {
        WmiClient client(QStringLiteral("ROOT\\CIMV2"));
        const wchar_t letter = environment.systemDriveLetter();
        const QString suffix =
            QStringLiteral("\"") + QString::fromWCharArray(&letter, 1) + QStringLiteral(":\\\\\"");
        const auto rows = client.select(QStringLiteral("Win32_LogicalDiskRootDirectory"),
                                        {QStringLiteral("GroupComponent"), QStringLiteral("PartComponent")});
        for (const QStringList& row : rows) {
            if (row.value(1).endsWith(suffix)) {
                return !row.value(0).isEmpty();
            }
        }
    } catch (const std::exception& exception) {
        error = QString::fromLocal8Bit(exception.what());
    }
    return false;
}

void runCommandLine(const QString& line) {
    logDebug("Execute: " + line.toStdString());
    QStringList arguments = splitCommandLine(line);
    if (arguments.isEmpty()) {
        return;
    }
    const QString program = systemProgramPath(arguments.takeFirst());
    if (!program.isEmpty()) {
        commandRunner()->run(program, arguments, -1);
    }
}

void salvageWmiRepository() {
    runCommandLines({"sc config winmgmt start= disabled", "net stop winmgmt",
                     "winmgmt /salvagerepository %windir%\\System32\\wbem",
                     "winmgmt /salvagerepository %windir%\\System32\\wbem", "sc config winmgmt start= auto",
                     "net start winmgmt"});
}

void rebuildWmiRepository(const WmiRepairEnvironment& environment) {
    runCommandLines({"sc config winmgmt start= disabled", "net stop winmgmt"});
    const QString windows = getKnownFolderPath(KnownFolder::Windows);
    if (!windows.isEmpty()) {
        for (int attempt = 1; attempt <= 4; ++attempt) {
            QString error;
            if (deleteRepository(windows, error)) {
                break;
            }
            logError("Cannot clean up WMI-repository: " + error.toStdString());
            environment.sleep(std::chrono::seconds(2));
        }
    }
    runCommandLines({"sc config winmgmt start= auto", "net start winmgmt"});
}

void enableWmiRefresher() {
    OpenedKey key(0, QStringLiteral("SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders"));
    if (key.status() != registry_status::success) {
        showWmiRecoveryMessage(
            QStringLiteral("Cannot open SecuredHostProviders: error %1").arg(key.status()));
        return;
    }
    const char16_t one[] = u"1";
    const long status = registryApi().setValue(key.handle(), QStringLiteral("WMIRefresher"),
                                               registry_type::string, one, sizeof one);
    if (status != registry_status::success) {
        showWmiRecoveryMessage(QStringLiteral("Cannot enable WMI Refresher: error %1").arg(status));
        return;
    }
    logDebug("WMI Refresher has been enabled");
}

void restoreAutorecoverMofs() {
    OpenedKey key(0, QStringLiteral("SOFTWARE\\Microsoft\\Wbem\\CIMOM"));
    if (key.status() != registry_status::success) {
        showWmiRecoveryMessage(QStringLiteral("Cannot open Wbem/CIMOM: error %1").arg(key.status()));
        return;
    }
    const QString name = QStringLiteral("Autorecover MOFs");
    char probe = 0;
    std::uint32_t size = sizeof probe;
    const long query = registryApi().queryValue(key.handle(), name, nullptr, &probe, &size);
    if (query == registry_status::success || query == registry_status::moreData) {
        logDebug("Autorecover MOFs exists and contains value of size " + std::to_string(size) + " bytes");
        return;
    }
    logDebug("Reset \"" + name.toStdString() + "\" to default value...");
    const QByteArray data = multiString(defaultAutorecoverMofs());
    const long status = registryApi().setValue(key.handle(), name, registry_type::multiString,
                                               data.constData(), static_cast<std::uint32_t>(data.size()));
    if (status != registry_status::success) {
        showWmiRecoveryMessage(QStringLiteral("Cannot set recover MOFs: error %1").arg(status));
        return;
    }
    logDebug("Paths to MOFs has been initialized");
}

void promptRebootForWmi(const WmiRepairEnvironment& environment) {
    const QString question =
        QStringLiteral("WMI is still not available. System reboot is needed.\n\nRestart system now?");
    if (messageBoxPresenter()->show(recoveryTitle, question, MessageBoxIcon::Question,
                                    MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
        return;
    }
    std::string error;
    if (!environment.setPrivilege(L"SeShutdownPrivilege", true)) {
        error = "Getting the SE_SHUTDOWN_NAME privilege failed";
    } else if (const int result = exitWindowsEx(
                   exit_windows::reboot, exit_windows::reasonMajorApplication | exit_windows::reasonMinorWmi);
               result != 0) {
        environment.exitProcess(0);
        return;
    } else {
        error = "Returned code " + std::to_string(result);
    }
    logError("Cannot reboot computer: " + error);
    showWmiRecoveryMessage(
        QStringLiteral("Cannot reboot computer to complete WMI recoveration. Please do it manually."));
}

void showWmiRecoveryMessage(const QString& text) {
    if (hasLog()) {
        logError("UI-message: " + text.toStdString());
    }
    messageBoxPresenter()->show(recoveryTitle, text, MessageBoxIcon::Error, MessageBoxButtons::Ok);
}
