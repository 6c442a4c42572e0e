#include <gtest/gtest.h>

#include <string>

#include "platform/libmorvane/relay_wire.h"

namespace {

namespace wire = libmorvane::wire;

wire::Greeting signedGreeting(std::uint8_t hops = 2) {
    wire::Greeting greeting;
    greeting.protocol = wire::transport_udp;
    greeting.hop_count = hops;
    greeting.key_id = wire::derive_credential("token").key_id;
    greeting.issued_at = 1'700'000'000;
    greeting.route = {212, hops == 2 ? 201u : 0u};
    greeting.destination_family = 4;
    greeting.destination_bytes = {127, 0, 0, 1};
    greeting.destination_port = 27015;
    wire::sign(greeting, wire::derive_credential("token").secret);
    return greeting;
}

TEST(RelayWire, GreetingSurvivesTheWireAndEachHopChecksItsSignature) {
    const auto secret = wire::derive_credential("token").secret;
    auto greeting = signedGreeting();
    auto decoded = wire::decode_greeting(wire::encode(greeting));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->route, greeting.route);
    EXPECT_EQ(decoded->destination_port, 27015);
    EXPECT_EQ(decoded->nonce, greeting.nonce);
    EXPECT_EQ(decoded->issued_at, greeting.issued_at);
    EXPECT_TRUE(wire::signature_valid(*decoded, secret));

    decoded->hop_index = 1;  // what the first bridge passes on
    EXPECT_TRUE(wire::signature_valid(*wire::decode_greeting(wire::encode(*decoded)), secret));
    EXPECT_FALSE(wire::signature_valid(*decoded, wire::derive_credential("other token").secret));
    decoded->macs[0] = decoded->macs[1];
    decoded->hop_index = 0;
    EXPECT_FALSE(wire::signature_valid(*decoded, secret)) << "one hop's signature does not open another";

    EXPECT_NE(signedGreeting().nonce, greeting.nonce) << "each greeting has its own nonce";
    EXPECT_NE(wire::derive_credential("token").key_id, wire::derive_credential("other token").key_id);
}

struct SpoiledField {
    const char* name;
    std::size_t offset;
    std::uint8_t value;
};

class SignedFields : public ::testing::TestWithParam<SpoiledField> {};

TEST_P(SignedFields, CannotChangeWithoutTheKey) {
    auto bytes = wire::encode(signedGreeting());
    bytes[GetParam().offset] ^= GetParam().value;
    const auto decoded = wire::decode_greeting(bytes);
    if (decoded) {
        EXPECT_FALSE(wire::signature_valid(*decoded, wire::derive_credential("token").secret));
    }
}

INSTANTIATE_TEST_SUITE_P(Greeting, SignedFields,
                         ::testing::Values(SpoiledField{"protocol", 6, 6}, SpoiledField{"key_id", 12, 1},
                                           SpoiledField{"nonce", 30, 1}, SpoiledField{"issued_at", 51, 1},
                                           SpoiledField{"route", 55, 1}, SpoiledField{"address", 64, 1},
                                           SpoiledField{"port", 78, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Malformed {
    const char* name;
    std::size_t offset;  // byte to change, or the new length when value is 0
    std::uint8_t value;
};

class MalformedGreetings : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedGreetings, AreNotRead) {
    auto bytes = wire::encode(signedGreeting());
    if (GetParam().value == 0) {
        bytes.resize(GetParam().offset);
    } else {
        bytes[GetParam().offset] = GetParam().value;
    }
    EXPECT_FALSE(wire::decode_greeting(bytes));
}

INSTANTIATE_TEST_SUITE_P(Greeting, MalformedGreetings,
                         ::testing::Values(Malformed{"truncated", 100, 0}, Malformed{"empty", 0, 0},
                                           Malformed{"magic", 0, 'X'}, Malformed{"version", 5, 9},
                                           Malformed{"three_hops", 7, 3}, Malformed{"hop_beyond_route", 8, 2},
                                           Malformed{"reserved", 9, 1}, Malformed{"family", 60, 5},
                                           Malformed{"unknown_protocol", 6, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RelayWire, RouteMustMatchItsHopCount) {
    auto greeting = signedGreeting(1);
    greeting.route[1] = 201;
    EXPECT_FALSE(wire::decode_greeting(wire::encode(greeting)));
    EXPECT_TRUE(wire::decode_greeting(wire::encode(signedGreeting(1))));
}

TEST(RelayWire, AnswersAndMapPings) {
    const auto ready = wire::decode_answer(wire::encode(wire::Answer{wire::ready, {}, 0x0102030405060708}));
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->session, 0x0102030405060708u);
    const auto refused =
        wire::decode_answer(wire::encode(wire::Answer{wire::refused, wire::destination_not_allowed, 0}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, wire::destination_not_allowed);
    EXPECT_FALSE(wire::decode_answer(wire::encode(wire::Answer{wire::ready, {}, 0})))
        << "a session needs an id";

    const auto ping = wire::encode_map_ping(wire::map_ping, 99);
    EXPECT_EQ(wire::decode_map_ping(ping, wire::map_ping), 99u);
    EXPECT_FALSE(wire::decode_map_ping(ping, wire::map_pong));
    EXPECT_TRUE(wire::is_message(ping));

    std::array<std::uint8_t, wire::kFrameHeaderSize + 2> frame{};
    wire::write_frame_header(frame.data(), wire::frame_data, 0xAABBCCDDEEFF0011);
    frame[wire::kFrameHeaderSize] = 'h';
    frame[wire::kFrameHeaderSize + 1] = 'i';
    EXPECT_FALSE(wire::is_message(frame));
    EXPECT_EQ(wire::read_session(frame.data()), 0xAABBCCDDEEFF0011u);
    const auto read = wire::decode_frame(frame);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, wire::frame_data);
    EXPECT_EQ(read->session, 0xAABBCCDDEEFF0011u);
    EXPECT_EQ(std::string(read->payload.begin(), read->payload.end()), "hi");
    EXPECT_TRUE(wire::decode_frame(std::span(frame).first(wire::kFrameHeaderSize)).value().payload.empty());
    EXPECT_FALSE(wire::decode_frame(std::span(frame).first(wire::kFrameHeaderSize - 1)))
        << "a frame shorter than its header";
}

}  // namespace
