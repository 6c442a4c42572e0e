#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/win/data_protection.h"

namespace {

class DataProtectionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FileKeyDataProtection protection{dir.filePath(QStringLiteral("keys/protection.key"))};
    QString error;
};

TEST_F(DataProtectionTest, RoundTripsUnderAnOwnerOnlyKey) {
    const auto sealed = protection.protect("secret text", error);
    ASSERT_TRUE(sealed) << error.toStdString();
    EXPECT_FALSE(sealed->contains("secret text"));
    EXPECT_EQ(
        QFile::permissions(dir.filePath(QStringLiteral("keys/protection.key"))),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const auto plain = protection.unprotect(*sealed, error);
    ASSERT_TRUE(plain) << error.toStdString();
    EXPECT_EQ(*plain, QByteArray("secret text"));
    // Each protection draws a new nonce.
    EXPECT_NE(*protection.protect("secret text", error), *sealed);
}

TEST_F(DataProtectionTest, RefusesChangedDataAndOtherKeys) {
    auto sealed = *protection.protect("secret text", error);
    QByteArray changed = sealed;
    changed[changed.size() - 1] = static_cast<char>(changed.at(changed.size() - 1) ^ 1);
    EXPECT_FALSE(protection.unprotect(changed, error));
    EXPECT_FALSE(protection.unprotect("plain text never protected", error));

    QTemporaryDir otherDir;
    FileKeyDataProtection otherUser(otherDir.filePath(QStringLiteral("protection.key")));
    ASSERT_TRUE(otherUser.protect("x", error));
    EXPECT_FALSE(otherUser.unprotect(sealed, error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
