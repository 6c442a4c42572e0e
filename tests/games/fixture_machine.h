#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/support/log_lines.h"

namespace games_testing {

// C: and D: mapped to the folders under tests/games/fixtures/machine and fixtures/registry.json
// added to the registry, in the current stand-in state; false when the seed cannot be read.
bool seedFixtureMachine();
// C:, D: and E: mapped to the folders under tests/games/fixtures/launchers, whose files are written
// as the launchers write them (Steam's library list and manifests, Epic's .item manifests, the
// registry's uninstall entries and the compatibility assistant's list), and its registry.json
// added; the machine has no F:, which one Steam library names.
bool seedLaunchersMachine();

// The fixture machine: C: and D: are the folders under tests/games/fixtures/machine, the registry
// holds fixtures/registry.json, all in a stand-in state of the test's own; log lines are kept.
class FixtureMachine : public ::testing::Test {
protected:
    FixtureMachine();
    ~FixtureMachine() override;

    // Whether a log line equals the text.
    bool logged(const std::string& line) const;
    // Whether a log line starts with the text.
    bool loggedStart(const std::string& start) const;
    // Adds a string value to the stand-in registry (root 0 machine, 1 user).
    static void seedString(int root, const QString& key, const QString& name, const QString& value);

    QTemporaryDir state;
    std::vector<std::string> lines;
};

}  // namespace games_testing
