#include "tests/support/temp_settings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "core/settings/disk_storage.h"

namespace testing_support {

TempSettings::TempSettings() {
    open();
}

TempSettings::~TempSettings() = default;

void TempSettings::open() {
    auto storage = std::make_unique<DiskStorage>(nullptr);
    QString error;
    if (!storage->open(QDir(dir_.path()), error)) {
        throw std::runtime_error("Cannot open the test settings: " + error.toStdString());
    }
    storage_ = std::move(storage);
}

void TempSettings::reopen() {
    storage_.reset();
    open();
}

QString TempSettings::execute(const QString& statement) {
    std::lock_guard lock(storage_->mutex);
    QSqlQuery query(storage_->database);
    return query.exec(statement) ? QString() : query.lastError().text();
}

}  // namespace testing_support
