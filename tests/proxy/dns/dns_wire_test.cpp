#include "core/dns_wire.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Message = std::vector<std::uint8_t>;

// A header (id 0x1234, response) followed by the given bytes.
Message message(std::initializer_list<std::uint8_t> body) {
    Message bytes{0x12, 0x34, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0};
    for (const std::uint8_t byte : body) {
        bytes.push_back(byte);
    }
    return bytes;
}

struct NameCase {
    const char* what;
    Message bytes;
    std::size_t offset;
    std::optional<std::string> name;
};

class ReadNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReadNameTest, FollowsPointersBackwardsOnlyAndStaysInside) {
    const auto& c = GetParam();
    EXPECT_EQ(dns_wire::read_name(c.bytes, c.offset), c.name) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadNameTest,
    ::testing::Values(NameCase{"plain", message({1, 'a', 1, 'b', 0}), 12, "a.b"},
                      NameCase{"pointer to an earlier name", message({1, 'a', 1, 'b', 0, 1, 'c', 0xC0, 12}),
                               17, "c.a.b"},
                      NameCase{"pointer to itself", message({0xC0, 12}), 12, std::nullopt},
                      NameCase{"pointer forwards", message({0xC0, 14, 1, 'a', 0}), 12, std::nullopt},
                      NameCase{"two pointers in a loop", message({1, 'a', 0xC0, 18, 0, 0, 1, 'b', 0xC0, 12}),
                               18, std::nullopt},
                      NameCase{"label past the end", message({5, 'a', 'b'}), 12, std::nullopt},
                      NameCase{"no end", message({1, 'a'}), 12, std::nullopt},
                      NameCase{"pointer cut short", message({1, 'a', 0xC0}), 12, std::nullopt},
                      NameCase{"reserved label type", message({0x41, 'a', 0}), 12, std::nullopt},
                      NameCase{"offset past the end", message({}), 40, std::nullopt}));

TEST(ReadName, NamesLongerThan255BytesAreRefused) {
    Message bytes = message({});
    for (int i = 0; i < 5; ++i) {
        bytes.push_back(63);
        bytes.insert(bytes.end(), 63, 'x');
    }
    bytes.push_back(0);
    EXPECT_EQ(dns_wire::read_name(bytes, 12), std::nullopt);
}

TEST(SkipName, StopsAfterAPointerOrTheZeroByte) {
    const Message bytes = message({1, 'a', 0, 1, 'b', 0xC0, 12});
    EXPECT_EQ(dns_wire::skip_name(bytes, 12), 15u);
    EXPECT_EQ(dns_wire::skip_name(bytes, 15), 19u);
    EXPECT_EQ(dns_wire::skip_name(bytes, 18), std::nullopt);  // half a pointer at the end
}

TEST(QuestionLabels, ViewsStayInsideTheMessage) {
    dns_wire::LabelViews labels;
    const Message question = message({3, 'w', 'w', 'w', 1, 'x', 0, 0, 1, 0, 1});
    ASSERT_TRUE(dns_wire::question_labels(question, labels));
    EXPECT_EQ(labels, (dns_wire::LabelViews{"www", "x"}));
    EXPECT_FALSE(dns_wire::question_labels(message({3, 'w', 'w'}), labels));
    EXPECT_FALSE(dns_wire::question_labels(message({3, 'w', 'w', 'w'}), labels));  // no zero byte
}

TEST(FixedRecord, DataMustEndInsideTheMessage) {
    const Message bytes = message({0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 10, 0, 0, 1});
    const auto record = dns_wire::fixed_record_at(bytes, 12);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->type, dns_wire::TypeA);
    EXPECT_EQ(record->ttl, 60u);
    EXPECT_EQ(record->next, bytes.size());
    EXPECT_FALSE(dns_wire::fixed_record_at(Message(bytes.begin(), bytes.end() - 1), 12));
    EXPECT_FALSE(dns_wire::fixed_record_at(bytes, bytes.size() - 11));
    EXPECT_FALSE(dns_wire::fixed_record_at(bytes, bytes.size() + 1));
}

}  // namespace
