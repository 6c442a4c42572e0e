#include <gtest/gtest.h>

#include <thread>

#include "platform/win/standin_wmi.h"
#include "platform/win/wmi_client.h"
#include "platform/win/wql_query.h"
#include "tests/platform/standin_fixture.h"

using WmiClientTest = StandInFixture;

namespace {
// Runs the function on a thread of its own, where COM starts uninitialised.
template <class F>
void onFreshThread(F function) {
    std::thread thread(function);
    thread.join();
}

std::string whatOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}
}  // namespace

TEST_F(WmiClientTest, ComIsInitialisedOncePerThreadAndAFailureIsRetried) {
    onFreshThread([] {
        const auto before = wmi_standin::comInitializeCalls();
        ensureComInitialized();
        ensureComInitialized();
        EXPECT_EQ(wmi_standin::comInitializeCalls() - before, 1u);
    });
    onFreshThread([] {
        StandInState::instance().injectFailure("com.initialize", com_result::outOfMemory);
        EXPECT_EQ(whatOf(ensureComInitialized), "Cannot initialize COM-library (error -2147024882)");
        const auto before = wmi_standin::comInitializeCalls();
        EXPECT_NO_THROW(ensureComInitialized());
        EXPECT_EQ(wmi_standin::comInitializeCalls() - before, 1u);
    });
    onFreshThread([] {
        StandInState::instance().injectFailure("com.initialize", com_result::changedMode);
        EXPECT_NO_THROW(WmiClient(QStringLiteral("ROOT\\CIMV2")));
    });
}

struct ConnectCase {
    const char* operation;
    std::uint32_t result;
    const char* message;
};

class WmiConnectFailures : public WmiClientTest, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(WmiConnectFailures, ThrowTheirTexts) {
    StandInState::instance().injectFailure(GetParam().operation, static_cast<int>(GetParam().result));
    EXPECT_EQ(whatOf([] {
                  WmiClient client("ROOT\\CIMV2");
                  client.execQuery("SELECT * FROM Win32_Process");
              }),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WmiConnectFailures,
    ::testing::Values(
        ConnectCase{"wmi.createLocator", 0x80004005,
                    "Cannot create IWbemLocator object, COM-error 0x80004005"},
        ConnectCase{"wmi.connectServer", 0x8004100E,
                    "IWbemLocator::ConnectServer() returned error 0x8004100E"},
        ConnectCase{"wmi.setProxyBlanket", 0x80070005, "Failed to set proxy blanket, COM-error 0x80070005"},
        ConnectCase{"wmi.execQuery", 0x80041017, "IWbemServices::ExecQuery() returned error -2147217385"}));

TEST_F(WmiClientTest, UnknownNamespaceOrMalformedQueryFail) {
    EXPECT_EQ(whatOf([] { WmiClient("ROOT\\Nowhere"); }),
              "IWbemLocator::ConnectServer() returned error 0x8004100E");
    wmi_standin::removeNamespace("ROOT\\SecurityCenter2");
    EXPECT_THROW(WmiClient("ROOT\\SecurityCenter2"), std::runtime_error);
    WmiClient client("ROOT\\CIMV2");
    EXPECT_EQ(whatOf([&] { client.execQuery("SELECT FROM"); }),
              "IWbemServices::ExecQuery() returned error -2147217385");
}

TEST_F(WmiClientTest, SelectTurnsOnlyIntegersStringsAndBooleansIntoText) {
    wmi_standin::setObjects("ROOT\\CIMV2", "Win32_Thing",
                            QJsonArray{QJsonObject{{"Int", 42},
                                                   {"Text", "x"},
                                                   {"Flag", true},
                                                   {"Null", QJsonValue::Null},
                                                   {"Big", QJsonObject{{"uint64", "18446744073709551615"}}},
                                                   {"Real", 1.5}},
                                       QJsonObject{{"Int", -7}, {"Flag", false}}});
    WmiClient client("root\\cimv2");
    const auto rows = client.select("Win32_Thing", {"Int", "Text", "Flag", "Null", "Big", "Real"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"42", "x", "1", "", "", ""}));
    EXPECT_EQ(rows[1], QStringList({"-7", "", "0", "", "", ""}));
}

TEST_F(WmiClientTest, SingleValuesComeFromTheFirstObjectOfTheRightType) {
    wmi_standin::setObjects(
        "ROOT\\CIMV2", "Win32_PhysicalMedia",
        QJsonArray{QJsonObject{{"Tag", "\\\\.\\PHYSICALDRIVE1"}, {"SerialNumber", "S1"}},
                   QJsonObject{{"Tag", "\\\\.\\PHYSICALDRIVE0"}, {"SerialNumber", 5}},
                   QJsonObject{{"Tag", "\\\\.\\PHYSICALDRIVE0"}, {"SerialNumber", " S0 "}}});
    wmi_standin::setObjects("ROOT\\CIMV2", "Win32_DiskPartition",
                            QJsonArray{QJsonObject{{"DeviceID", "Disk #2, Partition #1"}, {"DiskIndex", 2}}});
    WmiClient client("ROOT\\CIMV2");
    EXPECT_EQ(client.queryValue(
                  "SELECT SerialNumber FROM Win32_PhysicalMedia WHERE Tag=\"\\\\\\\\.\\\\PHYSICALDRIVE0\"",
                  QStringLiteral("SerialNumber")),
              " S0 ");
    EXPECT_EQ(client.queryInt(QStringLiteral("SELECT DiskIndex FROM Win32_DiskPartition WHERE "
                                             "DeviceID=\"Disk #2, Partition #1\""),
                              "DiskIndex"),
              2u);
    EXPECT_EQ(client.queryInt("SELECT DiskIndex FROM Win32_DiskPartition WHERE DeviceID='none'", "DiskIndex"),
              0u);
    EXPECT_EQ(client.queryValue("SELECT * FROM Win32_Nothing", "Name"), QString());
}

struct WqlCase {
    const char* text;
    bool valid;
    const char* className;
    int properties;
    int conditions;
};

class WqlParsing : public ::testing::TestWithParam<WqlCase> {};

TEST_P(WqlParsing, AcceptsTheProgramsQueryForms) {
    const auto query = WqlQuery::parse(GetParam().text);
    ASSERT_EQ(query.has_value(), GetParam().valid);
    if (query) {
        EXPECT_EQ(query->className, GetParam().className);
        EXPECT_EQ(query->properties.size(), GetParam().properties);
        EXPECT_EQ(static_cast<int>(query->conditions.size()), GetParam().conditions);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WqlParsing,
    ::testing::Values(WqlCase{"SELECT * FROM Win32_ComputerSystem", true, "Win32_ComputerSystem", 0, 0},
                      WqlCase{"select GroupComponent,PartComponent from Win32_LogicalDiskRootDirectory", true,
                              "Win32_LogicalDiskRootDirectory", 2, 0},
                      WqlCase{"SELECT HotFixID FROM Win32_QuickFixEngineering WHERE HotFixID='KB1'", true,
                              "Win32_QuickFixEngineering", 1, 1},
                      WqlCase{
                          "SELECT * FROM Win32_NetworkAdapter WHERE PhysicalAdapter = TRUE AND Index <> 3",
                          true, "Win32_NetworkAdapter", 0, 2},
                      WqlCase{"SELECT a FROM B WHERE c = 'open", false, "", 0, 0},
                      WqlCase{"SELECT a FROM B WHERE c = 1 OR d = 2", false, "", 0, 0},
                      WqlCase{"SELECT a, FROM B", false, "", 0, 0},
                      WqlCase{"DELETE FROM B", false, "", 0, 0}));

TEST(WqlMatching, ComparesWithoutCaseAndByType) {
    const auto query =
        WqlQuery::parse("SELECT * FROM C WHERE Name = 'ABC' AND Enabled = TRUE AND Count != 2");
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->matches({{"name", "abc"}, {"ENABLED", true}, {"count", 3}}));
    EXPECT_FALSE(query->matches({{"name", "abc"}, {"ENABLED", true}, {"count", 2}}));
    EXPECT_FALSE(query->matches({{"name", "abd"}, {"ENABLED", true}, {"count", 3}}));
    EXPECT_FALSE(query->matches({{"ENABLED", true}, {"count", 3}}));
}
