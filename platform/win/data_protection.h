#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class ProtectionKeyStore;

// Protects secrets for the current user before they are kept on disk: AES-256-GCM
// under a per-user key kept away from the data it seals.
class DataProtection {
public:
    virtual ~DataProtection() = default;
    // The protected form of the bytes; empty with the reason in error on failure.
    virtual std::optional<QByteArray> protect(const QByteArray& plain, QString& error) = 0;
    // The original bytes; empty with the reason in error when the data was not protected by this user's key.
    virtual std::optional<QByteArray> unprotect(const QByteArray& sealed, QString& error) = 0;
};

// The protection of the current user. Its key is kept by the session's secret service, else the
// kernel's user keyring, else in "protection.key" under the user's data location; a key found in
// the old place, "protection.key" beside the settings, is moved from there.
DataProtection& currentUserDataProtection();

// A protection keyed by the keys of a store: it seals with the first and opens with any of them.
class KeyStoreDataProtection final : public DataProtection {
public:
    explicit KeyStoreDataProtection(std::unique_ptr<ProtectionKeyStore> keys);
    ~KeyStoreDataProtection() override;
    std::optional<QByteArray> protect(const QByteArray& plain, QString& error) override;
    std::optional<QByteArray> unprotect(const QByteArray& sealed, QString& error) override;

private:
    std::unique_ptr<ProtectionKeyStore> keys_;
};
