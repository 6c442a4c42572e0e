#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/win/ethtool_eee.h"
#include "platform/win/network_adapters.h"
#include "platform/win/registry_api.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "platform/win/wmi_client.h"
#include "tests/platform/standin_fixture.h"

namespace {
// Makes the parent directories too, so callers can write a tree in any order. A failed open marks
// the test as failed but returns only from this helper; the test goes on.
void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}  // namespace

TEST(NetworkAdapters, OnlyInterfacesWithADeviceAreListed) {
    // Four interfaces, two with a device entry: lo and br0 must drop out. eth1 is written before
    // enp0s3 but expected after it, so the result may not depend on the order of creation.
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
    // The id is the text of ifindex without its newline, and the hardware address comes back in
    // upper case though the file may hold lower case.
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

namespace {

// A machine of five interfaces: loopback, a veth without device, a wired card known by its
// driver alone, a wireless one udev's database names, and one whose device reports its model.
class AdapterRecords : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        const QString net = sys.path() + "/class/net";
        writeFile(net + "/lo/ifindex", "1\n");
        writeFile(net + "/lo/address", "00:00:00:00:00:00\n");
        writeFile(net + "/u1/ifindex", "2\n");
        writeFile(net + "/u1/address", "02:4d:00:00:01:02\n");
        writeFile(net + "/enp3s0/ifindex", "3\n");
        writeFile(net + "/enp3s0/address", "52:54:00:ab:cd:ef\n");
        // The driver's name is the last part of the link's target, so the directory has to exist
        // under that name.
        QDir().mkpath(sys.path() + "/bus/pci/drivers/e1000e");
        QDir().mkpath(net + "/enp3s0/device");
        ASSERT_TRUE(QFile::link(sys.path() + "/bus/pci/drivers/e1000e", net + "/enp3s0/device/driver"));
        writeFile(net + "/wlan0/ifindex", "4\n");
        QDir().mkpath(net + "/wlan0/device");
        // The udev record is found by interface index, "n4" for ifindex 4. The database's name
        // must win over the raw ID_MODEL, even though that comes first in the file.
        writeFile(udev.path() + "/n4", "I:123\nE:ID_MODEL=raw\nE:ID_MODEL_FROM_DATABASE=Wireless-AC 9560\n");
        writeFile(net + "/usb0/ifindex", "5\n");
        QDir().mkpath(net + "/usb0/device");
        // An empty database name counts as none, so the raw model RTL8153 is used.
        writeFile(udev.path() + "/n5", "E:ID_MODEL_FROM_DATABASE=\nE:ID_MODEL=RTL8153\n");
        HostRoots roots;
        roots.sys = sys.path();
        roots.udevData = udev.path();
        setNetworkAdapterRoots(roots);
    }
    void TearDown() override {
        // The roots outlive the fixture; left in place, later tests would look into temporary
        // directories that are gone.
        setNetworkAdapterRoots(HostRoots());
        StandInFixture::TearDown();
    }
    // One column of every object the query returns, in order.
    static QStringList column(const char* wql, const QString& property) {
        WmiClient wmi(QStringLiteral("ROOT\\CIMV2"));
        const auto results = wmi.execQuery(QString::fromLatin1(wql));
        QStringList values;
        WmiObject object;
        while (results->next(object)) {
            QVariant value;
            EXPECT_EQ(object.get(property, value), com_result::ok);
            // A null property becomes the word "null", so that expectations can tell it from an
            // empty string.
            values << (value.isNull() ? QStringLiteral("null") : value.toString());
        }
        return values;
    }

    QTemporaryDir sys;
    QTemporaryDir udev;
};

}  // namespace

TEST_F(AdapterRecords, Win32NetworkAdapterNamesEachInterfaceByIndex) {
    struct Case {
        int index;
        const char* name;
    };
    // One case for each source of a name: 1 and 2 fall back to the interface's own name, 3 takes
    // the driver's, 4 and 5 take udev's. Index 9 belongs to no interface and gives an empty
    // string.
    const Case cases[] = {{1, "lo"},      {2, "u1"}, {3, "e1000e"}, {4, "Wireless-AC 9560"},
                          {5, "RTL8153"}, {9, ""}};
    WmiClient wmi(QStringLiteral("ROOT\\CIMV2"));
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(
            wmi.queryValue(
                QStringLiteral("SELECT Name FROM Win32_NetworkAdapter WHERE InterfaceIndex=%1").arg(index),
                QStringLiteral("Name")),
            QString::fromUtf8(name))
            << index;
    }
    // lo and u1 have no device entry and are not physical. The rest come ordered by interface
    // name, not by index: usb0 (5) stands before wlan0 (4).
    EXPECT_EQ(column("SELECT NetConnectionID FROM Win32_NetworkAdapter WHERE PhysicalAdapter = TRUE",
                     QStringLiteral("NetConnectionID")),
              (QStringList{"enp3s0", "usb0", "wlan0"}));
    // Loopback has no hardware address; the others' are written as the system's records write them.
    EXPECT_EQ(column("SELECT MACAddress FROM Win32_NetworkAdapter WHERE PhysicalAdapter = FALSE",
                     QStringLiteral("MACAddress")),
              (QStringList{"null", "02:4D:00:00:01:02"}));
    EXPECT_EQ(
        wmi.queryValue("SELECT MACAddress FROM Win32_NetworkAdapter WHERE InterfaceIndex = 3", "MACAddress"),
        "52:54:00:AB:CD:EF");
}

// Objects a test puts in the state stand for the machine's, and another class is not touched.
TEST_F(AdapterRecords, StateObjectsTakeTheirPlace) {
    // One seeded object hides all five interfaces of the tree; the two are not merged.
    wmi_standin::setObjects(QStringLiteral("ROOT\\CIMV2"), QStringLiteral("Win32_NetworkAdapter"),
                            QJsonArray{QJsonObject{{"InterfaceIndex", 3}, {"Name", "Seeded"}}});
    EXPECT_EQ(column("SELECT Name FROM Win32_NetworkAdapter", QStringLiteral("Name")), QStringList{"Seeded"});
    EXPECT_TRUE(
        column("SELECT Name FROM Win32_NetworkAdapterConfiguration", QStringLiteral("Name")).isEmpty());
    // An empty array is still a seeded answer: the query finds nothing rather than going back to
    // the tree.
    wmi_standin::setObjects(QStringLiteral("ROOT\\CIMV2"), QStringLiteral("Win32_NetworkAdapter"),
                            QJsonArray{});
    EXPECT_TRUE(column("SELECT Name FROM Win32_NetworkAdapter", QStringLiteral("Name")).isEmpty());
}

// Loopback has no energy-saving link modes; a name no interface has, or one too long for any, neither.
TEST(NetworkAdapters, EthtoolEeeAnswersNothingWithoutTheDevicesInterface) {
    // An interface name holds at most 15 characters, as IFNAMSIZ is 16 with the terminating zero;
    // the last name here has 27.
    for (const char* name : {"lo", "", "morvane-none0", "a-name-longer-than-ifnamsiz"}) {
        EXPECT_FALSE(readEthtoolEee(name).has_value()) << name;
        EXPECT_FALSE(writeEthtoolEee(name, false)) << name;
    }
}

// A tree with one adapter, index 7. The roots are handed to each call instead of being installed
// for the process, so there is nothing to reset in a TearDown.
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
    // The record ends with the last switch: after Disable and then Enable, adapter 7 must not be
    // marked as disabled.
    EXPECT_FALSE(StandInState::instance().value("networkAdapters", "disabled").toObject()["7"].toBool());

    // Ids are compared as text: "07" is not adapter 7, and a stray quote must be refused like an
    // unknown id. 0x80041002 is WMI's "not found".
    for (const char* id : {"8", "", "7\"", "07"}) {
        try {
            setNetworkAdapterDisabled(id, true, roots);
            // Reached only when the call did not throw.
            ADD_FAILURE() << id;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Cannot execute method: 0x80041002") << id;
        }
    }
    wmi_standin::setUnavailable(com_result::wbemInvalidNamespace);
    EXPECT_THROW(setNetworkAdapterDisabled("7", true, roots), std::runtime_error);
    wmi_standin::setAvailable();
    // Still the two calls from the start: the four refused ids and the attempt without WMI left no
    // record.
    EXPECT_EQ(StandInState::instance().value("networkAdapters", "calls").toArray().size(), 2);
}

TEST_F(NetworkAdapterSwitchTest, ClassKeysAreMadeOnceAndKeepWhatTheyHold) {
    // Key names are padded to four digits, and a longer index is kept whole: 7 gives 0007, 12345
    // stays 12345.
    EXPECT_EQ(networkAdapterClassKeyPath(7).right(5), "\\0007");
    EXPECT_EQ(networkAdapterClassKeyPath(12345).right(6), "\\12345");
    const auto adapters = listPhysicalNetworkAdapters(roots);
    mirrorAdapterClassKeys(adapters);
    const QString key = networkAdapterClassKeyPath(7);
    EXPECT_TRUE(registry_standin::storedValue(0, key, "DriverDesc").has_value());
    // No such device here: no keyword, and nothing WMI lists for it.
    EXPECT_FALSE(registry_standin::storedValue(0, key, "*EEE").has_value());
    // A value that differs from the absent default shows whether the second mirroring overwrites:
    // "0" must survive it.
    registry_standin::seedValue(0, key, "*EEE", registry_type::string, registry_standin::stringData("0"));
    mirrorAdapterClassKeys(adapters);
    EXPECT_EQ(registry_standin::storedValue(0, key, "*EEE")->data, registry_standin::stringData("0"));
}
