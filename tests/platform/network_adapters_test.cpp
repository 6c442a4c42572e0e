#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QJsonArray>
#include <QJsonObject>

#include "platform/win/ethtool_eee.h"
#include "platform/win/network_adapters.h"
#include "platform/win/registry_api.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "tests/platform/standin_fixture.h"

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

// Loopback has no energy-saving link modes; a name no interface has, or one too long for any, neither.
TEST(NetworkAdapters, EthtoolEeeAnswersNothingWithoutTheDevicesInterface) {
    for (const char* name : {"lo", "", "morvane-none0", "a-name-longer-than-ifnamsiz"}) {
        EXPECT_FALSE(readEthtoolEee(name).has_value()) << name;
        EXPECT_FALSE(writeEthtoolEee(name, false)) << name;
    }
}

class NetworkAdapterSwitchTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        roots.sys = sys.path();
        const QString adapter = sys.path() + "/class/net/morvane-en7";
        writeFile(adapter + "/ifindex", "7\n");
        writeFile(adapter + "/address", "aa:00:00:00:00:07\n");
        QDir().mkpath(adapter + "/device");
    }

    QTemporaryDir sys;
    HostRoots roots;
};

TEST_F(NetworkAdapterSwitchTest, SwitchesAreRecordedAndUnknownAdaptersRefused) {
    setNetworkAdapterDisabled("7", true, roots);
    setNetworkAdapterDisabled("7", false, roots);
    const QJsonArray calls = StandInState::instance().value("networkAdapters", "calls").toArray();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].toObject()["method"].toString(), "Disable");
    EXPECT_EQ(calls[1].toObject()["method"].toString(), "Enable");
    EXPECT_FALSE(StandInState::instance().value("networkAdapters", "disabled").toObject()["7"].toBool());

    for (const char* id : {"8", "", "7\"", "07"}) {
        try {
            setNetworkAdapterDisabled(id, true, roots);
            ADD_FAILURE() << id;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Cannot execute method: 0x80041002") << id;
        }
    }
    wmi_standin::setUnavailable(com_result::wbemInvalidNamespace);
    EXPECT_THROW(setNetworkAdapterDisabled("7", true, roots), std::runtime_error);
    wmi_standin::setAvailable();
    EXPECT_EQ(StandInState::instance().value("networkAdapters", "calls").toArray().size(), 2);
}

TEST_F(NetworkAdapterSwitchTest, ClassKeysAreMadeOnceAndKeepWhatTheyHold) {
    EXPECT_EQ(networkAdapterClassKeyPath(7).right(5), "\\0007");
    EXPECT_EQ(networkAdapterClassKeyPath(12345).right(6), "\\12345");
    const auto adapters = listPhysicalNetworkAdapters(roots);
    mirrorAdapterClassKeys(adapters);
    const QString key = networkAdapterClassKeyPath(7);
    EXPECT_TRUE(registry_standin::storedValue(0, key, "DriverDesc").has_value());
    // No such device here: no keyword, and nothing WMI lists for it.
    EXPECT_FALSE(registry_standin::storedValue(0, key, "*EEE").has_value());
    registry_standin::seedValue(0, key, "*EEE", registry_type::string, registry_standin::stringData("0"));
    mirrorAdapterClassKeys(adapters);
    EXPECT_EQ(registry_standin::storedValue(0, key, "*EEE")->data, registry_standin::stringData("0"));
}
