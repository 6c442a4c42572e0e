#pragma once

#include "platform/win/filter_keys.h"

class TweakJournal;

// Quick keys: while on, a held key repeats after 170 ms once every millisecond.
// The user's filter keys are read before the first change and journaled, so
// they come back when switched off, when the object ends, and at the next
// start after a crash (which would otherwise take the custom keys for the
// user's). Not thread-safe.
class FastKeys {
public:
    // The journal, when given, must outlive the object.
    explicit FastKeys(TweakJournal* journal = nullptr) : journal_(journal) {}
    // Puts the user's filter keys back.
    virtual ~FastKeys();
    FastKeys(const FastKeys&) = delete;
    FastKeys& operator=(const FastKeys&) = delete;

    // Saves the user's settings once, then sets the custom keys; false when the system refused.
    bool enable();
    // Puts the user's settings back when the custom ones are in force; false when refused.
    bool disable();

private:
    TweakJournal* journal_;
    FilterKeys savedFilterKeys_;
    bool haveSavedFilterKeys_ = false;
    bool applied_ = false;
};
