#include <gtest/gtest.h>
#include "morvane_test_paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/service_data_copy.h"

namespace {

QJsonArray subnetsOf(const QJsonObject& world, const char* list, int id) {
    for (const auto& entry : world.value(QLatin1String(list)).toArray()) {
        if (entry.toObject().value("id").toInt() == id)
            return entry.toObject().value("subnets").toArray();
    }
    return {};
}

TEST(ServiceDataCopyTest, TheTestNetworkJoinsGroupAndDatacenterInTheCopyOnly) {
    const QString source = MORVANE_DEVSERVICE_DATA_DIR;
    testing_support::ServiceDataCopy copy(source);
    QFile copied(copy.path() + "/world.json");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    const QJsonObject world = QJsonDocument::fromJson(copied.readAll()).object();
    EXPECT_TRUE(subnetsOf(world, "ip_groups", 1).contains("11.77.0.0/24"));
    EXPECT_TRUE(subnetsOf(world, "datacenters", 101).contains("11.77.0.0/24"));
    EXPECT_TRUE(QFile::exists(copy.path() + "/apps.json"));
    QFile original(source + "/world.json");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_FALSE(original.readAll().contains("11.77.0.0/24"));
    EXPECT_THROW(testing_support::ServiceDataCopy(source, "11.77.0.0/24", 999), std::runtime_error);
}

}  // namespace
