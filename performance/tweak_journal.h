#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <mutex>

#include "platform/win/host_roots.h"

// What each switched-on tweak found before its first write, kept in a file
// that survives a crash: an entry is written (atomically and synced) as
// "applying" before the tweak writes, marked "applied" once it is done, and
// dropped when the tweak is undone. The prior states are the items of
// tweak_priors.h. One journal per file and process; any thread may use it.
class TweakJournal {
public:
    // Reads the file; a missing or unreadable one is an empty journal. Processes are looked up
    // under the roots given.
    explicit TweakJournal(QString path = defaultPath(), HostRoots roots = {});

    // dataDirectory()/tweak-journal.json.
    static QString defaultPath();
    QString path() const { return path_; }

    // The tweak has an entry, so its prior state is known.
    bool holds(const QString& tweak) const;
    // The entry's prior items, empty when there is none.
    QJsonArray priors(const QString& tweak) const;
    // To be called before the tweak's first write: stores the prior items as applying. An entry held
    // already keeps its items (the first prior state is the one to go back to) and is applying again.
    // False when the file cannot be written: the tweak must not write then.
    bool begin(const QString& tweak, const QJsonArray& priors);
    // Adds items to the tweak's entry (creating it applied); items for a thing already recorded stay as
    // they were first recorded.
    bool append(const QString& tweak, const QJsonArray& priors);
    // The tweak's writes are done.
    bool markApplied(const QString& tweak);
    // Puts back every prior item of the tweak and drops its entry; false when there was none, or when an
    // item could not be put back (the entry is kept then).
    bool restore(const QString& tweak);
    // Puts back the tweak's items about the same thing as `target` and forgets them (the entry with its
    // last item); false when there was none.
    bool restoreTarget(const QString& tweak, const QJsonObject& target);
    // At the client's start: rolls back the entries a crash left applying, and puts back the session items
    // of every entry (processes, filter keys: changed no longer than the client that changed them). The
    // tweaks undone.
    QStringList recover();

private:
    int indexOf(const QString& tweak) const;
    bool save() const;

    mutable std::mutex mutex_;
    QString path_;
    HostRoots roots_;
    QJsonArray entries_;
};
