#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Protects secrets for the current user before they are kept on disk: AES-256-GCM
// under a per-user key in a file that only its owner may read.
class DataProtection {
public:
    virtual ~DataProtection() = default;
    // The protected form of the bytes; empty with the reason in error on failure.
    virtual std::optional<QByteArray> protect(const QByteArray& plain, QString& error) = 0;
    // The original bytes; empty with the reason in error when the data was not protected by this user's key.
    virtual std::optional<QByteArray> unprotect(const QByteArray& sealed, QString& error) = 0;
};

// The protection of the current user, keyed by "protection.key" in the data directory.
DataProtection& currentUserDataProtection();

// A protection keyed by the file at keyPath, made with owner-only access when missing.
class FileKeyDataProtection final : public DataProtection {
public:
    explicit FileKeyDataProtection(QString keyPath) : keyPath_(std::move(keyPath)) {}
    std::optional<QByteArray> protect(const QByteArray& plain, QString& error) override;
    std::optional<QByteArray> unprotect(const QByteArray& sealed, QString& error) override;

private:
    std::optional<QByteArray> key(bool create, QString& error);

    QString keyPath_;
};
