#include "platform/win/protection_key_store.h"

#include <openssl/rand.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "core/log.h"
#include "core/owner_only_files.h"

namespace {

void logPlace(const ProtectionKeyPlace& place, const QString& text, bool warning = true) {
    if (!hasLog()) {
        return;
    }
    const std::string line = "[Protection] " + place.name().toStdString() + ": " + text.toStdString();
    warning ? logWarning(line) : logInfo(line);
}

bool samePath(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.absoluteFilePath() == second.absoluteFilePath() ||
           (first.exists() && first.canonicalFilePath() == second.canonicalFilePath());
}

}  // namespace

QString KeyFilePlace::name() const {
    return QStringLiteral("key file %1").arg(path_);
}

KeyLookup KeyFilePlace::read() {
    QFile file(path_);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, file.errorString()};
    }
    QByteArray bytes = file.read(protectionKeySize + 1);
    if (bytes.size() != protectionKeySize) {
        // Not replaced: whatever it is, it may be all that opens the saved data.
        return {std::nullopt, QStringLiteral("The protection key is damaged")};
    }
    return {std::move(bytes), {}};
}

bool KeyFilePlace::write(const QByteArray& key, QString& error) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!makeOwnerOnlyDirectory(folder)) {
        error = QStringLiteral("Cannot make the folder %1").arg(folder);
        return false;
    }
    QSaveFile out(path_);
    // The key is readable by its owner only, from the moment it exists.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(key) != key.size() || !out.commit()) {
        error = QStringLiteral("Cannot write the protection key: %1").arg(out.errorString());
        return false;
    }
    return true;
}

bool KeyFilePlace::remove(QString& error) {
    QFile file(path_);
    if (!file.exists() || file.remove()) {
        return true;
    }
    error = file.errorString();
    return false;
}

ProtectionKeyStore::ProtectionKeyStore(std::vector<std::unique_ptr<ProtectionKeyPlace>> places,
                                       std::unique_ptr<KeyFilePlace> oldPlace)
    : places_(std::move(places)), oldPlace_(std::move(oldPlace)) {}

void ProtectionKeyStore::found(const QByteArray& key, bool preferred) {
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
        return;
    }
    keys_.insert(preferred ? keys_.begin() : keys_.end(), key);
}

void ProtectionKeyStore::lookUp() {
    if (lookedUp_) {
        return;
    }
    lookedUp_ = true;
    for (const auto& place : places_) {
        KeyLookup answer = place->read();
        if (answer.key) {
            found(*answer.key, false);
        } else if (answer.failure.isEmpty()) {
            emptyPlaces_.push_back(place.get());
        } else {
            // Many sessions have no secret service, say: the next place serves.
            logPlace(*place, QStringLiteral("cannot be used: ") + answer.failure, false);
        }
    }
    if (!oldPlace_) {
        return;
    }
    const KeyLookup old = oldPlace_->read();
    if (old.key) {
        moveOldKey(*old.key);
    } else if (!old.failure.isEmpty()) {
        logPlace(*oldPlace_, old.failure);
    }
}

void ProtectionKeyStore::moveOldKey(const QByteArray& key) {
    const bool known = std::find(keys_.begin(), keys_.end(), key) != keys_.end();
    QString error;
    if (!known && !keys_.empty()) {
        // Another key is kept already (a copied folder, say): both open, and neither is dropped.
        found(key, false);
        logPlace(*oldPlace_, QStringLiteral("stays, as it differs from the key kept elsewhere"));
        return;
    }
    if (!known && !keepNewKey(key, error)) {
        found(key, false);
        logPlace(*oldPlace_, QStringLiteral("stays, as no other place keeps the key: ") + error);
        return;
    }
    for (const auto& place : places_) {
        const auto* file = dynamic_cast<const KeyFilePlace*>(place.get());
        if (file && samePath(file->path(), oldPlace_->path())) {
            return;
        }
    }
    if (!oldPlace_->remove(error)) {
        logPlace(*oldPlace_, QStringLiteral("cannot be removed: ") + error);
    }
}

bool ProtectionKeyStore::keepNewKey(const QByteArray& key, QString& error) {
    QStringList reasons;
    for (ProtectionKeyPlace* place : emptyPlaces_) {
        QString reason;
        if (!place->write(key, reason)) {
            reasons << place->name() + QStringLiteral(": ") + reason;
            continue;
        }
        const KeyLookup back = place->read();
        if (back.key == key) {
            emptyPlaces_.erase(std::find(emptyPlaces_.begin(), emptyPlaces_.end(), place));
            found(key, true);
            return true;
        }
        // Written but not given back: whatever it holds now is not relied on.
        reasons << place->name() + QStringLiteral(": the key was not read back");
    }
    error = reasons.isEmpty()
                ? QStringLiteral("No place can keep the protection key")
                : QStringLiteral("No place kept the protection key (%1)").arg(reasons.join("; "));
    for (const QString& reason : reasons) {
        if (hasLog()) {
            logWarning("[Protection] " + reason.toStdString());
        }
    }
    return false;
}

std::optional<QByteArray> ProtectionKeyStore::sealingKey(QString& error) {
    std::lock_guard lock(mutex_);
    lookUp();
    if (!keys_.empty()) {
        return keys_.front();
    }
    QByteArray key(protectionKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), protectionKeySize) != 1) {
        error = QStringLiteral("No random bytes for the protection key");
        return std::nullopt;
    }
    if (!keepNewKey(key, error)) {
        return std::nullopt;
    }
    return key;
}

std::vector<QByteArray> ProtectionKeyStore::openingKeys(QString& error) {
    std::lock_guard lock(mutex_);
    lookUp();
    if (keys_.empty()) {
        error = QStringLiteral("No protection key");
    }
    return keys_;
}

std::unique_ptr<ProtectionKeyStore> currentUserKeyStore(const QString& oldKeyPath,
                                                        const QString& keyFilePath) {
    std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
    // The keyring comes last: it is emptied when the system restarts, and a key kept there alone
    // would leave the saved sign-in unreadable after every restart. It serves a user whose data
    // location cannot hold the file.
    places.push_back(std::make_unique<SecretServicePlace>(QStringLiteral("sealing")));
    places.push_back(std::make_unique<KeyFilePlace>(keyFilePath));
    places.push_back(std::make_unique<KernelKeyringPlace>(QStringLiteral("morvane:protection-key")));
    return std::make_unique<ProtectionKeyStore>(std::move(places),
                                                std::make_unique<KeyFilePlace>(oldKeyPath));
}
