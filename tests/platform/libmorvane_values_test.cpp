#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/libmorvane/c_api.h"
#include "platform/libmorvane/remote_pings.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "platform/libmorvane/server_descriptions.h"
#include "platform/libmorvane/types.h"
#include "tools/devservice/login_key.h"

namespace {

using libmorvane::Error;

struct UpdateReply {
    std::string body;
    int result;
    std::optional<std::string> version;
    std::optional<std::string> download_url;
};

struct Parsed {
    int calls = 0;
    std::optional<std::string> version;
    std::optional<std::string> download_url;
};

class UpdateReplyParser : public ::testing::TestWithParam<UpdateReply> {};

TEST_P(UpdateReplyParser, GivesTheTextsOrAnErrorCode) {
    const auto& reply = GetParam();
    Parsed parsed;
    const int result = morvane_parse_update_response(
        reply.body.data(), reply.body.size(),
        [](const char* version, const char* url, void* context) {
            auto& out = *static_cast<Parsed*>(context);
            ++out.calls;
            if (version != nullptr)
                out.version = version;
            if (url != nullptr)
                out.download_url = url;
        },
        &parsed);
    EXPECT_EQ(result, reply.result) << morvane_error_to_string(result);
    EXPECT_EQ(parsed.calls, result == MORVANE_OK ? 1 : 0);
    EXPECT_EQ(parsed.version, reply.version);
    EXPECT_EQ(parsed.download_url, reply.download_url);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UpdateReplyParser,
    ::testing::Values(
        UpdateReply{R"({"version": "5.21.0", "download_url": "https://127.0.0.1:18443/setup-5.21.0.exe"})",
                    MORVANE_OK, "5.21.0", "https://127.0.0.1:18443/setup-5.21.0.exe"},
        UpdateReply{R"({"version": "5.20.1", "download_url": null})", MORVANE_OK, "5.20.1", std::nullopt},
        UpdateReply{R"({"version": "5.20.1", "download_url": ""})", MORVANE_OK, "5.20.1", ""},
        UpdateReply{R"({"download_url": "https://x.test/a.exe", "extra": [1, 2]})", MORVANE_OK, std::nullopt,
                    "https://x.test/a.exe"},
        UpdateReply{"{}", MORVANE_OK, std::nullopt, std::nullopt},
        UpdateReply{R"({"version": "5.21.0", "download_url": "http://x.test/a.exe"})",
                    MORVANE_ERROR_INSECURE_URL, std::nullopt, std::nullopt},
        UpdateReply{R"({"version": 5, "download_url": "https://x.test/a.exe"})",
                    MORVANE_ERROR_UNEXPECTED_MEMBER_TYPE, std::nullopt, std::nullopt},
        UpdateReply{R"({"version": "5", "download_url": {"href": "https://x.test"}})",
                    MORVANE_ERROR_UNEXPECTED_MEMBER_TYPE, std::nullopt, std::nullopt},
        UpdateReply{R"(["5.21.0"])", MORVANE_ERROR_MALFORMED_RESPONSE, std::nullopt, std::nullopt},
        UpdateReply{R"({"version": "5.21.0")", MORVANE_ERROR_MALFORMED_RESPONSE, std::nullopt, std::nullopt},
        UpdateReply{"", MORVANE_ERROR_MALFORMED_RESPONSE, std::nullopt, std::nullopt}));

TEST(UpdateReplyParser, RefusesMissingArguments) {
    EXPECT_EQ(morvane_parse_update_response(
                  nullptr, 3, [](const char*, const char*, void*) {}, nullptr),
              MORVANE_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(morvane_parse_update_response("{}", 2, nullptr, nullptr), MORVANE_ERROR_INVALID_ARGUMENT);
}

TEST(ErrorTexts, EveryCodeHasOne) {
    for (int code = MORVANE_OK; code <= MORVANE_ERROR_STOPPED; ++code) {
        EXPECT_STRNE(morvane_error_to_string(code), "Unknown error") << code;
        EXPECT_STREQ(morvane_get_error_string(code), morvane_error_to_string(code));
    }
    EXPECT_STREQ(morvane_error_to_string(-7), "Unknown error");
}

TEST(ErrorValue, OwnedTextsAreCopiedAndReleased) {
    const char* literal = "static failure";
    auto borrowed = Error::from_static(literal);
    EXPECT_EQ(borrowed.message(), literal);
    EXPECT_FALSE(borrowed.owns_message());

    auto owned = Error::from_text("owned failure");
    auto copy = owned;
    EXPECT_TRUE(copy.owns_message());
    EXPECT_NE(copy.message(), owned.message());
    owned.release();
    EXPECT_FALSE(owned.failed());
    EXPECT_STREQ(copy.message(), "owned failure");

    auto moved = std::move(copy);
    EXPECT_STREQ(moved.message(), "owned failure");
    EXPECT_FALSE(copy.failed());  // NOLINT(bugprone-use-after-move): moved-from reads as success
    moved = borrowed;
    EXPECT_EQ(moved.message(), literal);
    EXPECT_FALSE(Error().failed());
}

TEST(Continents, NamesCodesAndFilters) {
    namespace continent = libmorvane::continent;
    EXPECT_EQ(continent::from_service_name("CONTINENT_EUROPE"), continent::europe);
    EXPECT_EQ(continent::from_service_name("CONTINENT_OCEANIA"), continent::oceania);
    EXPECT_EQ(continent::from_service_name("continent_europe"), continent::none);
    EXPECT_EQ(continent::from_service_name("EUROPE"), continent::none);
    EXPECT_EQ(continent::from_code("AF"), continent::africa);
    EXPECT_EQ(continent::from_code(""), continent::none);

    libmorvane::Continents filter;
    EXPECT_FALSE(filter.any());
    filter.set(continent::europe | continent::asia);
    libmorvane::Continents other;
    other.set(continent::north_america);
    filter |= other;
    EXPECT_EQ(filter.flags, (std::array<bool, 6>{true, false, true, true, false, false}));
    EXPECT_TRUE(filter.has(continent::asia));
    EXPECT_FALSE(filter.has(continent::oceania));
}

TEST(RemotePings, ReadingWhileTheLibraryWritesIsRefused) {
    libmorvane::RemotePings pings;
    {
        auto writer = pings.write();
        writer.table()[101] = {libmorvane::make_remote_ping(201, 12)};
        try {
            auto reader = pings.read();
            FAIL() << "read while writing";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Mutable reference has been already taken.");
        }
    }
    auto reader = pings.read();
    auto second = pings.read();
    const auto entry = reader.table().at(101).at(0);
    EXPECT_EQ(libmorvane::remote_ping_bridge(entry), 201u);
    EXPECT_EQ(libmorvane::remote_ping_milliseconds(entry), 12u);
    EXPECT_THROW(pings.write(), std::logic_error);
}

TEST(IpGroup, OwnsTheAddressesOfItsSubnets) {
    libmorvane::IpGroup group{7, "voice", {{0xFFFFFF00u, 0x7F1E0A00u}, {0xFFFFFFFFu, 0x0A000001u}}};
    EXPECT_TRUE(group.owns_ipv4(0x7F1E0A2Au));
    EXPECT_TRUE(group.owns_ipv4(0x0A000001u));
    EXPECT_FALSE(group.owns_ipv4(0x0A000002u));
    EXPECT_FALSE(group.owns_ipv4(0x7F1E0B01u));
}

TEST(RsaPublicKey, EncryptsForTheHolderOfThePrivateKey) {
    devservice::LoginKey service_key({});
    Error error;
    auto key = libmorvane::RsaPublicKey::from_pem(service_key.public_pem(), error);
    ASSERT_TRUE(key) << error.message();

    std::string first, second;
    ASSERT_FALSE(key->encrypt("pässword", first).failed());
    ASSERT_FALSE(key->encrypt("pässword", second).failed());
    EXPECT_NE(first, second) << "encryption is randomised";
    EXPECT_EQ(service_key.decrypt(first), "pässword");
    EXPECT_EQ(service_key.decrypt(second), "pässword");

    std::string untouched = "kept";
    EXPECT_TRUE(key->encrypt(std::string(300, 'x'), untouched).failed());
    EXPECT_EQ(untouched, "kept");
}

TEST(RsaPublicKey, RefusesWhatIsNoRsaPublicKey) {
    Error error;
    EXPECT_FALSE(libmorvane::RsaPublicKey::from_pem("not a key", error));
    EXPECT_TRUE(error.failed());
}

}  // namespace
