#include <gtest/gtest.h>

#include "core/log.h"
#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/memory_adapter.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/winpkfilter.h"
#include "tests/proxy/log_capture.h"

using ndisapi::Driver;
using ndisapi::DriverCall;
using ndisapi::MemoryAdapter;

namespace {

class WinpkFilterTest : public ::testing::Test {
protected:
    void SetUp() override { driver = Driver::install(WinpkFilter::DriverName); }
    void TearDown() override { Driver::uninstall(WinpkFilter::DriverName); }

    std::shared_ptr<MemoryAdapter> add(const std::string& name, std::array<std::uint8_t, 6> mac) {
        ndisapi::AdapterInfo info;
        info.name = name;
        info.hardware_address = mac;
        return MemoryAdapter::attach(driver, info);
    }

    testing_support::LogCapture log;
    std::shared_ptr<Driver> driver;
};

TEST_F(WinpkFilterTest, AdaptersWithoutHardwareAddressAreSkipped) {
    const auto eth0 = add("eth0", {2, 0, 0, 0, 0, 1});
    const auto tunnel = add("tun0", {0, 0, 0, 0, 0, 0});
    const auto eth1 = add("eth1", {2, 0, 0, 0, 0, 2});
    WinpkFilter filter;
    const Adapters adapters = filter.enumerate_adapters();
    ASSERT_EQ(adapters.size(), 2);
    EXPECT_EQ(adapters[0]->handle, eth0->handle());
    EXPECT_EQ(adapters[1]->handle, eth1->handle());
    EXPECT_EQ(adapters[1]->hardware_address.to_string(), "02:00:00:00:00:02");
    EXPECT_EQ(driver->mode(eth0->handle()), WinpkFilterAdapter::TunnelMode);
    EXPECT_EQ(driver->mode(tunnel->handle()), ndisapi::ModeNormal);
    EXPECT_TRUE(driver->has_packet_event(eth1->handle()));
    EXPECT_TRUE(log.has(Log::Debug, "[Proxy] Found 3 network adapters"));
    EXPECT_TRUE(log.has(Log::Debug, "[Proxy] Network adapter 1: [tun0] [00:00:00:00:00:00] [MTU=1500]"));
    EXPECT_TRUE(
        log.has(Log::Debug, "[Proxy] Network adapter 1 won't be processed because MAC is not configured"));
}

TEST_F(WinpkFilterTest, AdapterThatRefusesItsModeIsLeftOut) {
    const auto eth0 = add("eth0", {2, 0, 0, 0, 0, 1});
    const auto eth1 = add("eth1", {2, 0, 0, 0, 0, 2});
    driver->fail_next(DriverCall::SetAdapterMode, 1, eth0->handle());
    WinpkFilter filter;
    const Adapters adapters = filter.enumerate_adapters();
    ASSERT_EQ(adapters.size(), 1);
    EXPECT_EQ(adapters[0]->handle, eth1->handle());
    EXPECT_TRUE(
        log.has(Log::Error, "Cannot initialize adapter 02:00:00:00:00:01 : Cannot set mode adapter mode"));
}

TEST_F(WinpkFilterTest, FailedEnumeration) {
    add("eth0", {2, 0, 0, 0, 0, 1});
    driver->fail_next(DriverCall::GetAdapters);
    WinpkFilter filter;
    EXPECT_TRUE(filter.enumerate_adapters().isEmpty());
    EXPECT_EQ(filter.last_error, "Cannot enumerate network adapters");
}

TEST_F(WinpkFilterTest, AdapterOutlivingTheClient) {
    const auto eth0 = add("eth0", {2, 0, 0, 0, 0, 1});
    WinpkFilter filter;
    auto* adapter = new WinpkFilterAdapter(&filter);
    filter.release_api();
    EXPECT_FALSE(filter.api());
    EXPECT_FALSE(
        adapter->init(MacAddress{{2, 0, 0, 0, 0, 1}}, eth0->handle(), WinpkFilterAdapter::TunnelMode));
    EXPECT_EQ(adapter->last_error, "WinpkFilter API is not available");
    adapter->release();
    EXPECT_FALSE(adapter->packet_event);
    EXPECT_TRUE(adapter->released);
    EXPECT_EQ(driver->calls(DriverCall::SetAdapterMode), 0);
}

TEST_F(WinpkFilterTest, ReleaseGivesTheAdapterBackOnce) {
    const auto eth0 = add("eth0", {2, 0, 0, 0, 0, 1});
    WinpkFilter filter;
    const Adapters adapters = filter.enumerate_adapters();
    ASSERT_EQ(adapters.size(), 1);
    eth0->send_from_stack(std::vector<std::uint8_t>(60, 0));
    EXPECT_EQ(driver->queued(eth0->handle()), 1u);
    adapters[0]->release();
    adapters[0]->release();
    EXPECT_EQ(driver->mode(eth0->handle()), ndisapi::ModeNormal);
    EXPECT_EQ(driver->queued(eth0->handle()), 0u);
    EXPECT_FALSE(driver->has_packet_event(eth0->handle()));
    EXPECT_EQ(driver->calls(DriverCall::FlushQueue), 1);
    EXPECT_EQ(driver->calls(DriverCall::SetAdapterMode), 2);  // tunnel mode at init, normal mode once
}

TEST_F(WinpkFilterTest, DestroyingTheFilterReleasesEveryEnumeration) {
    const auto eth0 = add("eth0", {2, 0, 0, 0, 0, 1});
    {
        WinpkFilter filter;
        filter.enumerate_adapters();
        filter.enumerate_adapters();
        EXPECT_EQ(driver->mode(eth0->handle()), WinpkFilterAdapter::TunnelMode);
    }
    EXPECT_EQ(driver->mode(eth0->handle()), ndisapi::ModeNormal);
    EXPECT_EQ(driver->calls(DriverCall::FlushQueue), 2);
}

TEST_F(WinpkFilterTest, MissingDriver) {
    Driver::uninstall(WinpkFilter::DriverName);
    WinpkFilter filter;
    ASSERT_TRUE(filter.api());
    EXPECT_FALSE(filter.api()->IsDriverLoaded());
    EXPECT_TRUE(filter.enumerate_adapters().isEmpty());
    EXPECT_EQ(filter.last_error, "Cannot enumerate network adapters");
}

}  // namespace
