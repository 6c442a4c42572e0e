#pragma once

#include <QString>
#include <QVariant>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

class DiskStorage;

// Column type of a settings table; the numbers are the store's type codes.
enum class SqliteType : int {
    Text = 0,
    Blob = 1,
    Integer = 2,
};

// One stored value with a fixed table, key and default, and a cached copy of
// what was last read or written. Usable from any thread once the store has
// attached it; every call on a detached setting throws std::logic_error.
class Setting {
public:
    Setting() = default;
    explicit Setting(QVariant defaultValue) : default_(std::move(defaultValue)) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // The stored value, or the default when there is no row or the query failed; a value whose
    // write failed and waits to be tried again is read as if stored.
    QVariant read();
    // Same, but a failed query gives no value, so read-modify-write callers
    // never mistake a database error for "never written".
    [[nodiscard]] std::optional<QVariant> read_checked();
    // False when the value could not be stored: the store keeps it and tries it again later
    // (DiskStorage::flush); reads give it meanwhile.
    [[nodiscard]] bool write(const QVariant& value);
    // Removes the row; the next read gives the default. False when the row may remain.
    [[nodiscard]] bool erase();
    // Off: every read goes to the database. A value cached earlier comes back when switched on.
    void set_cache_enabled(bool enabled) { cacheEnabled_ = enabled; }
    // `table::key`, for messages.
    std::string qualified_name() const;

    const QVariant& default_value() const { return default_; }

private:
    friend class DiskStorage;

    DiskStorage& attachedStorage() const;
    // The write itself; the caller holds the store's mutex. A retry logs no failure of its own.
    bool write_locked(DiskStorage& storage, const QVariant& value, bool logFailed);
    // Callers hold the store's mutex, so that the cache follows the order of statements.
    void storeInCache(const QVariant& value);

    const QVariant default_;
    DiskStorage* storage_ = nullptr;
    QString table_;
    QString name_;
    std::atomic<bool> cacheEnabled_ = true;
    // Whether the store keeps a failed write of this setting; set and cleared with its mutex held.
    std::atomic<bool> waitsForRetry_ = false;
    std::mutex cacheMutex_;
    QVariant cached_;
};
