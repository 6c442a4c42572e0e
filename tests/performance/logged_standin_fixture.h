#pragma once

#include <string>
#include <vector>

#include "platform/win/command_runner.h"
#include "tests/platform/standin_fixture.h"
#include "tests/support/log_lines.h"

// A fresh stand-in state with the log's lines kept; the default runner is back afterwards.
class LoggedStandInFixture : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        captureLogLines(lines);
    }
    void TearDown() override {
        setCommandRunner(nullptr);
        StandInFixture::TearDown();
        Log::resetForTesting();
    }

    std::vector<std::string> lines;
};
