#include <gtest/gtest.h>

#include "core/log.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "proxy/packet_filter_drivers.h"
#include "tests/proxy/log_capture.h"

namespace service = nfapi::driver_service;

namespace {

class PacketFilterDrivers : public ::testing::Test {
protected:
    void SetUp() override {
        service::reset();
        ndisapi::Driver::uninstall("NDMORVANE");
        resetPacketFilterProbeForTesting();
        setRebootRequiredQuery(nullptr);
        setNfsdkServiceStartWait(std::chrono::milliseconds(0));
    }
    void TearDown() override { SetUp(); }

    testing_support::LogCapture log;
};

TEST_F(PacketFilterDrivers, NothingInstalled) {
    EXPECT_FALSE(isDivertDriverAvailable(DivertDriver::WinpkFilter));
    EXPECT_FALSE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
    EXPECT_TRUE(log.has(Log::Info, "The nfsdk driver is not installed"));
    EXPECT_TRUE(log.has(Log::Debug, "Winpkfilter available? no"));
    EXPECT_TRUE(log.has(Log::Debug, "Nfsdk available? no"));
}

TEST_F(PacketFilterDrivers, ProbedOncePerProcess) {
    service::install("nfmorvane", service::StateRunning);
    ndisapi::Driver::install("NDMORVANE");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isDivertDriverAvailable(DivertDriver::WinpkFilter));
        EXPECT_TRUE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
        probePacketFilterDrivers();
    }
    EXPECT_EQ(log.count("Winpkfilter available? yes"), 1);
    EXPECT_EQ(log.count("Nfsdk available? yes"), 1);
    EXPECT_TRUE(log.has(Log::Debug, "nfsdk service: status=4, error=0, winerr=0"));
    EXPECT_EQ(service::start_count("nfmorvane"), 0);

    // Later changes of the machine do not change the answers.
    service::uninstall("nfmorvane");
    ndisapi::Driver::uninstall("NDMORVANE");
    EXPECT_TRUE(isDivertDriverAvailable(DivertDriver::WinpkFilter));
    EXPECT_TRUE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
}

TEST_F(PacketFilterDrivers, StoppedConnectionFilterServiceIsStarted) {
    service::install("nfmorvane", service::StateStopped);
    EXPECT_TRUE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
    EXPECT_EQ(service::start_count("nfmorvane"), 1);
}

TEST_F(PacketFilterDrivers, RefusedServiceStartLeavesTheKitUnavailable) {
    service::install("nfmorvane", service::StateStopped);
    service::fail_next_start("nfmorvane", 1058);
    EXPECT_FALSE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
    EXPECT_TRUE(log.has(Log::Error, "nfsdk service start failed, error=1058"));
}

TEST_F(PacketFilterDrivers, NoServiceManager) {
    service::install("nfmorvane", service::StateRunning);
    service::set_manager_available(false);
    EXPECT_FALSE(isDivertDriverAvailable(DivertDriver::NetFilterSdk));
    EXPECT_EQ(log.count("Service manager is not available"), 2);
}

TEST_F(PacketFilterDrivers, PendingRestartHidesTheFrameFilter) {
    ndisapi::Driver::install("NDMORVANE");
    setRebootRequiredQuery([] { return true; });
    EXPECT_FALSE(is_winpkfilter_driver_available(true));
    EXPECT_TRUE(is_winpkfilter_driver_available(false));
    EXPECT_FALSE(isDivertDriverAvailable(DivertDriver::WinpkFilter));
}

TEST_F(PacketFilterDrivers, UnknownKitIsNeverAvailable) {
    service::install("nfmorvane", service::StateRunning);
    ndisapi::Driver::install("NDMORVANE");
    EXPECT_FALSE(isDivertDriverAvailable(static_cast<DivertDriver>(7)));
}

}  // namespace
