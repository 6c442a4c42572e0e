#include <gtest/gtest.h>

#include <sys/resource.h>

#include "core/win_api_error.h"
#include "platform/win/named_mutex.h"
#include "platform/win/process_priority.h"
#include "tests/support/temp_dirs.h"

TEST(NamedMutex, SecondHolderIsNotOwnerUntilFirstIsGone) {
    testing_support::ScopedEnvDir runtime("XDG_RUNTIME_DIR");
    const QString name = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
    EXPECT_EQ(NamedMutex::lockFileFor(name), runtime.path() + "/{40a0c09c-965f-4cc1-9c33-27055e8d75c4}.lock");
    {
        NamedMutex first(name);
        EXPECT_TRUE(first.owned());
        NamedMutex second(name);
        EXPECT_FALSE(second.owned());
    }
    NamedMutex third(name);
    EXPECT_TRUE(third.owned());
}

TEST(NamedMutex, UncreatableLockCountsAsOwned) {
    testing_support::ScopedEnvDir runtime("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/nonexistent/runtime");
    NamedMutex mutex("Local\\x");
    EXPECT_TRUE(mutex.owned());
}

TEST(ProcessPriority, RaisesAsFarAsAllowedWithoutThrowing) {
    const int before = getpriority(PRIO_PROCESS, 0);
    EXPECT_NO_THROW(raiseProcessPriority());
    EXPECT_LE(getpriority(PRIO_PROCESS, 0), before);
}

TEST(WinApiError, CarriesTheCodeInItsText) {
    errno = EACCES;
    const WinApiError error("Failed to increase process priority");
    EXPECT_EQ(error.code, static_cast<std::uint32_t>(EACCES));
    EXPECT_EQ(std::string(error.what()),
              "Failed to increase process priority (error " + std::to_string(EACCES) + ")");
    const WinApiError copy = error;
    EXPECT_EQ(copy.code, error.code);
    EXPECT_STREQ(copy.what(), error.what());
    EXPECT_STREQ(WinApiError("x", 5).what(), "x (error 5)");
}
