#include "proxy/dns/flush_dns_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "proxy/dns/domain_name_server.h"
#include "tests/support/log_lines.h"

namespace {

// An entry point that is missing, fails with a code or throws.
class ScriptedFlush : public DnsCacheFlushApi {
public:
    enum class Outcome { Missing, Fails, Throws };
    explicit ScriptedFlush(Outcome outcome) : outcome_(outcome) {}
    bool has_entry_point() override { return outcome_ != Outcome::Missing; }
    bool flush_resolver_cache(std::uint32_t& error) override {
        if (outcome_ == Outcome::Throws) {
            throw std::runtime_error(": access denied");
        }
        error = 1450;
        return false;
    }

private:
    Outcome outcome_;
};

class FlushDnsCacheTest : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override {
        Log::resetForTesting();
        setDnsCacheFlushApi(nullptr);
    }
    std::vector<std::string> lines;
};

struct FlushCase {
    ScriptedFlush::Outcome outcome;
    const char* line;
};

class FlushFailureTest : public FlushDnsCacheTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(FlushFailureTest, EndsInOneLineAndNeverThrows) {
    setDnsCacheFlushApi(std::make_shared<ScriptedFlush>(GetParam().outcome));
    EXPECT_NO_THROW(flush_windows_dns_cache());
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Failures, FlushFailureTest,
                         ::testing::Values(FlushCase{ScriptedFlush::Outcome::Missing,
                                                     "No function found to flush Windows DNS Cache"},
                                           FlushCase{ScriptedFlush::Outcome::Fails,
                                                     "Cannot flush Windows DNS Cache (error 1450)"},
                                           FlushCase{ScriptedFlush::Outcome::Throws,
                                                     "Cannot flush Windows DNS Cache: access denied"}));

TEST_F(FlushDnsCacheTest, EachNewServerFlushesOnceAndOnlyTheCallIsRecorded) {
    const auto recorded = std::make_shared<RecordedDnsCacheFlush>();
    setDnsCacheFlushApi(recorded);
    const auto server = std::make_shared<DomainNameServer>();
    EXPECT_EQ(recorded->calls(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Windows DNS Cache cleared"});
}

}  // namespace
