#include "platform/win/standin_seed.h"

#include "platform/win/power_schemes.h"
#include "platform/win/registry_api.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_tools.h"

namespace {

const QString seedSection = QStringLiteral("seed");
const QString windowsDefaults = QStringLiteral("windowsDefaults");

constexpr int seedRootLocalMachine = 0;
constexpr int seedRootCurrentUser = 1;

}  // namespace

namespace standin_seed {

void seedWindowsDefaults() {
    StandInState& state = StandInState::instance();
    if (state.value(seedSection, windowsDefaults).toBool()) {
        return;
    }
    const QString coreParking = QStringLiteral(
        "SYSTEM\\%1\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\"
        "0cc5b647-c1df-4637-891a-dec35c318583");
    // %1 takes each name in turn, so the same value lands under two separate paths.
    for (const char* controlSet : {"CurrentControlSet", "ControlSet001"}) {
        registry_standin::seedValue(seedRootLocalMachine, coreParking.arg(QLatin1String(controlSet)),
                                    QStringLiteral("ValueMax"), registry_type::dword,
                                    registry_standin::dwordData(100));
    }
    const QString gameDvr = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR");
    for (const char* value : {"AppCaptureEnabled", "HistoricalCaptureEnabled"}) {
        registry_standin::seedValue(seedRootCurrentUser, gameDvr, QLatin1String(value), registry_type::dword,
                                    registry_standin::dwordData(1));
    }
    // Only the key is made here, with no value in it.
    registry_standin::seedKey(seedRootLocalMachine,
                              QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib"));
    standin_tools::seedService(QStringLiteral("SysMain"), true, QStringLiteral("auto"));
    standin_tools::seedService(QStringLiteral("WSearch"), true, QStringLiteral("delayed-auto"));
    // Section and key must match what the fsutil answers read; 2 is also their fallback when
    // nothing is stored.
    state.setValue(QStringLiteral("fsutil"), QStringLiteral("disableLastAccess"), 2);
    // The schemes as the power-scheme calls see them before anything is written, now on disk.
    QUuid active;
    // The name is looked up by the id that getActive fills in, so this call has to come first.
    power_schemes::getActive(active);
    QString name;
    power_schemes::readFriendlyName(active, name);
    power_schemes::writeFriendlyName(active, name);
    power_schemes::setActive(active);
    state.setValue(seedSection, windowsDefaults, true);
}

}  // namespace standin_seed
