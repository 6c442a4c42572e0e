#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/command_runner.h"
#include "platform/win/standin_state.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"

// A fresh stand-in state in a data directory of its own, the default runner and the log's lines.
class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StandInState::instance().setPath(dataDir.path() + "/standin.json");
        StandInState::instance().clear();
        captureLogLines(lines);
    }
    void TearDown() override {
        setCommandRunner(nullptr);
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        Log::resetForTesting();
    }

    testing_support::ScopedDataDir dataDir;
    std::vector<std::string> lines;
};
