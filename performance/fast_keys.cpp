#include "performance/fast_keys.h"

#include "core/log.h"
#include "performance/journaled_tweak.h"
#include "performance/tweak_journal.h"
#include "performance/tweak_priors.h"

FastKeys::~FastKeys() {
    disable();
}

bool FastKeys::enable() {
    int error = 0;
    if (!haveSavedFilterKeys_) {
        savedFilterKeys_ = FilterKeys{};
        if (!getFilterKeys(savedFilterKeys_, error)) {
            logError("[FastKeys] Cannot get original filter keys (error {})", error);
            return false;
        }
        haveSavedFilterKeys_ = true;
    }
    if (journal_ && !journal_->holds(tweak_names::quickKeys) &&
        !journal_->begin(tweak_names::quickKeys, {tweak_priors::filterKeys(savedFilterKeys_)})) {
        return false;
    }
    const FilterKeys custom{24, 3, 0, 170, 1, 0};
    if (!setFilterKeys(custom, error)) {
        logError("[FastKeys] Cannot set custom filter keys (error {})", error);
        return false;
    }
    if (journal_) {
        journal_->markApplied(tweak_names::quickKeys);
    }
    applied_ = true;
    logInfo("[FastKeys] Enabled");
    return true;
}

bool FastKeys::disable() {
    if (!applied_ || !haveSavedFilterKeys_) {
        return true;
    }
    int error = 0;
    if (!setFilterKeys(savedFilterKeys_, error)) {
        logError("[FastKeys] Cannot set custom filter keys (error {})", error);
        return false;
    }
    if (journal_) {
        // Put back already: the entry only has to go.
        journal_->restore(tweak_names::quickKeys);
    }
    applied_ = false;
    logInfo("[FastKeys] Disabled");
    return true;
}
