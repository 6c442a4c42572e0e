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

TEST(AdapterDeviceNames, AreUdevsModelElseTheDriverElseTheKernelName) {
    const auto loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    ASSERT_TRUE(loopback.isValid());
    QTemporaryDir sys;
    QTemporaryDir udev;
    EXPECT_EQ(adapterDeviceName(loopback, sys.path(), udev.path()), "lo");
    const QString device = sys.path() + QStringLiteral("/class/net/lo/device");
    ASSERT_TRUE(QDir().mkpath(device));
    ASSERT_TRUE(QDir().mkpath(sys.path() + QStringLiteral("/bus/pci/drivers/e1000e")));
    ASSERT_TRUE(QFile::link(sys.path() + QStringLiteral("/bus/pci/drivers/e1000e"),
                            device + QStringLiteral("/driver")));
    EXPECT_EQ(adapterDeviceName(loopback, sys.path(), udev.path()), "e1000e");
    QFile data(udev.path() + QStringLiteral("/n%1").arg(loopback.index()));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("I:123\nE:ID_MODEL=raw\nE:ID_MODEL_FROM_DATABASE=Ethernet Connection I219-V\n");
    data.close();
    EXPECT_EQ(adapterDeviceName(loopback, sys.path(), udev.path()), "Ethernet Connection I219-V");
}

}  // namespace
