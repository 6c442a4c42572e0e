#pragma once

#include <QJsonArray>
#include <QString>
#include <functional>
#include <vector>

class TweakJournal;

// The performance boost's system tweaks as the controller switches them: what
// the property reads (true: applied), the system write, the prior state the
// journal keeps and the message a failure shows.
struct SystemTweak {
    const char* property;                // the controller's property, e.g. "disableCoreParking"
    QString journalName;                 // the tweak's entry in the journal
    std::function<bool()> query;         // the property's value as the system has it now
    std::function<bool(bool on)> write;  // applies (true) or reverts the tweak; false when it failed
    std::function<QJsonArray()> priors;  // what the write touches, as it is now
    const char* failure;                 // "Cannot switch state" message
    bool readBack;                       // the change signal carries query() after the write
    std::function<void()> settle;        // makes a restored prior state take effect; may be empty
};

// The tweaks read lazily, then the power plan (read afresh on every read).
const std::vector<SystemTweak>& systemTweaks();
// The tweak behind a property; null for any other property.
const SystemTweak* systemTweak(const QString& property);

// The outcome of a switch, as the pool thread hands it back.
struct TweakSwitch {
    bool succeeded = false;
    bool value = false;  // the value the change signal carries
};

// Switches on through the journal (the prior state first), or off by restoring it, where the journal holds
// none by the tweak's own default write. Blocks; any thread.
TweakSwitch switchSystemTweak(TweakJournal& journal, const SystemTweak& tweak, bool on);
