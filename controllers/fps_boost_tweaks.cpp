/*
 * Defines the system tweaks as one table and switches a given one through a journal of prior
 * states. A property name is looked up in the table, and the entry found carries the functions
 * that query, write and describe the prior state of its setting. Switching on hands the journal
 * the prior state together with the write; switching off goes through the journal's undo, after
 * which a restored state may need a settling step. Writers that cannot report failure return true
 * and leave the real outcome to the query made afterwards.
 */
#include "controllers/fps_boost_tweaks.h"

#include <QCoreApplication>

#include "core/log.h"
#include "performance/core_parking.h"
#include "performance/energy_efficient_ethernet.h"
#include "performance/game_bar.h"
#include "performance/journaled_tweak.h"
#include "performance/power_plan.h"
#include "performance/service_tweaks.h"
#include "performance/system_tweaks.h"
#include "performance/tweak_journal.h"

namespace {

// The services' setters report nothing: the outcome is read back.
template <void (*Set)(bool)>
bool setService(bool disable) {
    Set(disable);
    // True means only that the setter ran, so a row using this wrapper has to set readBack.
    return true;
}

bool switchEnergyEfficientEthernet(bool on) {
    try {
        // Inverted, because on means the tweak is applied, which is Energy Efficient Ethernet
        // switched off.
        return setEnergyEfficientEthernetEnabled(!on);
    } catch (const std::exception& e) {
        // The exception ends here as a plain false, so switchSystemTweak reports a failed switch
        // like that of the other tweaks.
        logError(std::string("[EEE] Cannot switch: ") + e.what());
        return false;
    }
}

bool powerPlanActive() {
    // Without power configuration the plan is not asked about and the tweak reads as not applied.
    return power_config::isPowerConfigAvailable() && power_config::isUltimatePerfPlanActive();
}

bool switchPowerPlan(bool on) {
    if (on) {
        // Saved before the switch, while the scheme to return to is still the active one.
        power_config::saveActivePowerScheme();
        power_config::enableUltimatePerfPlan();
    } else {
        power_config::restorePowerScheme();
    }
    return true;
}

}  // namespace

const std::vector<SystemTweak>& systemTweaks() {
    // Built on the first call and kept until the process ends, so pointers to its entries stay
    // valid. The entries are filled by position and must follow the member order of SystemTweak.
    // readBack is true in the three rows whose write returns true whatever happened.
    static const std::vector<SystemTweak> tweaks{
        {"disableEnergyEffEthernet", tweak_names::energyEfficientEthernet,
         [] { return !isEnergyEfficientEthernetEnabled(); }, switchEnergyEfficientEthernet,
         [] { return energyEfficientEthernetPriors(); },
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch Energy Efficient Ethernet state"), false,
         [] { restartPhysicalNetworkAdapters(); }},
        {"disableGameBar",
         tweak_names::gameBar,
         [] { return !isGameBarEnabled(); },
         [](bool on) { return setGameBarEnabled(!on); },
         gameBarPriors,
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch state of Game Bar"),
         false,
         {}},
        {"disableCoreParking",
         tweak_names::coreParking,
         isCoreParkingDisabled,
         [](bool on) { return setCoreParkingEnabled(!on); },
         coreParkingPriors,
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch state of Core Parking"),
         false,
         {}},
        {"disableNtfsLastAccess",
         tweak_names::ntfsLastAccess,
         isNtfsLastAccessDisabled,
         setNtfsLastAccessDisabled,
         ntfsLastAccessPriors,
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch state of NTFS Last Access Update"),
         false,
         {}},
        {"disableWinPerfCounters",
         tweak_names::performanceCounters,
         isPerformanceCountersDisabled,
         setPerformanceCountersDisabled,
         performanceCountersPriors,
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch state of Windows Performance Counters"),
         false,
         {}},
        {"disableSuperFetch",
         tweak_names::superFetch,
         [] { return !isSuperFetchRunning(); },
         setService<setSuperFetchDisabled>,
         [] { return servicePriors(QStringLiteral("SysMain")); },
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch SuperFetch state"),
         true,
         {}},
        {"disableWindowsSearch",
         tweak_names::windowsSearch,
         [] { return !isWindowsSearchRunning(); },
         setService<setWindowsSearchDisabled>,
         [] { return servicePriors(QStringLiteral("WSearch")); },
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to switch Windows Search state"),
         true,
         {}},
        {"enableUltimatePerfPlan",
         tweak_names::powerPlan,
         powerPlanActive,
         switchPowerPlan,
         power_config::powerPlanPriors,
         QT_TRANSLATE_NOOP("FpsBoostController", "Failed to optimize Power Plan"),
         true,
         {}},
    };
    return tweaks;
}

const SystemTweak* systemTweak(const QString& property) {
    for (const SystemTweak& tweak : systemTweaks()) {
        if (property == QLatin1String(tweak.property)) {
            return &tweak;
        }
    }
    return nullptr;
}

TweakSwitch switchSystemTweak(TweakJournal& journal, const SystemTweak& tweak, bool on) {
    // Asked before the undo, which works on this same entry. It is false when the tweak's own
    // default write will run instead, and then no settling follows.
    const bool restoring = !on && journal.holds(tweak.journalName);
    const bool written =
        on ? applyJournaled(journal, tweak.journalName, tweak.priors(), [&] { return tweak.write(true); })
           : undoJournaled(journal, tweak.journalName, [&] { return tweak.write(false); });
    if (!written) {
        return {};
    }
    if (restoring && tweak.settle) {
        tweak.settle();
    }
    // With readBack the value can differ from the request: if SuperFetch still runs after a switch
    // on, the result is {true, false}.
    return {true, tweak.readBack ? tweak.query() : on};
}
