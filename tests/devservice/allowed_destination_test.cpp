// Which destinations a last bridge may connect to: loopback always, other
// addresses only inside a configured prefix.
#include <gtest/gtest.h>

#include "tools/devservice/greeting_check.h"

namespace {

namespace wire = libmorvane::wire;
using boost::asio::ip::make_address;

wire::Greeting greeting_to(const std::string& destination, std::uint16_t port = 7000) {
    wire::Greeting greeting;
    const auto address = make_address(destination);
    if (address.is_v4()) {
        greeting.destination_family = 4;
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), greeting.destination_bytes.begin());
    } else {
        greeting.destination_family = 6;
        greeting.destination_bytes = address.to_v6().to_bytes();
    }
    greeting.destination_port = port;
    return greeting;
}

struct DestinationCase {
    const char* name;
    const char* destination;
    std::vector<const char*> prefixes;
    const char* admitted_as;  // null: refused
};

class AllowedDestination : public testing::TestWithParam<DestinationCase> {};

TEST_P(AllowedDestination, AdmitsLoopbackAndConfiguredPrefixesOnly) {
    const auto& c = GetParam();
    std::vector<devservice::DestinationPrefix> prefixes;
    for (const char* text : c.prefixes) {
        const auto prefix = devservice::parse_destination_prefix(text);
        ASSERT_TRUE(prefix) << text;
        prefixes.push_back(*prefix);
    }
    const auto admitted = devservice::allowed_destination(greeting_to(c.destination), prefixes);
    if (c.admitted_as == nullptr) {
        EXPECT_FALSE(admitted) << admitted->to_string();
    } else {
        ASSERT_TRUE(admitted);
        EXPECT_EQ(*admitted, make_address(c.admitted_as));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedDestination,
    testing::Values(DestinationCase{"loopback_by_default", "127.0.0.1", {}, "127.0.0.1"},
                    DestinationCase{"loopback_v6_by_default", "::1", {}, "::1"},
                    DestinationCase{"mapped_loopback_by_default", "::ffff:127.0.0.5", {}, "127.0.0.5"},
                    DestinationCase{"outside_refused_by_default", "11.77.0.1", {}, nullptr},
                    DestinationCase{"private_refused_by_default", "192.168.1.1", {}, nullptr},
                    DestinationCase{"inside_a_prefix", "11.77.0.1", {"11.77.0.0/24"}, "11.77.0.1"},
                    DestinationCase{
                        "mapped_inside_a_prefix", "::ffff:11.77.0.9", {"11.77.0.0/24"}, "11.77.0.9"},
                    DestinationCase{"just_outside_a_prefix", "11.77.1.1", {"11.77.0.0/24"}, nullptr},
                    DestinationCase{"odd_prefix_length", "11.77.0.129", {"11.77.0.0/25"}, nullptr},
                    DestinationCase{"second_prefix", "10.1.2.3", {"11.77.0.0/24", "10.0.0.0/8"}, "10.1.2.3"},
                    DestinationCase{"bare_address_is_itself", "11.77.0.1", {"11.77.0.1"}, "11.77.0.1"},
                    DestinationCase{"bare_address_only_itself", "11.77.0.2", {"11.77.0.1"}, nullptr},
                    DestinationCase{"v6_prefix", "fd00:1::5", {"fd00:1::/64"}, "fd00:1::5"},
                    DestinationCase{"v6_prefix_not_v4", "11.77.0.1", {"::/0"}, nullptr},
                    DestinationCase{"v4_prefix_not_v6", "fd00::1", {"0.0.0.0/0"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AllowedDestination, RefusesPortZeroEvenInAPrefix) {
    const auto prefix = devservice::parse_destination_prefix("11.77.0.0/24");
    ASSERT_TRUE(prefix);
    EXPECT_FALSE(devservice::allowed_destination(greeting_to("11.77.0.1", 0), {*prefix}));
    EXPECT_FALSE(devservice::allowed_destination(greeting_to("127.0.0.1", 0)));
}

TEST(DestinationPrefix, MalformedTextsAreRefused) {
    for (const char* text : {"", "/24", "11.77.0.0/", "11.77.0.0/33", "fd00::/129", "11.77.0.0/24x",
                             "11.77.0.0/-1", "host.example/24", "11.77.0/24", "11.77.0.0 /24"}) {
        EXPECT_FALSE(devservice::parse_destination_prefix(text)) << text;
    }
}

}  // namespace
