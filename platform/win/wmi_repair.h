#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// What the check and the repair need of the rest of the system. The defaults
// are the process's own; tests replace single members.
struct WmiRepairEnvironment {
    std::function<wchar_t()> systemDriveLetter;
    std::function<bool(const wchar_t* privilege, bool enable)> setPrivilege;
    // Ends the process at once after a successful reboot request; does not return in the program.
    std::function<void(int exitCode)> exitProcess;
    // The pause between tries to delete the repository.
    std::function<void(std::chrono::milliseconds)> sleep;
};

WmiRepairEnvironment defaultWmiRepairEnvironment();

// The start-up check: when WMI does not answer, offers the repair and escalates
// through its steps until WMI answers or every step was tried. Never throws.
void checkAndRepairWmi();
void checkAndRepairWmi(const WmiRepairEnvironment& environment);

// Whether WMI lists the system drive's root directory; error gets the reason (may be empty).
bool checkWmi(const WmiRepairEnvironment& environment, QString& error);

// The repair's steps, in the order the check escalates through them.
void salvageWmiRepository();
void rebuildWmiRepository(const WmiRepairEnvironment& environment);
void enableWmiRefresher();
void restoreAutorecoverMofs();
void promptRebootForWmi(const WmiRepairEnvironment& environment);

// Runs a command line of the repair with its program from the system's own folders.
void runCommandLine(const QString& line);
// Logs the text and shows it in an error box.
void showWmiRecoveryMessage(const QString& text);

// The default of "Autorecover MOFs": the MOF and MFL files of a Windows installation.
const QStringList& defaultAutorecoverMofs();
