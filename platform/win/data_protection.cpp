#include "platform/win/data_protection.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <mutex>

#include "core/paths.h"

namespace {

constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
// Marks the sealed form, so that other bytes are told apart before decryption.
const QByteArray magic = QByteArrayLiteral("MVP1");

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

}  // namespace

std::optional<QByteArray> FileKeyDataProtection::key(bool create, QString& error) {
    QFile file(keyPath_);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != keySize) {
            error = QStringLiteral("The protection key is damaged");
            return std::nullopt;
        }
        return bytes;
    }
    if (!create) {
        error = QStringLiteral("No protection key");
        return std::nullopt;
    }
    QByteArray bytes(keySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), keySize) != 1) {
        error = QStringLiteral("No random bytes for the protection key");
        return std::nullopt;
    }
    QDir().mkpath(QFileInfo(keyPath_).absolutePath());
    QSaveFile out(keyPath_);
    // The key is readable by its owner only, from the moment it exists.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(bytes) != keySize || !out.commit()) {
        error = QStringLiteral("Cannot write the protection key: %1").arg(out.errorString());
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> FileKeyDataProtection::protect(const QByteArray& plain, QString& error) {
    const auto k = key(true, error);
    if (!k) {
        return std::nullopt;
    }
    QByteArray nonce(nonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), nonceSize) != 1) {
        error = QStringLiteral("No random bytes");
        return std::nullopt;
    }
    auto ctx = newContext();
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(tagSize, '\0');
    int length = 0;
    int tail = 0;
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                                       reinterpret_cast<const unsigned char*>(k->constData()),
                                       reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                                      reinterpret_cast<const unsigned char*>(plain.constData()),
                                      int(plain.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + length,
                                        &tail) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1;
    if (!ok) {
        error = QStringLiteral("Encryption failed");
        return std::nullopt;
    }
    return magic + nonce + tag + cipher;
}

std::optional<QByteArray> FileKeyDataProtection::unprotect(const QByteArray& sealed, QString& error) {
    if (!sealed.startsWith(magic) || sealed.size() < magic.size() + nonceSize + tagSize) {
        error = QStringLiteral("The data is not protected");
        return std::nullopt;
    }
    const auto k = key(false, error);
    if (!k) {
        return std::nullopt;
    }
    const QByteArray nonce = sealed.mid(magic.size(), nonceSize);
    QByteArray tag = sealed.mid(magic.size() + nonceSize, tagSize);
    const QByteArray cipher = sealed.mid(magic.size() + nonceSize + tagSize);
    QByteArray plain(cipher.size(), '\0');
    auto ctx = newContext();
    int length = 0;
    int tail = 0;
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(k->constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          reinterpret_cast<const unsigned char*>(cipher.constData()),
                          int(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) == 1;
    if (!ok) {
        error = QStringLiteral("The data was protected by another key or was changed");
        return std::nullopt;
    }
    return plain;
}

DataProtection& currentUserDataProtection() {
    static std::mutex mutex;
    static std::unique_ptr<FileKeyDataProtection> protection;
    static QString path;
    std::lock_guard lock(mutex);
    // The data directory follows the environment (tests point it elsewhere), so the key follows it too.
    const QString wanted = dataDirectory().filePath(QStringLiteral("protection.key"));
    if (!protection || path != wanted) {
        path = wanted;
        protection = std::make_unique<FileKeyDataProtection>(wanted);
    }
    return *protection;
}
