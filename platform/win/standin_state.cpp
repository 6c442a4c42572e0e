#include "platform/win/standin_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "core/log.h"
#include "core/paths.h"

StandInState& StandInState::instance() {
    static StandInState state;
    return state;
}

void StandInState::setPath(const QString& path) {
    std::lock_guard lock(mutex_);
    explicitPath_ = path;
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
    const QJsonValue next = change(part.value(key));
    if (next.isUndefined()) {
        part.remove(key);
    } else {
        part.insert(key, next);
    }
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
    failures_.insert(operation, Failure{errorCode, times});
}

std::optional<int> StandInState::takeInjectedFailure(const QString& operation) {
    std::lock_guard lock(mutex_);
    const auto found = failures_.find(operation);
    if (found == failures_.end()) {
        return std::nullopt;
    }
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
    loaded_ = true;
    state_ = QJsonObject();
    QFile file(path_);
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (hasLog()) {
            logError(boost::format("[StandIn] Cannot read %1%: %2%") % path_.toStdString() %
                     file.errorString().toStdString());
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
    const QString aside = path_ + QStringLiteral(".bad");
    QFile::remove(aside);
    QFile::rename(path_, aside);
    if (hasLog()) {
        logError(boost::format("[StandIn] %1% is not a JSON object (%2%), moved to %3%") %
                 path_.toStdString() % error.errorString().toStdString() % aside.toStdString());
    }
}

void StandInState::save() const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(state_).toJson(QJsonDocument::Indented));
        if (file.commit()) {
            return;
        }
    }
    if (hasLog()) {
        logError(boost::format("[StandIn] Cannot write %1%: %2%") % path_.toStdString() %
                 file.errorString().toStdString());
    }
}
