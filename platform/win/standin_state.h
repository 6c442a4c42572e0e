#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

// What the platform keeps for the Windows services Linux lacks (registry,
// WMI answers, services, per-interface DNS settings, version resources,
// restart requests ...): a JSON file of sections of keys, written through at
// every change so another process or a later run reads the same state. Tests
// point it at a temporary file, seed it and inject failures.
class StandInState {
public:
    // The process-wide state; its file is dataDirectory()/platform-standin.json until setPath().
    static StandInState& instance();

    // Uses another file (tests) and reloads from it; an empty path goes back to the default file.
    void setPath(const QString& path);
    QString path() const;

    // Undefined when the section or key is missing.
    QJsonValue value(const QString& section, const QString& key) const;
    // Stores the value and writes the file at once.
    void setValue(const QString& section, const QString& key, const QJsonValue& value);
    // Replaces the value with change(current value) under the lock, so read-modify-write is atomic;
    // an Undefined result removes the key.
    void update(const QString& section, const QString& key,
                const std::function<QJsonValue(const QJsonValue&)>& change);
    void remove(const QString& section, const QString& key);
    QJsonObject section(const QString& section) const;
    // Forgets every section and injected failure, and writes the empty state (tests).
    void clear();

    // The next `times` calls of `operation` fail with `errorCode` (tests).
    void injectFailure(const QString& operation, int errorCode, int times = 1);
    // Consumes one injected failure of the operation, if any is pending.
    std::optional<int> takeInjectedFailure(const QString& operation);

private:
    StandInState() = default;
    void ensureLoaded() const;
    void load() const;
    void save() const;

    struct Failure {
        int code;
        int remaining;
    };

    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable QString path_;
    QString explicitPath_;
    mutable QJsonObject state_;
    QHash<QString, Failure> failures_;
};
