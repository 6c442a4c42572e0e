#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSysInfo>

#include "platform/win/file_versions.h"
#include "platform/win/privileges.h"
#include "platform/win/standin_wmi.h"
#include "platform/win/system_info.h"
#include "tests/platform/fixture_tree.h"
#include "tests/platform/platform_test_support.h"
#include "tests/platform/standin_fixture.h"

using SystemInfo = StandInFixture;

TEST_F(SystemInfo, RestartIsRecordedOnlyWithThePrivilege) {
    if (!setPrivilege(L"SeShutdownPrivilege", true)) {
        LogCapture log;
        EXPECT_FALSE(restartSystem());
        EXPECT_TRUE(log.contains(Log::Error, "The SeShutdownPrivilege privilege is not available"));
        EXPECT_TRUE(StandInState::instance().value("restart", "initiateSystemShutdown").isUndefined());
        return;
    }
    EXPECT_TRUE(restartSystem());
    StandInState::instance().injectFailure("restart.initiateSystemShutdown", 5);
    EXPECT_FALSE(restartSystem());
    const QJsonArray requests = StandInState::instance().value("restart", "initiateSystemShutdown").toArray();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].toObject(),
              (QJsonObject{{"timeout", 0}, {"forceAppsClosed", false}, {"rebootAfterShutdown", true}}));
}

TEST_F(SystemInfo, FileVersionResources) {
    using file_version_standin::Translation;
    file_version_standin::setResource("/opt/morvane/libmorvane.so", {10, 0, 19041, 1}, {{0x0409, 0x04b0}},
                                      "Relay");
    file_version_standin::setResource("/opt/game/game.bin", {65535, 2, 0, 7},
                                      {{0x0407, 0x04e4}, {0x0409, 0x04b0}}, "");
    file_version_standin::setString("/opt/game/game.bin", Translation{0x0409, 0x04b0}, "ProductName",
                                    "Second only");
    file_version_standin::setResource("/opt/tool/tool.bin", {1, 2, 3, 4}, {}, "");

    const struct {
        std::wstring path;
        std::string version;
        QString product;
    } cases[] = {
        {L"/opt/morvane/libmorvane.so", "10.0.19041.1", "Relay"},
        {L"/opt/morvane/./libmorvane.so", "10.0.19041.1", "Relay"},
        {L"/opt/game/game.bin", "65535.2.0.7", ""},  // the first translation has no product name
        {L"/opt/tool/tool.bin", "1.2.3.4", ""},      // no translations
        {L"/opt/none/plain.txt", "", ""},            // no version resource
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdWString(c.path).toStdString());
        EXPECT_EQ(getFileVersion(c.path.c_str()), c.version);
        EXPECT_EQ(getFileProductName(c.path), c.product);
    }
    EXPECT_TRUE(log.lines().empty());
    file_version_standin::removeResource("/opt/morvane/libmorvane.so");
    EXPECT_EQ(getFileVersion(L"/opt/morvane/libmorvane.so"), "");
}

TEST_F(SystemInfo, SystemDriveLetterAndItsFailure) {
    EXPECT_EQ(systemDriveLetter(), L'C');
    StandInState::instance().injectFailure("systemDriveLetter", 5);
    LogCapture log;
    EXPECT_EQ(systemDriveLetter(), L'\0');
    EXPECT_TRUE(log.contains(Log::Error, "Cannot get system directory path (error 5)"));
    EXPECT_EQ(systemDriveLetter(), L'C');
}

TEST_F(SystemInfo, SecurityProductsAndHotFixesFromWmi) {
    EXPECT_EQ(getAntivirusName(), "");
    EXPECT_EQ(getFirewallName(), "");
    wmi_standin::addObject("ROOT\\SecurityCenter2", "AntiVirusProduct", {{"displayName", "Shield"}});
    wmi_standin::addObject("ROOT\\SecurityCenter2", "AntiVirusProduct", {{"displayName", "Second"}});
    wmi_standin::addObject("ROOT\\SecurityCenter2", "FirewallProduct", {{"displayName", "Wall"}});
    EXPECT_EQ(getAntivirusName(), "Shield");
    EXPECT_EQ(getFirewallName(), "Wall");

    wmi_standin::addObject("ROOT\\CIMV2", "Win32_QuickFixEngineering", {{"HotFixID", "KB4535680"}});
    EXPECT_TRUE(isHotFixInstalled("KB4535680"));
    EXPECT_TRUE(isHotFixInstalled("kb4535680")) << "WQL compares without regard to case";
    EXPECT_FALSE(isHotFixInstalled("KB1"));
    EXPECT_FALSE(isHotFixInstalled("KB1' OR HotFixID<>'x"));
    EXPECT_FALSE(isHotFixInstalled(""));

    wmi_standin::setUnavailable(static_cast<HResult>(0x80041003));
    EXPECT_THROW(getAntivirusName(), std::runtime_error);
    EXPECT_THROW(isHotFixInstalled("KB4535680"), std::runtime_error);
    wmi_standin::setAvailable();
}

TEST(SystemInfoReal, FixedAnswers) {
    EXPECT_TRUE(is64BitWindows());
    EXPECT_EQ(isWindows7(), QSysInfo::productVersion() == "7");
}

TEST(VirtualMachine, CodesFromSignatureModelAndMaker) {
    const struct {
        std::string vendor;
        QString model, maker;
        std::uint8_t code;
    } cases[] = {
        {"Microsoft Hv", "", "", virtual_machine::hypervisor},
        {"VMwareVMware", "", "", virtual_machine::hypervisor},
        {"XenVMMXenVMM", "VirtualBox", "", virtual_machine::hypervisor},
        {"KVMKVMKVM\0\0\0", "", "", virtual_machine::none},
        {"", "VIRTUALBOX", "innotek GmbH", virtual_machine::virtualBox},
        {"", "Virtual Machine", "Microsoft Corporation", virtual_machine::hyperVOrVmware},
        {"", "VMware7,1", "VMware, Inc.", virtual_machine::hyperVOrVmware},
        {"", "Surface Book", "Microsoft Corporation", virtual_machine::none},
        {"", "Standard PC (Q35 + ICH9, 2009)", "QEMU", virtual_machine::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString() + "/" + c.maker.toStdString());
        EXPECT_EQ(virtualMachineCode(c.vendor, c.model, c.maker), c.code);
    }
}

TEST(VirtualMachine, FirmwareTablesDecideWhenTheProcessorDoesNot) {
    FixtureTree sys;
    sys.write("class/dmi/id/product_name", "VirtualBox\n");
    sys.write("class/dmi/id/sys_vendor", "innotek GmbH\n");
    const std::string vendor = hypervisorVendorText();
    const std::uint8_t signature = virtualMachineCode(vendor, "", "");
    HostRoots roots;
    roots.sys = sys.path();
    EXPECT_EQ(isVirtualMachine(roots), signature ? signature : virtual_machine::virtualBox);
    roots.sys = sys.path("missing");
    EXPECT_EQ(isVirtualMachine(roots), signature);

    QFile cpuinfo("/proc/cpuinfo");
    cpuinfo.open(QIODevice::ReadOnly);
    const bool flagged = cpuinfo.readAll().contains(" hypervisor");
    EXPECT_EQ(vendor.size(), flagged ? 12u : 0u);
}

TEST(LoadedDrivers, ModuleNamesInTheKernelsOrder) {
    FixtureTree proc;
    proc.write("modules",
               "nvme 49152 2 - Live 0x0000000000000000\n"
               "drweblwf 16384 0 - Live 0x0000000000000000 (O)\n"
               "snd_hda_intel 57344 3 - Live 0x0000000000000000\n");
    EXPECT_EQ(loadedDeviceDrivers(HostRoots{proc.path()}),
              (std::vector<std::wstring>{L"nvme", L"drweblwf", L"snd_hda_intel"}));
    EXPECT_TRUE(loadedDeviceDrivers(HostRoots{proc.path("missing")}).empty());
}
