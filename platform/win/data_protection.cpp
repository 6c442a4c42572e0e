#include "platform/win/data_protection.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QStandardPaths>
#include <memory>
#include <mutex>
#include <vector>

#include "core/paths.h"
#include "platform/win/protection_key_store.h"

namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;
// Marks the sealed form, so that other bytes are told apart before decryption.
const QByteArray magic = QByteArrayLiteral("MVP1");

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// The plain bytes of sealed data (its mark already checked) when key sealed it.
std::optional<QByteArray> openSealed(const QByteArray& key, const QByteArray& sealed) {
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
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          reinterpret_cast<const unsigned char*>(cipher.constData()),
                          int(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) == 1;
    if (!ok) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace

KeyStoreDataProtection::KeyStoreDataProtection(std::unique_ptr<ProtectionKeyStore> keys)
    : keys_(std::move(keys)) {}

KeyStoreDataProtection::~KeyStoreDataProtection() = default;

std::optional<QByteArray> KeyStoreDataProtection::protect(const QByteArray& plain, QString& error) {
    const auto k = keys_->sealingKey(error);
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

std::optional<QByteArray> KeyStoreDataProtection::unprotect(const QByteArray& sealed, QString& error) {
    if (!sealed.startsWith(magic) || sealed.size() < magic.size() + nonceSize + tagSize) {
        error = QStringLiteral("The data is not protected");
        return std::nullopt;
    }
    const std::vector<QByteArray> keys = keys_->openingKeys(error);
    if (keys.empty()) {
        return std::nullopt;
    }
    for (const QByteArray& key : keys) {
        if (auto plain = openSealed(key, sealed)) {
            return plain;
        }
    }
    error = QStringLiteral("The data was protected by another key or was changed");
    return std::nullopt;
}

DataProtection& currentUserDataProtection() {
    static std::mutex mutex;
    static std::unique_ptr<KeyStoreDataProtection> protection;
    static QString oldPath;
    static QString filePath;
    std::lock_guard lock(mutex);
    // The folders follow the environment (tests point them elsewhere), so the key follows them too.
    const QString wantedOld = dataDirectory().filePath(QStringLiteral("protection.key"));
    const QString wantedFile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/Morvane/protection.key");
    if (!protection || oldPath != wantedOld || filePath != wantedFile) {
        oldPath = wantedOld;
        filePath = wantedFile;
        protection = std::make_unique<KeyStoreDataProtection>(currentUserKeyStore(oldPath, filePath));
    }
    return *protection;
}
