#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/win/data_protection.h"
#include "platform/win/protection_key_store.h"

namespace {

// A protection keyed by the files at the paths, the first sealing.
std::unique_ptr<DataProtection> keyedBy(const QStringList& paths) {
    std::vector<std::unique_ptr<ProtectionKeyPlace>> places;
    for (const QString& path : paths) {
        places.push_back(std::make_unique<KeyFilePlace>(path));
    }
    return std::make_unique<KeyStoreDataProtection>(
        std::make_unique<ProtectionKeyStore>(std::move(places), nullptr));
}

class DataProtectionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString keyPath = dir.filePath(QStringLiteral("keys/protection.key"));
    std::unique_ptr<DataProtection> protection = keyedBy({keyPath});
    QString error;
};

TEST_F(DataProtectionTest, RoundTripsUnderAKeptKey) {
    const auto sealed = protection->protect("secret text", error);
    ASSERT_TRUE(sealed) << error.toStdString();
    EXPECT_FALSE(sealed->contains("secret text"));
    EXPECT_TRUE(QFile::exists(keyPath));
    const auto plain = protection->unprotect(*sealed, error);
    ASSERT_TRUE(plain) << error.toStdString();
    EXPECT_EQ(*plain, QByteArray("secret text"));
    // Each protection draws a new nonce.
    EXPECT_NE(*protection->protect("secret text", error), *sealed);
    // The next start reads the same key.
    EXPECT_EQ(keyedBy({keyPath})->unprotect(*sealed, error), QByteArray("secret text"));
}

TEST_F(DataProtectionTest, RefusesChangedDataAndOtherKeys) {
    auto sealed = *protection->protect("secret text", error);
    QByteArray changed = sealed;
    changed[changed.size() - 1] = static_cast<char>(changed.at(changed.size() - 1) ^ 1);
    EXPECT_FALSE(protection->unprotect(changed, error));
    EXPECT_FALSE(protection->unprotect("plain text never protected", error));

    QTemporaryDir otherDir;
    auto otherUser = keyedBy({otherDir.filePath(QStringLiteral("protection.key"))});
    ASSERT_TRUE(otherUser->protect("x", error));
    EXPECT_FALSE(otherUser->unprotect(sealed, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DataProtectionTest, OpensWithAnyKeptKeyAndMakesNoneToOpen) {
    // Nothing sealed yet: opening finds no key and makes none.
    EXPECT_FALSE(protection->unprotect(QByteArray("MVP1") + QByteArray(40, 'x'), error));
    EXPECT_EQ(error, QStringLiteral("No protection key"));
    EXPECT_FALSE(QFile::exists(keyPath));

    const auto sealedEarlier = protection->protect("earlier", error);
    ASSERT_TRUE(sealedEarlier);
    // A key kept in a place read before this one seals from now on; what the other sealed still opens.
    const QString preferred = dir.filePath(QStringLiteral("preferred/protection.key"));
    ASSERT_TRUE(keyedBy({preferred})->protect("x", error));
    auto both = keyedBy({preferred, keyPath});
    const auto sealedNow = both->protect("now", error);
    ASSERT_TRUE(sealedNow);
    EXPECT_FALSE(protection->unprotect(*sealedNow, error));
    EXPECT_EQ(both->unprotect(*sealedEarlier, error), QByteArray("earlier"));
    EXPECT_EQ(both->unprotect(*sealedNow, error), QByteArray("now"));
}

}  // namespace
