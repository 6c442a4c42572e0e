#include <gtest/gtest.h>

#include "performance/power_plan.h"
#include "platform/win/power_schemes.h"
#include "platform/win/standin_seed.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

const QUuid balanced = QUuid::fromString(QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"));
const QUuid highPerformance = QUuid::fromString(QStringLiteral("{8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c}"));

class PowerPlanTest : public LoggedStandInFixture {
protected:
    void SetUp() override {
        LoggedStandInFixture::SetUp();
        standin_seed::seedWindowsDefaults();
        power_config::forgetSchemesForTesting();
    }
    static QUuid active() {
        QUuid scheme;
        power_schemes::getActive(scheme);
        return scheme;
    }
    static int schemeCount() {
        QUuid scheme;
        std::uint32_t index = 0;
        // A result of 0 means the index named a scheme, so the index at the first other result
        // equals the number of schemes.
        while (power_schemes::enumerate(index, scheme) == 0) {
            ++index;
        }
        return static_cast<int>(index);
    }
};

TEST_F(PowerPlanTest, ThePlanIsMadeOnceAndTheFormerOneComesBack) {
    ASSERT_TRUE(power_config::isPowerConfigAvailable());
    ASSERT_EQ(power_schemes::setActive(highPerformance), 0u);
    power_config::saveActivePowerScheme();
    power_config::enableUltimatePerfPlan();
    EXPECT_TRUE(power_config::isUltimatePerfPlanActive());
    EXPECT_EQ(schemeCount(), 4);
    power_config::restorePowerScheme();
    EXPECT_EQ(active(), highPerformance);

    // Found again by its name: no second copy.
    power_config::enableUltimatePerfPlan();
    EXPECT_TRUE(power_config::isUltimatePerfPlanActive());
    EXPECT_EQ(schemeCount(), 4);
}

TEST_F(PowerPlanTest, RestoringRespectsAPlanChosenSinceAndFallsBackToBalanced) {
    power_config::saveActivePowerScheme();
    power_config::enableUltimatePerfPlan();
    // Another scheme is active by the time of the restore, so the saved one must not be set over
    // it.
    ASSERT_EQ(power_schemes::setActive(highPerformance), 0u);
    power_config::restorePowerScheme();
    EXPECT_EQ(active(), highPerformance);

    power_config::forgetSchemesForTesting();
    // Nothing is saved any more, so the restore sets balanced even over the active
    // highPerformance.
    power_config::restorePowerScheme();
    EXPECT_EQ(active(), balanced);
}

struct FailureCase {
    const char* call;
    const char* line;
};

TEST_F(PowerPlanTest, EachFailingStepIsLoggedAndLeavesTheFormerPlan) {
    const FailureCase cases[] = {
        {"power.duplicate", "[PowerConfig] Enable power plan failed (2)"},
        {"power.writeName", "[PowerConfig] Enable power plan failed (3)"},
        {"power.setActive", "[PowerConfig] Enable power plan failed (4)"},
    };
    for (const auto& c : cases) {
        // An injected failure is used up by one call. The 5 is the call's error; the number in the
        // log line names the step instead.
        StandInState::instance().injectFailure(c.call, 5);
        power_config::enableUltimatePerfPlan();
        EXPECT_EQ(lines.back(), c.line);
        EXPECT_EQ(active(), balanced);
    }
    StandInState::instance().injectFailure("power.getActive", 5);
    EXPECT_FALSE(power_config::isPowerConfigAvailable());
    EXPECT_EQ(lines.back(), "[PowerConfig] Unavailable: 5");
    QUuid guid;
    // A GUID without its braces is refused.
    EXPECT_FALSE(power_config::guidFromString("381b4222-f694-41f0-9685-ff5bb260df2e", guid));
}

}  // namespace
