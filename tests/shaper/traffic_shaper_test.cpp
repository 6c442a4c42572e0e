#include <gtest/gtest.h>

#include "shaper/traffic_shaper.h"

namespace {

TEST(TrafficShaper, ClassesFollowTheirProcessesEndpoints) {
    TrafficShaper shaper;
    const auto first = shaper.bind_endpoint(1, true, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(shaper.bind_endpoint(2, false, 100), first);
    EXPECT_NE(shaper.bind_endpoint(3, true, 200), first);
    EXPECT_FALSE(shaper.bind_endpoint(4, true, 0));
    EXPECT_EQ(shaper.class_count(), 2u);

    shaper.unbind_endpoint(1, true);
    EXPECT_EQ(shaper.class_count(), 2u) << "the UDP endpoint keeps the class";
    shaper.unbind_endpoint(2, true);
    EXPECT_EQ(shaper.class_count(), 2u) << "TCP and UDP endpoint ids are apart";
    shaper.unbind_endpoint(2, false);
    EXPECT_EQ(shaper.class_count(), 1u);
}

TEST(TrafficShaper, ShapingNeedsFlowControls) {
    TrafficShaper shaper;
    const auto shaping_class = shaper.bind_endpoint(1, true, 100);
    EXPECT_FALSE(shaper.shape_connection(1, true, shaping_class, true, false, nullptr))
        << "no flow controls yet";
    ASSERT_TRUE(shaper.reinit_flow_controls());
    EXPECT_EQ(shaper.class_count(), 0u);
    const auto again = shaper.bind_endpoint(1, true, 100);
    EXPECT_FALSE(shaper.shape_connection(1, true, nullptr, true, false, nullptr));
    EXPECT_TRUE(shaper.shape_connection(1, true, again, true, false, nullptr)) << "disabled: nothing applied";
    shaper.set_enabled(true);
    EXPECT_FALSE(shaper.shape_connection(1, true, again, true, false, nullptr))
        << "no class has a flow control";
    EXPECT_FALSE(shaper.is_shaping_active()) << "no limit set";
    shaper.reset_flow_controls();
    EXPECT_EQ(shaper.endpoint_count(), 0u);
    EXPECT_FALSE(shaper.shape_connection(1, true, again, true, false, nullptr));
}

}  // namespace
