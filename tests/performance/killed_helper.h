#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/win/standin_state.h"

// Runs the work in a forked helper that is then killed for good, as a crash
// would stop a switch half way; the stand-in state is read again afterwards.
inline void runInKilledHelper(const std::function<void()>& work) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t helper = ::fork();
    ASSERT_GE(helper, 0);
    if (helper == 0) {
        work();
        const char done = 1;
        [[maybe_unused]] const auto sent = ::write(ready[1], &done, 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ::kill(helper, SIGKILL);
    ::waitpid(helper, nullptr, 0);
    StandInState::instance().setPath(StandInState::instance().path());  // what the helper wrote
}
