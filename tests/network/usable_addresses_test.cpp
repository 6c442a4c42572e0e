// Which addresses multi-internet may use, and the temporary IPv6 addresses read from if_inet6.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "network/usable_addresses.h"

namespace {

struct AddressCase {
    const char* address;
    bool usable;
};

class UsableAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UsableAddresses, FollowTheRule) {
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QString::fromLatin1(GetParam().address)));
    const QSet<QString> random{QStringLiteral("2001:db8::beef")};
    EXPECT_EQ(isUsableAddress(entry, random), GetParam().usable) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, UsableAddresses,
                         ::testing::Values(AddressCase{"198.18.1.2", true}, AddressCase{"10.0.0.5", true},
                                           AddressCase{"127.0.0.1", false}, AddressCase{"169.254.3.4", false},
                                           AddressCase{"::1", false}, AddressCase{"fe80::1", false},
                                           AddressCase{"fd77::2", false}, AddressCase{"2001:db8::1", true},
                                           AddressCase{"2001:db8::beef", false}, AddressCase{"", false}));

TEST(RandomIpv6Addresses, AreTheTemporaryEntriesOfIfInet6) {
    QTemporaryDir proc;
    ASSERT_TRUE(QDir(proc.path()).mkpath(QStringLiteral("net")));
    QFile file(proc.path() + QStringLiteral("/net/if_inet6"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "20010db80000000000000000000000010 02 40 00 80 u1\n"   // malformed: 33 digits
        "20010db800000000000000000000beef 02 40 00 01 u1\n"    // temporary
        "20010db8000000000000000000000001 02 40 00 80 u1\n"    // permanent
        "fe800000000000000000000000000001 02 40 20 81 u1\n");  // link-local, temporary flag too
    file.close();
    EXPECT_EQ(randomIpv6Addresses(proc.path()), (QSet<QString>{"2001:db8::beef", "fe80::1"}));
    EXPECT_TRUE(randomIpv6Addresses(proc.path() + QStringLiteral("/missing")).isEmpty());
}

}  // namespace
