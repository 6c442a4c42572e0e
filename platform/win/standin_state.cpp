/*
 * Keeps a JSON object of sections in memory and mirrors it to one file. Calls that read or change
 * the sections take the mutex, load the file if that has not happened yet, and after a change
 * rewrite the whole file before they return. The private helpers take no lock themselves and rely
 * on the caller holding it. Injected failures live beside the sections in memory only and are
 * never saved.
 */
#include "platform/win/standin_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>

#include "core/log.h"
#include "core/paths.h"

namespace {

// How many damaged state files are kept for a look; older ones go.
constexpr int keptBadFiles = 5;

// Moves the damaged file to "<path>.bad.<n>", n one above the highest kept, and removes all but the newest
// few. Returns the new name.
QString moveAside(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QStringLiteral(".bad.");
    QDir dir = info.absoluteDir();
    QList<int> numbers;
    for (const QString& name :
         dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool ok = false;
        const int number = name.mid(prefix.size()).toInt(&ok);
        // A name whose ending is not a positive number is neither counted nor deleted.
        if (ok && number > 0) {
            numbers.append(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    // Gaps are not refilled, so the highest number is the newest file: 3, 4 and 7 give 8.
    const int next = numbers.isEmpty() ? 1 : numbers.last() + 1;
    const QString aside = dir.filePath(prefix + QString::number(next));
    QFile::rename(path, aside);
    // The list lacks the file just moved, hence the minus one: with 1 to 5 listed and 6 new, only
    // 1 is removed and five remain.
    for (qsizetype i = 0; i + keptBadFiles - 1 < numbers.size(); ++i) {
        QFile::remove(dir.filePath(prefix + QString::number(numbers.at(i))));
    }
    return aside;
}

}  // namespace

StandInState& StandInState::instance() {
    static StandInState state;
    return state;
}

void StandInState::setPath(const QString& path) {
    std::lock_guard lock(mutex_);
    explicitPath_ = path;
    // Loads at once even if another file was loaded before, replacing the sections in memory;
    // pending injected failures stay.
    load();
}

QString StandInState::path() const {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    return path_;
}

QJsonValue StandInState::value(const QString& section, const QString& key) const {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    const QJsonValue part = state_.value(section);
    if (!part.isObject()) {
        return QJsonValue(QJsonValue::Undefined);
    }
    return part.toObject().value(key);
}

void StandInState::setValue(const QString& section, const QString& key, const QJsonValue& value) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    // This is a copy, empty when the section is missing, so it must be put back into the state
    // below.
    QJsonObject part = state_.value(section).toObject();
    part.insert(key, value);
    state_.insert(section, part);
    save();
}

void StandInState::update(const QString& section, const QString& key,
                          const std::function<QJsonValue(const QJsonValue&)>& change) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    QJsonObject part = state_.value(section).toObject();
    // The callback runs with the non-recursive mutex held, so it must not call back into this
    // object or it would deadlock.
    const QJsonValue next = change(part.value(key));
    if (next.isUndefined()) {
        part.remove(key);
    } else {
        part.insert(key, next);
    }
    // A section that has lost its last key goes too, so no empty objects pile up in the file.
    if (part.isEmpty()) {
        state_.remove(section);
    } else {
        state_.insert(section, part);
    }
    save();
}

void StandInState::remove(const QString& section, const QString& key) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    QJsonObject part = state_.value(section).toObject();
    // Nothing changed, so the file is not rewritten.
    if (!part.contains(key)) {
        return;
    }
    part.remove(key);
    if (part.isEmpty()) {
        state_.remove(section);
    } else {
        state_.insert(section, part);
    }
    save();
}

QJsonObject StandInState::section(const QString& section) const {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    return state_.value(section).toObject();
}

void StandInState::clear() {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    state_ = QJsonObject();
    failures_.clear();
    save();
}

void StandInState::injectFailure(const QString& operation, int errorCode, int times) {
    std::lock_guard lock(mutex_);
    if (times <= 0) {
        failures_.remove(operation);
        return;
    }
    // Replaces a pending failure of the same operation instead of adding to its count.
    failures_.insert(operation, Failure{errorCode, times});
}

std::optional<int> StandInState::takeInjectedFailure(const QString& operation) {
    std::lock_guard lock(mutex_);
    const auto found = failures_.find(operation);
    if (found == failures_.end()) {
        return std::nullopt;
    }
    // Copied first because the erase below ends the entry's life. With times 2, the first call
    // leaves 1, the second reaches 0 and erases, and the third finds nothing.
    const int code = found->code;
    if (--found->remaining <= 0) {
        failures_.erase(found);
    }
    return code;
}

void StandInState::ensureLoaded() const {
    if (!loaded_) {
        load();
    }
}

void StandInState::load() const {
    path_ = explicitPath_.isEmpty() ? dataDirectory().filePath(QStringLiteral("platform-standin.json"))
                                    : explicitPath_;
    // Set before reading, so a file that cannot be read is tried once and not again at every call;
    // the state then stays empty.
    loaded_ = true;
    state_ = QJsonObject();
    QFile file(path_);
    if (!file.exists()) {
        return;
    }
    // A FIFO would block start-up on the open, a device would never end: only a regular file is read.
    if (!QFileInfo(path_).isFile()) {
        if (hasLog()) {
            logError("[StandIn] {} is not a regular file, starting empty", path_.toStdString());
        }
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (hasLog()) {
            logError("[StandIn] Cannot read {}: {}", path_.toStdString(), file.errorString().toStdString());
        }
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (document.isObject()) {
        state_ = document.object();
        return;
    }
    // Keep the unreadable file aside instead of overwriting it with the next change.
    const QString aside = moveAside(path_);
    if (hasLog()) {
        logError("[StandIn] {} is not a JSON object ({}), moved to {}", path_.toStdString(),
                 error.errorString().toStdString(), aside.toStdString());
    }
}

void StandInState::save() const {
    // QSaveFile does not create missing directories.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an
    // interrupted write leaves the previous state intact. A failure is only logged: the change
    // stays in memory and goes out with the next successful save.
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(state_).toJson(QJsonDocument::Indented));
        if (file.commit()) {
            return;
        }
    }
    if (hasLog()) {
        logError("[StandIn] Cannot write {}: {}", path_.toStdString(), file.errorString().toStdString());
    }
}
