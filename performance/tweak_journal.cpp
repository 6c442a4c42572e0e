/*
 * Keeps a JSON list of tweaks with the states they replaced, in memory and in a file, and puts
 * those states back on request or after a crash. A tweak calls begin, makes its writes, then calls
 * markApplied; restore undoes it later, and recover at start handles what an earlier run left
 * behind. Public methods that touch the entries take the mutex, and the private helpers rely on it
 * being held. Each change goes to memory first and then replaces the whole file.
 */
#include "performance/tweak_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>

#include "core/log.h"
#include "core/paths.h"
#include "performance/tweak_priors.h"

namespace {

// These strings are the file format. Changing one makes entries written by an earlier run
// unreadable to recover and restore.
const QString tweakKey = QStringLiteral("tweak");
const QString stateKey = QStringLiteral("state");
const QString priorsKey = QStringLiteral("priors");
const QString applying = QStringLiteral("applying");
const QString applied = QStringLiteral("applied");

// write may take only part of the data, so the loop goes on from the first unwritten byte. A call
// interrupted by a signal is repeated; a result of 0 counts as failure, which keeps the loop from
// spinning without progress.
bool writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Replaces the file so that a crash at any moment leaves the old or the new content, both on disk.
bool replaceSynced(const QString& path, const QByteArray& data) {
    const QByteArray target = QFile::encodeName(path);
    // The temporary file lies beside the target because rename is atomic only within one file
    // system. A leftover from a crash is truncated and reused.
    const QByteArray temporary = target + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // pointing at incomplete content.
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when writing
    // failed. The rename is reached only if everything before it succeeded.
    if (::close(fd) != 0 || !written || std::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // Syncing the folder makes the rename itself durable. Its failure is not reported, since the
    // new content is already in place under the target name.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

TweakJournal::TweakJournal(QString path, HostRoots roots) : path_(std::move(path)), roots_(std::move(roots)) {
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        // Broken JSON gives a null document, whose missing object and array both read as empty, so
        // no separate error path is needed.
        entries_ =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray();
    }
}

QString TweakJournal::defaultPath() {
    return dataDirectory().filePath(QStringLiteral("tweak-journal.json"));
}

// The caller must hold mutex_. Neither this nor save locks it, because std::mutex is not recursive
// and the public methods hold it already.
int TweakJournal::indexOf(const QString& tweak) const {
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].toObject().value(tweakKey).toString() == tweak) {
            return i;
        }
    }
    return -1;
}

bool TweakJournal::holds(const QString& tweak) const {
    std::lock_guard lock(mutex_);
    return indexOf(tweak) >= 0;
}

QJsonArray TweakJournal::priors(const QString& tweak) const {
    std::lock_guard lock(mutex_);
    const int index = indexOf(tweak);
    return index < 0 ? QJsonArray() : entries_[index].toObject().value(priorsKey).toArray();
}

bool TweakJournal::save() const {
    const QByteArray data =
        QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries_}}).toJson(QJsonDocument::Compact);
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()) || !replaceSynced(path_, data)) {
        logError("[TweakJournal] Cannot write " + path_.toStdString());
        return false;
    }
    return true;
}

bool TweakJournal::begin(const QString& tweak, const QJsonArray& priors) {
    std::lock_guard lock(mutex_);
    const int index = indexOf(tweak);
    // A copy to fall back on, cheap because Qt containers share their data until one is changed.
    // If the file cannot be written, memory goes back to it and both still agree.
    const QJsonArray before = entries_;
    if (index < 0) {
        entries_.append(QJsonObject{{tweakKey, tweak}, {stateKey, applying}, {priorsKey, priors}});
    } else {
        // Only the state changes here; the priors passed in are dropped, as by now they may
        // describe the tweak's own values.
        QJsonObject entry = entries_[index].toObject();
        entry.insert(stateKey, applying);
        entries_[index] = entry;
    }
    if (!save()) {
        entries_ = before;
        return false;
    }
    return true;
}

bool TweakJournal::append(const QString& tweak, const QJsonArray& priors) {
    std::lock_guard lock(mutex_);
    const QJsonArray before = entries_;
    int index = indexOf(tweak);
    if (index < 0) {
        entries_.append(QJsonObject{{tweakKey, tweak}, {stateKey, applied}, {priorsKey, QJsonArray()}});
        index = static_cast<int>(entries_.size()) - 1;
    }
    // An existing entry keeps its state: adding items to one that is still applying does not mark
    // it applied.
    QJsonObject entry = entries_[index].toObject();
    QJsonArray items = entry.value(priorsKey).toArray();
    for (const QJsonValue& item : priors) {
        // Compares with items that grows during the loop, so duplicates within priors are caught
        // too. If a process is held with nice 0 and comes again with nice 19, the 0 stays, since
        // 19 may be the tweak's own doing.
        const bool known = std::any_of(items.begin(), items.end(), [&](const QJsonValue& held) {
            return tweak_priors::sameTarget(held.toObject(), item.toObject());
        });
        if (!known) {
            items.append(item);
        }
    }
    entry.insert(priorsKey, items);
    entries_[index] = entry;
    if (!save()) {
        entries_ = before;
        return false;
    }
    return true;
}

// Call this only after the tweak's last write: an entry still marked applying at the next start is
// rolled back by recover.
bool TweakJournal::markApplied(const QString& tweak) {
    std::lock_guard lock(mutex_);
    const int index = indexOf(tweak);
    if (index < 0) {
        return false;
    }
    QJsonObject entry = entries_[index].toObject();
    entry.insert(stateKey, applied);
    entries_[index] = entry;
    return save();
}

bool TweakJournal::restore(const QString& tweak) {
    std::lock_guard lock(mutex_);
    const int index = indexOf(tweak);
    if (index < 0) {
        return false;
    }
    // Later items were recorded when earlier ones had been changed already: undo from the last.
    const QJsonArray items = entries_[index].toObject().value(priorsKey).toArray();
    bool restored = true;
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        // The call stands left of && so that each item is tried even after one has failed;
        // swapped, the first failure would skip the rest.
        restored = tweak_priors::restore(items[i].toObject(), roots_) && restored;
    }
    if (!restored) {
        // Kept, so that a later switch off can try again what could not be put back now.
        logError("[TweakJournal] " + tweak.toStdString() + " was not restored completely");
        return false;
    }
    entries_.removeAt(index);
    save();
    return true;
}

bool TweakJournal::restoreTarget(const QString& tweak, const QJsonObject& target) {
    std::lock_guard lock(mutex_);
    const int index = indexOf(tweak);
    if (index < 0) {
        return false;
    }
    QJsonObject entry = entries_[index].toObject();
    QJsonArray rest;
    bool found = false;
    for (const QJsonValue& item : entry.value(priorsKey).toArray()) {
        if (tweak_priors::sameTarget(item.toObject(), target)) {
            // Unlike in restore, the outcome is not looked at: a matching item is forgotten either
            // way, and found records the match alone.
            tweak_priors::restore(item.toObject(), roots_);
            found = true;
        } else {
            rest.append(item);
        }
    }
    if (!found) {
        return false;
    }
    if (rest.isEmpty()) {
        entries_.removeAt(index);
    } else {
        entry.insert(priorsKey, rest);
        entries_[index] = entry;
    }
    save();
    return true;
}

QStringList TweakJournal::recover() {
    std::lock_guard lock(mutex_);
    QStringList undone;
    QJsonArray kept;
    for (const QJsonValue& value : std::as_const(entries_)) {
        const QJsonObject entry = value.toObject();
        const QJsonArray items = entry.value(priorsKey).toArray();
        if (entry.value(stateKey).toString() == applying) {
            // An interrupted tweak is undone as a whole, last item first as in restore, and its
            // entry is not carried over into kept.
            for (qsizetype i = items.size() - 1; i >= 0; --i) {
                tweak_priors::restore(items[i].toObject(), roots_);
            }
            logInfo("[TweakJournal] Rolled back " + entry.value(tweakKey).toString().toStdString());
            undone.append(entry.value(tweakKey).toString());
            continue;
        }
        // An applied entry is split: session items are put back now and the others stay on record.
        // With one service item and two process items, the service item is kept and the tweak
        // still counts as undone, as 1 differs from 3.
        QJsonArray settled;
        for (const QJsonValue& item : items) {
            if (tweak_priors::isSessionItem(item.toObject())) {
                tweak_priors::restore(item.toObject(), roots_);
            } else {
                settled.append(item);
            }
        }
        if (settled.size() != items.size()) {
            undone.append(entry.value(tweakKey).toString());
        }
        if (!settled.isEmpty()) {
            QJsonObject rest = entry;
            rest.insert(priorsKey, settled);
            kept.append(rest);
        }
    }
    // If nothing was undone, the entries stay as they are and the file is not rewritten.
    if (!undone.isEmpty()) {
        entries_ = kept;
        save();
    }
    return undone;
}
