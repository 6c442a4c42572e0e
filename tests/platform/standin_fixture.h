#pragma once

#include <gtest/gtest.h>

#include "platform/win/standin_state.h"
#include "tests/support/temp_dirs.h"

// A fresh data directory with an empty stand-in state file inside it.
class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StandInState::instance().setPath(dataDir.path() + "/standin.json");
        StandInState::instance().clear();
    }
    void TearDown() override {
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
    }

    testing_support::ScopedDataDir dataDir;
};
