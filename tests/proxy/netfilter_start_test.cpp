#include <gtest/gtest.h>

#include <cwchar>

#include "platform/nfapi/driver_service.h"
#include "platform/win/file_versions.h"
#include "tests/proxy/netfilter_test_support.h"

using namespace netfilter_testing;
namespace simulation = nfapi::simulation;

namespace {

// What a worker's start reports for one state of the driver.
struct DriverCase {
    const char* name;
    const char* file_version;  // null: the driver file has no version resource
    std::uint32_t extensions = 7;
    bool service_running = true;
    std::optional<ProxyErrorCode> error;  // none: the start succeeds
    const char* line = nullptr;           // a line the start writes
};

class NetFilterDriverChecks : public ::testing::TestWithParam<DriverCase> {};

TEST_P(NetFilterDriverChecks, StartFollowsTheDriverState) {
    const DriverCase& c = GetParam();
    NetFilterFixture fixture(c.file_version);
    simulation::set_extensions_version(c.extensions);
    if (!c.service_running) {
        nfapi::driver_service::install("nfmorvane", nfapi::driver_service::StateStopped);
    }
    auto worker = fixture.make_worker();
    std::vector<ProxyErrorCode> errors;
    QObject::connect(worker.get(), &WinpkFilterThread::specific_error_occurred,
                     [&](ProxyErrorCode code) { errors.push_back(code); });

    EXPECT_EQ(worker->start(), !c.error);
    if (c.error) {
        EXPECT_EQ(errors, std::vector<ProxyErrorCode>{*c.error});
        // A failed start leaves the kit free: nothing is filtered until the next start.
        EXPECT_TRUE(simulation::rules().empty());
    } else {
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(fixture.log.count("Nfsdk started"), 1);
    }
    if (c.line) {
        EXPECT_EQ(fixture.log.count(c.line), 1) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, NetFilterDriverChecks,
    ::testing::Values(
        DriverCase{.name = "Expected",
                   .file_version = "1.7.1.6",
                   .error = std::nullopt,
                   .line = "Nfsdk driver version: 1.7.1.6 (extensions v7)"},
        DriverCase{.name = "OldExtensions",
                   .file_version = "1.7.1.6",
                   .extensions = 6,
                   .error = ProxyErrorCode::BadDriverVersion,
                   .line = "Nfsdk bad driver version detected. Expected 1.7.1.6 (extensions v7)"},
        DriverCase{.name = "OlderFile", .file_version = "1.7.1.5", .error = ProxyErrorCode::BadDriverVersion},
        DriverCase{.name = "LongerVersionText",
                   .file_version = "1.7.1.60",
                   .error = ProxyErrorCode::BadDriverVersion},
        DriverCase{.name = "FileMoved",
                   .file_version = nullptr,
                   .error = ProxyErrorCode::BadDriverVersion,
                   .line = "Nfsdk empty version: was the driver moved?"},
        DriverCase{.name = "ServiceStopped",
                   .file_version = "1.7.1.6",
                   .service_running = false,
                   .error = ProxyErrorCode::DriverUnavailable}),
    [](const auto& info) { return std::string(info.param.name); });

class NetFilterRuleTable : public NetFilterFixture, public ::testing::Test {};

std::wstring process_of(const nfapi::NF_RULE_EX& rule) {
    return std::wstring(rule.processName, wcsnlen(rule.processName, std::size(rule.processName)));
}

TEST_F(NetFilterRuleTable, RowsInOrderAndTheMonitoringRowFollowsNotifications) {
    make_worker();
    ASSERT_TRUE(worker->start());
    auto rules = simulation::rules();
    ASSERT_EQ(rules.size(), 15u);
    EXPECT_EQ(simulation::ip_event_handler(), nullptr);
    // Loopback of either family, and IPv4-mapped loopback, are left alone.
    EXPECT_EQ(rules[0].ip_family, nfapi::IpFamilyV4);
    EXPECT_EQ(std::vector<unsigned>(rules[0].remoteAddress, rules[0].remoteAddress + 4),
              (std::vector<unsigned>{127, 0, 0, 1}));
    EXPECT_EQ(rules[1].ip_family, nfapi::IpFamilyV6);
    EXPECT_EQ(rules[1].remoteAddress[15], 1);
    EXPECT_EQ(rules[2].remoteAddress[10], 0xff);
    EXPECT_EQ(rules[2].remoteAddress[12], 127);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rules[row].filteringFlag, nfapi::NF_ALLOW);
        EXPECT_EQ(rules[row].protocol, 0);
    }
    // The launchers' and anti-cheat programs' TCP connections are allowed before the general rows.
    EXPECT_EQ(process_of(rules[3]), L"fc24.exe");
    EXPECT_EQ(process_of(rules[11]), L"ealocalhostsvc.exe");
    EXPECT_EQ(rules[11].protocol, 6);
    EXPECT_EQ(rules[11].direction, nfapi::DirectionOut);
    EXPECT_EQ(rules[11].filteringFlag, nfapi::NF_ALLOW);
    EXPECT_EQ(rules[12].protocol, 6);
    EXPECT_EQ(rules[12].filteringFlag, nfapi::NF_INDICATE_CONNECT_REQUESTS);
    EXPECT_EQ(rules[13].protocol, 17);
    EXPECT_EQ(rules[13].direction, nfapi::DirectionOut);
    EXPECT_EQ(rules[13].filteringFlag, 18u);
    EXPECT_EQ(rules[14].direction, nfapi::DirectionIn);
    EXPECT_EQ(rules[14].filteringFlag, nfapi::NF_FILTER);

    worker->set_packet_notifications_enabled(true);
    rules = simulation::rules();
    ASSERT_EQ(rules.size(), 16u);
    EXPECT_EQ(rules[0].filteringFlag, 384u);
    EXPECT_EQ(rules[0].protocol, 0);
    EXPECT_NE(simulation::ip_event_handler(), nullptr);

    worker->set_packet_notifications_enabled(false);
    EXPECT_EQ(simulation::rules().size(), 15u);
}

TEST_F(NetFilterRuleTable, RefusedRulesFailTheStart) {
    make_worker();
    std::vector<QString> errors;
    QObject::connect(worker.get(), &WinpkFilterThread::generic_error_occurred,
                     [&](const QString& text) { errors.push_back(text); });
    simulation::fail_next(simulation::KitCall::SetRules, nfapi::NF_STATUS_IO_ERROR);
    EXPECT_FALSE(worker->start());
    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Cannot update filter rules")});
    EXPECT_TRUE(log.has(0, "Nfsdk set rules (#0) failed: IO_ERROR"));
    EXPECT_TRUE(simulation::flow_controls().empty());
}

}  // namespace
