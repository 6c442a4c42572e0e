#include "performance/journaled_tweak.h"

#include "performance/energy_efficient_ethernet.h"

#include "core/log.h"
#include "performance/tweak_journal.h"
#include "platform/win/standin_seed.h"

#include <atomic>

bool applyJournaled(TweakJournal& journal, const QString& tweak, const QJsonArray& priors,
                    const std::function<bool()>& write) {
    const bool first = !journal.holds(tweak);
    if (!journal.begin(tweak, priors)) {
        logError("[TweakJournal] " + tweak.toStdString() + " not applied: its prior state cannot be kept");
        return false;
    }
    if (write()) {
        journal.markApplied(tweak);
        return true;
    }
    if (first) {
        journal.restore(tweak);
    } else {
        journal.markApplied(tweak);
    }
    return false;
}

bool undoJournaled(TweakJournal& journal, const QString& tweak, const std::function<bool()>& defaultWrite) {
    if (journal.holds(tweak)) {
        return journal.restore(tweak);
    }
    return defaultWrite();
}

std::shared_ptr<TweakJournal> processTweakJournal() {
    static const std::shared_ptr<TweakJournal> journal = std::make_shared<TweakJournal>();
    return journal;
}

QStringList recoverTweaksAtStart() {
    static std::atomic<bool> recovered{false};
    if (recovered.exchange(true)) {
        return {};
    }
    standin_seed::seedWindowsDefaults();
    const QStringList undone = processTweakJournal()->recover();
    // The adapters read their keyword back only when they restart.
    if (undone.contains(tweak_names::energyEfficientEthernet)) {
        restartPhysicalNetworkAdapters();
    }
    return undone;
}
