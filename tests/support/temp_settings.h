#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class DiskStorage;

namespace testing_support {

// An opened settings store over a fresh "storage.db" in a temporary folder.
// Only one may be open at a time: the store uses Qt's default connection.
class TempSettings {
public:
    // Throws std::runtime_error with the store's reason when it does not open.
    TempSettings();
    ~TempSettings();
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    DiskStorage& storage() { return *storage_; }
    DiskStorage* operator->() { return storage_.get(); }
    QString folder() const { return dir_.path(); }

    // Closes the store and opens a new one over the same file.
    void reopen();
    // Runs one statement on the store's connection under its mutex; the error text, or empty.
    QString execute(const QString& statement);

private:
    void open();

    QTemporaryDir dir_;
    std::unique_ptr<DiskStorage> storage_;
};

}  // namespace testing_support
