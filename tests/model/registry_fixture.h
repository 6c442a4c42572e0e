#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/app_factory.h"
#include "model/apps_registry.h"
#include "tests/model/model_test_host.h"
#include "tests/support/temp_settings.h"

namespace model_testing {

// A registry over a real settings store in a temporary folder, with a test host.
class RegistryFixture : public ::testing::Test {
protected:
    RegistryFixture();
    ~RegistryFixture() override;

    // Adds an application description to the initial data.
    AppInfo& addApp(std::int32_t id, const std::string& name,
                    const std::vector<libmorvane::FinalServerID>& fs = {1},
                    const QString& rules = QStringLiteral("proxify { file: game.exe; }"));
    // A fresh registry that loads the initial data with the given stored settings.
    AppsRegistry& load(const AppLocalSettingsMap& stored = {});
    // A fresh registry that loads with what the table holds now.
    AppsRegistry& loadStored() { return load(AppsRegistry::load_local_settings()); }
    // The stored rows of one application: name to value text.
    std::map<std::string, std::string> rows(std::int32_t id);
    // All rows of the application, repeated names included.
    int rowCount(std::int32_t id);
    bool logged(const std::string& line) const;

    testing_support::TempSettings settings;
    TestModelHost host;
    InitialData data;
    std::unique_ptr<AppsRegistry> registry;
    std::vector<std::string> lines;
    int asia_signals = 0;  // of the last load
};

}  // namespace model_testing
