#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/win/network_adapters.h"

namespace {
void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}  // namespace

TEST(NetworkAdapters, OnlyInterfacesWithADeviceAreListed) {
    QTemporaryDir sys;
    const QString net = sys.path() + "/class/net";
    writeFile(net + "/lo/ifindex", "1\n");
    writeFile(net + "/lo/address", "00:00:00:00:00:00\n");
    writeFile(net + "/eth1/ifindex", "3\n");
    writeFile(net + "/eth1/address", "52:54:00:ab:cd:ef\n");
    QDir().mkpath(net + "/eth1/device");
    writeFile(net + "/br0/ifindex", "4\n");
    writeFile(net + "/enp0s3/ifindex", "2\n");
    writeFile(net + "/enp0s3/address", "08:00:27:00:00:01\n");
    QDir().mkpath(net + "/enp0s3/device");

    HostRoots roots;
    roots.sys = sys.path();
    const auto adapters = listPhysicalNetworkAdapters(roots);
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].productName, "enp0s3");
    EXPECT_EQ(adapters[0].deviceId, "2");
    EXPECT_EQ(adapters[0].macAddress, "08:00:27:00:00:01");
    EXPECT_EQ(adapters[1].productName, "eth1");
    EXPECT_EQ(adapters[1].macAddress, "52:54:00:AB:CD:EF");
}

TEST(NetworkAdapters, MissingTreeGivesNothing) {
    HostRoots roots;
    roots.sys = "/nonexistent";
    EXPECT_TRUE(listPhysicalNetworkAdapters(roots).empty());
}
