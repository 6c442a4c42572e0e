#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>

#include "performance/energy_efficient_ethernet.h"
#include "performance/journaled_tweak.h"
#include "performance/tweak_journal.h"
#include "platform/win/registry_api.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "tests/performance/killed_helper.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

// A value of the fixture: absent (null), or the text stored.
struct FixtureAdapter {
    const char* name;
    const char* ifindex;
    const char* mac;
    const char* eee;  // null: the class key holds no "*EEE"
};

class EnergyEfficientEthernetTest : public LoggedStandInFixture {
protected:
    void SetUp() override {
        LoggedStandInFixture::SetUp();
        HostRoots roots;
        roots.sys = sys.path();
        setNetworkAdapterRoots(roots);
    }
    void TearDown() override {
        waitForNetworkAdapterRestarts();
        setNetworkAdapterRoots(HostRoots());
        LoggedStandInFixture::TearDown();
    }

    // An interface backed by a device, with its class key as the driver left it.
    void addAdapter(const FixtureAdapter& adapter) {
        const QString base = sys.path() + "/class/net/" + adapter.name;
        QDir().mkpath(base + "/device");
        write(base + "/ifindex", adapter.ifindex);
        write(base + "/address", adapter.mac);
        bool numeric = false;
        const unsigned index = QString(adapter.ifindex).toUInt(&numeric);
        if (!numeric) {
            return;
        }
        const QString key = networkAdapterClassKeyPath(index);
        registry_standin::seedValue(0, key, "DriverDesc", registry_type::string,
                                    registry_standin::stringData(adapter.name));
        if (adapter.eee) {
            registry_standin::seedValue(0, key, "*EEE", registry_type::string,
                                        registry_standin::stringData(adapter.eee));
        }
    }
    static void write(const QString& path, const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static std::optional<QString> eee(unsigned index) {
        const auto stored = registry_standin::storedValue(0, networkAdapterClassKeyPath(index), "*EEE");
        if (!stored) {
            return std::nullopt;
        }
        EXPECT_EQ(stored->type, registry_type::string);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(stored->data.constData()));
    }
    // The restarts, as "Disable 3" in the order they were made.
    static QStringList adapterCalls() {
        waitForNetworkAdapterRestarts();
        QStringList calls;
        const QJsonArray recorded = StandInState::instance().value("networkAdapters", "calls").toArray();
        for (const auto& call : recorded) {
            calls << call.toObject()["method"].toString() + " " + call.toObject()["deviceId"].toString();
        }
        return calls;
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    QTemporaryDir sys;
};

TEST_F(EnergyEfficientEthernetTest, VirtualAdaptersGoByTheirWordsOrAMissingAddress) {
    const struct {
        const char* mac;
        const char* name;
        bool isVirtual;
    } cases[] = {
        {"", "Intel(R) Ethernet", true},
        {"AA", "Hyper-V Virtual Ethernet Adapter", true},
        {"AA", "TAP-Windows Adapter V9", true},
        {"AA", "Cisco AnyConnect VPN", true},
        {"AA", "Teredo Tunneling Pseudo-Interface Tunnel", true},
        {"AA", "Bluetooth Device (PAN)", true},
        {"AA", "Software Loopback Interface", true},
        {"AA", "virtual tap adapter", false},
        {"AA", "Realtek PCIe GbE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isVirtualNetworkAdapter(c.mac, c.name), c.isVirtual) << c.name;
    }
}

TEST_F(EnergyEfficientEthernetTest, ReaderAnswersAtTheFirstPhysicalAdapterWithItOn) {
    const struct {
        const char* name;
        std::vector<FixtureAdapter> adapters;
        bool enabled;
    } cases[] = {
        {"none", {}, false},
        {"all off", {{"enA", "7", "AA:01", "0"}, {"enB", "12", "AA:02", "00"}}, false},
        {"one on", {{"enA", "7", "AA:01", "0"}, {"enB", "12", "AA:02", "1"}}, true},
        {"a text starting otherwise", {{"enA", "7", "AA:01", "10"}}, true},
        {"no value", {{"enA", "7", "AA:01", nullptr}}, true},
        {"an empty value", {{"enA", "7", "AA:01", ""}}, true},
        {"on only where virtual", {{"VPN0", "3", "AA:03", "1"}, {"enA", "7", "AA:01", "0"}}, false},
        {"on only without an address", {{"enC", "4", "", "1"}, {"enA", "7", "AA:01", "0"}}, false},
        {"a device id that is no number", {{"enA", "x7", "AA:01", "1"}, {"enB", "12", "AA:02", "0"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInState::instance().clear();
        QDir(sys.path() + "/class").removeRecursively();
        for (const auto& adapter : c.adapters) {
            addAdapter(adapter);
        }
        EXPECT_EQ(isEnergyEfficientEthernetEnabled(), c.enabled);
    }
    EXPECT_TRUE(logged("[EEE] Cannot process network adapter: Invalid device id \"x7\""));
    EXPECT_TRUE(logged("[EEE] Found physical network adapter: DeviceID: 12 | ProductName: enB"));
}

TEST_F(EnergyEfficientEthernetTest, WriterSwitchesThePhysicalAdaptersAndRestartsThem) {
    addAdapter({"enA", "7", "AA:01", "1"});
    addAdapter({"enB", "12", "AA:02", nullptr});
    addAdapter({"TAP1", "13", "AA:03", "1"});
    addAdapter({"enC", "bad", "AA:04", nullptr});

    EXPECT_TRUE(setEnergyEfficientEthernetEnabled(false));
    EXPECT_EQ(eee(7), "0");
    EXPECT_EQ(eee(12), "0");  // created where the driver had none
    EXPECT_EQ(eee(13), "1");  // a virtual adapter is left alone
    QStringList calls = adapterCalls();
    calls.sort();
    EXPECT_EQ(calls, (QStringList{"Disable 12", "Disable 7", "Enable 12", "Enable 7"}));
    EXPECT_TRUE(logged("[EEE] Cannot process network adapter: Invalid device id \"bad\""));
    EXPECT_FALSE(isEnergyEfficientEthernetEnabled());

    EXPECT_TRUE(setEnergyEfficientEthernetEnabled(true));
    EXPECT_EQ(eee(7), "1");
    EXPECT_TRUE(isEnergyEfficientEthernetEnabled());
}

TEST_F(EnergyEfficientEthernetTest, WriterIsFalseWhenNothingWasWritten) {
    EXPECT_FALSE(setEnergyEfficientEthernetEnabled(false));  // no adapter
    addAdapter({"enA", "7", "AA:01", "1"});
    addAdapter({"VPN2", "8", "AA:02", "1"});
    StandInState::instance().injectFailure("registry.set", 5 /* access denied */);
    EXPECT_FALSE(setEnergyEfficientEthernetEnabled(false));
    EXPECT_EQ(eee(7), "1");
    EXPECT_TRUE(adapterCalls().isEmpty());
    EXPECT_TRUE(logged("[EEE] Cannot process network adapter: Cannot set registry key for device 7"));
}

TEST_F(EnergyEfficientEthernetTest, RestartTriesTheEnablingThreeTimes) {
    addAdapter({"enA", "7", "AA:01", "1"});
    const struct {
        const char* name;
        const char* failing;
        int failures;
        QStringList calls;
        bool leftDisabled;
    } cases[] = {
        {"disabling refused", "wmi.execMethod.Disable", 1, {}, false},
        {"enabling refused twice", "wmi.execMethod.Enable", 2, {"Disable 7", "Enable 7"}, false},
        {"enabling refused three times", "wmi.execMethod.Enable", 3, {"Disable 7"}, true},
        {"unknown adapter", "", 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInState::instance().remove("networkAdapters", "calls");
        StandInState::instance().remove("networkAdapters", "disabled");
        lines.clear();
        if (c.failures) {
            StandInState::instance().injectFailure(c.failing, static_cast<int>(com_result::wbemNotFound),
                                                   c.failures);
        }
        restartNetworkAdapter(c.failures ? "7" : "99");
        EXPECT_EQ(adapterCalls(), c.calls);
        EXPECT_EQ(StandInState::instance().value("networkAdapters", "disabled").toObject()["7"].toBool(),
                  c.leftDisabled);
        const auto refusals =
            std::count(lines.begin(), lines.end(),
                       "[EEE] Cannot restart network adapter: Cannot execute method: 0x80041002");
        EXPECT_EQ(refusals, c.failures ? c.failures : 1);
        EXPECT_EQ(logged("[EEE] Restarted network adapter 7"), c.calls.size() == 2);
    }
}

TEST_F(EnergyEfficientEthernetTest, SupportIsWhatTheAdvancedPropertiesList) {
    addAdapter({"enA", "7", "AA:01", nullptr});
    EXPECT_FALSE(isEnergyEfficientEthernetSupported());
    EXPECT_TRUE(logged("[EEE] Not supported by any adapter"));
    wmi_standin::addObject(
        "ROOT\\StandardCimv2", "MSFT_NetAdapterAdvancedPropertySettingData",
        QJsonObject{{"Name", "Energy-Efficient Ethernet"}, {"RegistryKeyword", "*JumboPacket"}});
    EXPECT_FALSE(isEnergyEfficientEthernetSupported());
    wmi_standin::addObject("ROOT\\StandardCimv2", "MSFT_NetAdapterAdvancedPropertySettingData",
                           QJsonObject{{"Name", "enA"}, {"RegistryKeyword", "*EEE"}});
    EXPECT_TRUE(isEnergyEfficientEthernetSupported());
    EXPECT_TRUE(logged("[EEE] Supported at least by enA"));
    wmi_standin::setUnavailable(com_result::wbemInvalidNamespace);
    EXPECT_THROW(isEnergyEfficientEthernetSupported(), std::runtime_error);
    wmi_standin::setAvailable();
}

// What the switch's journal keeps, and what it puts back: the values as they were, absent ones removed.
TEST_F(EnergyEfficientEthernetTest, SwitchingOffPutsTheValuesBackAndRestartsTheAdapters) {
    addAdapter({"enA", "7", "AA:01", "1"});
    addAdapter({"enB", "12", "AA:02", nullptr});
    const QByteArray before = QJsonDocument(StandInState::instance().section("registry")).toJson();
    TweakJournal journal(dataDir.path() + "/tweak-journal.json");
    ASSERT_TRUE(applyJournaled(journal, tweak_names::energyEfficientEthernet, energyEfficientEthernetPriors(),
                               [] { return setEnergyEfficientEthernetEnabled(false); }));
    ASSERT_EQ(eee(12), "0");
    ASSERT_TRUE(undoJournaled(journal, tweak_names::energyEfficientEthernet, [] { return false; }));
    EXPECT_EQ(QJsonDocument(StandInState::instance().section("registry")).toJson(), before);
    EXPECT_EQ(eee(12), std::nullopt);
}

// The client's next start: the values as they were, and the adapters restarted so that they read them.
TEST_F(EnergyEfficientEthernetTest, AHelperKilledAfterTheFirstAdapterIsRolledBackAtTheNextStart) {
    addAdapter({"enA", "7", "AA:01", "1"});
    addAdapter({"enB", "12", "AA:02", nullptr});
    runInKilledHelper([&] {
        TweakJournal journal;  // the client's own, in its data folder
        journal.begin(tweak_names::energyEfficientEthernet, energyEfficientEthernetPriors());
        RegistryKey key;
        key.open(0, networkAdapterClassKeyPath(7).toStdWString(), true, 0);
        key.setString(L"*EEE", L"0");
    });
    ASSERT_EQ(eee(7), "0");
    EXPECT_EQ(recoverTweaksAtStart(), QStringList{tweak_names::energyEfficientEthernet});
    EXPECT_EQ(eee(7), "1");
    EXPECT_EQ(eee(12), std::nullopt);
    QStringList calls = adapterCalls();
    calls.sort();
    EXPECT_EQ(calls, (QStringList{"Disable 12", "Disable 7", "Enable 12", "Enable 7"}));
    EXPECT_FALSE(TweakJournal().holds(tweak_names::energyEfficientEthernet));
}

}  // namespace
