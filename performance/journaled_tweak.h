#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TweakJournal;

// The tweaks' writes framed by the journal, so that switching one off puts back exactly what was there.

// Journals the prior items (unless the tweak is held already), runs the write and marks it applied.
// A failed first write puts the prior items back at once, so the system matches the switch shown; false
// when the journal cannot be written (nothing is written then) or the write failed.
bool applyJournaled(TweakJournal& journal, const QString& tweak, const QJsonArray& priors,
                    const std::function<bool()>& write);
// Restores the journaled state when there is one (false when some of it could not be put back), else runs
// the default write; its result.
bool undoJournaled(TweakJournal& journal, const QString& tweak, const std::function<bool()>& defaultWrite);

// The process's journal at its default path: the one every user of the same file must share.
std::shared_ptr<TweakJournal> processTweakJournal();

// At the client's start, once per process: seeds the stand-in registry at the first run and rolls back
// what a crash left half applied (and the processes a crashed client had changed). The tweaks undone.
QStringList recoverTweaksAtStart();

// The tweaks' names in the journal.
namespace tweak_names {
inline const QString coreParking = QStringLiteral("coreParking");
inline const QString energyEfficientEthernet = QStringLiteral("energyEfficientEthernet");
inline const QString performanceCounters = QStringLiteral("performanceCounters");
inline const QString gameBar = QStringLiteral("gameBar");
inline const QString superFetch = QStringLiteral("superFetch");
inline const QString windowsSearch = QStringLiteral("windowsSearch");
inline const QString ntfsLastAccess = QStringLiteral("ntfsLastAccess");
inline const QString powerPlan = QStringLiteral("powerPlan");
inline const QString quickKeys = QStringLiteral("quickKeys");
inline const QString deprioritizeSystem = QStringLiteral("deprioritizeSystem");
inline const QString prioritizeGames = QStringLiteral("prioritizeGames");
}  // namespace tweak_names
