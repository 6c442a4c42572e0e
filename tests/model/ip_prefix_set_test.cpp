/*
 * Tests IpPrefixSet, which holds IPv4 and IPv6 prefixes with a value for each and answers a lookup
 * from the longest prefix that covers the address. The fixed cases cover the special-purpose
 * ranges, the results of adding, the accepted text forms, nesting, the two address families and
 * copying. The last test fills a set and the linear search in Reference with the same random
 * prefixes and compares their answers.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/ip_prefix_set.h"

using boost::asio::ip::make_address;

namespace {

// The expected answers for one address when addSpecialPurposeRanges is called with true and with
// false.
struct SpecialCase {
    const char* address;
    bool with_192_168;
    bool without_192_168;
};

class SpecialPurposeRanges : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialPurposeRanges, AnswerLookups) {
    const SpecialCase& c = GetParam();
    IpPrefixSet with;
    IpPrefixSet without;
    with.addSpecialPurposeRanges(true);
    without.addSpecialPurposeRanges(false);
    EXPECT_EQ(with.lookup(make_address(c.address)), c.with_192_168);
    EXPECT_EQ(without.lookup(make_address(c.address)), c.without_192_168);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SpecialPurposeRanges,
    ::testing::Values(SpecialCase{"192.168.1.10", true, false}, SpecialCase{"10.1.2.3", true, true},
                      SpecialCase{"127.0.0.1", true, true}, SpecialCase{"169.254.1.1", true, true},
                      SpecialCase{"224.0.0.251", true, true}, SpecialCase{"255.255.255.255", true, true},
                      SpecialCase{"100.127.255.255", true, true}, SpecialCase{"100.128.0.0", false, false},
                      SpecialCase{"172.31.255.255", true, true}, SpecialCase{"172.32.0.0", false, false},
                      SpecialCase{"::1", true, true}, SpecialCase{"fe80::1", true, true},
                      SpecialCase{"ff02::fb", true, true}, SpecialCase{"fd12::1", true, true},
                      SpecialCase{"2001:db8::5", true, true}, SpecialCase{"::ffff:127.0.0.1", true, true},
                      SpecialCase{"::ffff:8.8.8.8", false, false}, SpecialCase{"8.8.8.8", false, false},
                      SpecialCase{"1.1.1.1", false, false}, SpecialCase{"2606:4700::1111", false, false}));

TEST(IpPrefixSet, SpecialRangesGiveTheLastResult) {
    IpPrefixSet set;
    EXPECT_EQ(set.addSpecialPurposeRanges(true), IpPrefixSet::Added);
    // All the ranges are in the set from the first call, so the last addition of the second call
    // finds its prefix present.
    EXPECT_EQ(set.addSpecialPurposeRanges(true), IpPrefixSet::AlreadyPresent);
}

TEST(IpPrefixSet, AddResults) {
    IpPrefixSet set;
    EXPECT_EQ(set.addPrefix("10.0.0.0/8", 1, false), IpPrefixSet::Added);
    EXPECT_EQ(set.addPrefix("10.0.0.0/8", 1, false), IpPrefixSet::AlreadyPresent);
    EXPECT_EQ(set.addPrefix("10.1.2.3/8", 5, false), IpPrefixSet::AlreadyPresent);
    std::uint64_t value = 0;
    ASSERT_TRUE(set.lookup(make_address("10.9.9.9"), &value));
    EXPECT_EQ(value, 1u);
    // With true the value is replaced by 5, yet the result is still AlreadyPresent, so the result
    // alone does not tell whether a value changed.
    EXPECT_EQ(set.addPrefix("10.1.2.3/8", 5, true), IpPrefixSet::AlreadyPresent);
    ASSERT_TRUE(set.lookup(make_address("10.9.9.9"), &value));
    EXPECT_EQ(value, 5u);
}

class BadPrefixText : public ::testing::TestWithParam<const char*> {};

TEST_P(BadPrefixText, DoesNotParse) {
    IpPrefixSet set;
    EXPECT_EQ(set.addPrefix(GetParam(), 0, false), IpPrefixSet::BadText);
}

// Covers lengths beyond 32 and 128, a missing, negative, repeated or non-numeric length, numbers
// above 255, too many or empty parts, and a missing address.
INSTANTIATE_TEST_SUITE_P(Texts, BadPrefixText,
                         ::testing::Values("10.0.0.0/33", "10.0.0.0/", "10.0.0.0/8/8", "256.0.0.0/8",
                                           "10.0.0.0.0", "a.b.c.d", "2001:db8::/129", "10.0.0.0/abc",
                                           "10.0.0.0/-1", "10..0.1", "", "/8", "2001:db8::/x"));

TEST(IpPrefixSet, ShortDottedFormsAndOverlongText) {
    IpPrefixSet set;
    EXPECT_EQ(set.addPrefix("10/8", 0, false), IpPrefixSet::Added);
    EXPECT_EQ(set.addPrefix("10.0.0.0/8", 0, false), IpPrefixSet::AlreadyPresent);
    EXPECT_EQ(set.addPrefix("172.16", 0, false), IpPrefixSet::Added);
    EXPECT_TRUE(set.lookup(make_address("172.16.0.0")));
    EXPECT_FALSE(set.lookup(make_address("172.16.0.1")));
    const std::string overlong = std::string(1100, '1') + ":/64";
    EXPECT_EQ(set.addPrefix(overlong.c_str(), 0, false), IpPrefixSet::BadText);
}

TEST(IpPrefixSet, LongestPrefixWins) {
    IpPrefixSet set;
    ASSERT_EQ(set.addPrefix("10.0.0.0/8", 1, false), IpPrefixSet::Added);
    ASSERT_EQ(set.addPrefix("10.1.0.0/16", 2, false), IpPrefixSet::Added);
    std::uint64_t value = 0;
    ASSERT_TRUE(set.lookup(make_address("10.1.2.3"), &value));
    EXPECT_EQ(value, 2u);
    ASSERT_TRUE(set.lookup(make_address("10.2.0.1"), &value));
    EXPECT_EQ(value, 1u);
    EXPECT_FALSE(set.lookupText("10.0.0.0/4"));
    ASSERT_TRUE(set.lookupText("10.1.128.0/17", &value));
    EXPECT_EQ(value, 2u);
    EXPECT_FALSE(set.lookupText("not an address"));
}

TEST(IpPrefixSet, FamiliesAreSeparateAndLookupsMakeTheirTrie) {
    IpPrefixSet set;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_FALSE(set.lookup(make_address("10.0.0.1")));
    // The lookup found nothing but made the trie for its family, so isEmpty does not tell whether
    // any prefix was added.
    EXPECT_FALSE(set.isEmpty());
    set.clear();
    // This prefix covers every IPv6 address, but it must not answer for IPv4.
    ASSERT_EQ(set.addPrefix("::/0", 7, false), IpPrefixSet::Added);
    EXPECT_FALSE(set.lookup(make_address("10.0.0.1")));
    EXPECT_TRUE(set.lookup(make_address("2606:4700::1111")));
}

TEST(IpPrefixSet, CopiesAnswerLikeTheirSourceAndOutliveIt) {
    auto source = std::make_unique<IpPrefixSet>();
    source->addSpecialPurposeRanges(true);
    ASSERT_EQ(source->addPrefix("203.0.113.128/25", 9, true), IpPrefixSet::Added);
    IpPrefixSet copy(*source);
    IpPrefixSet assigned;
    assigned = *source;
    // Copying a set onto itself is refused with false, and the checks below show that its contents
    // survive.
    EXPECT_FALSE(copy.copyFrom(copy));
    // Includes addresses inside and outside the added /25 as well as public ones of both families,
    // so misses are compared too.
    for (const char* address : {"203.0.113.200", "203.0.113.1", "8.8.8.8", "fe80::1", "2606:4700::1111"}) {
        std::uint64_t expected = 0;
        std::uint64_t actual = 0;
        const bool found = source->lookup(make_address(address), &expected);
        EXPECT_EQ(copy.lookup(make_address(address), &actual), found) << address;
        EXPECT_EQ(actual, expected) << address;
        EXPECT_EQ(assigned.lookup(make_address(address)), found) << address;
    }
    // The source is emptied and destroyed before the copy is asked again, which would fail if the
    // two shared nodes.
    source->clear();
    source.reset();
    std::uint64_t value = 0;
    EXPECT_TRUE(copy.lookup(make_address("203.0.113.200"), &value));
    EXPECT_EQ(value, 9u);
    IpPrefixSet moved(std::move(copy));
    EXPECT_TRUE(moved.lookup(make_address("10.0.0.1")));
    // Moving hands over the contents and leaves the old set empty.
    EXPECT_TRUE(copy.isEmpty());
}

// The longest covering prefix by brute force, for comparison with the trie.
struct Reference {
    struct Entry {
        std::uint32_t address;
        int length;
        std::uint64_t value;
    };
    std::vector<Entry> entries;

    static bool covers(const Entry& entry, std::uint32_t address) {
        // Length 0 is handled apart because shifting a 32-bit value by 32 is undefined. For length
        // 8 the mask is 0xFF000000.
        const std::uint32_t mask = entry.length == 0 ? 0 : ~0u << (32 - entry.length);
        return (entry.address & mask) == (address & mask);
    }
    void add(std::uint32_t address, int length, std::uint64_t value) {
        // An entry of equal length that covers the address is the same prefix. The first value is
        // kept, as addPrefix does with false as its last argument.
        for (const Entry& entry : entries) {
            if (entry.length == length && covers(entry, address)) {
                return;
            }
        }
        entries.push_back({address, length, value});
    }
    bool find(std::uint32_t address, std::uint64_t& value) const {
        // Starts below zero so that a match of length 0 counts. Without a match, value is left as
        // it was.
        int best = -1;
        for (const Entry& entry : entries) {
            if (entry.length > best && covers(entry, address)) {
                best = entry.length;
                value = entry.value;
            }
        }
        return best >= 0;
    }
};

std::string dotted(std::uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
           std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

TEST(IpPrefixSet, AgreesWithBruteForceOnRandomPrefixes) {
    // The fixed seed makes every run use the same prefixes, so a failure can be repeated.
    std::mt19937 random(20240917);
    for (int round = 0; round < 20; ++round) {
        IpPrefixSet set;
        Reference reference;
        // Prefixes crowded into a few /8s, so that they nest and split one another.
        for (int i = 0; i < 200; ++i) {
            const std::uint32_t address =
                (static_cast<std::uint32_t>(random() % 4) << 24) | (random() & 0xFFFFFF);
            // Gives 0 to 32, so both the prefix that covers everything and single addresses can
            // occur.
            const int length = static_cast<int>(random() % 33);
            const std::string text = dotted(address) + "/" + std::to_string(length);
            // Values start at 1, so a found value differs from the 0 that the lookups below begin
            // with.
            const int result = set.addPrefix(text.c_str(), i + 1, false);
            // Random prefixes may repeat, so AlreadyPresent is accepted as well as Added; this
            // relies on the error results having higher numbers.
            ASSERT_LE(result, IpPrefixSet::AlreadyPresent) << text;
            reference.add(address, length, i + 1);
        }
        for (int i = 0; i < 500; ++i) {
            // The first part runs from 0 to 4, while prefixes use only 0 to 3. Addresses starting
            // with 4 are covered only by prefixes of length 5 or less, which makes misses likely.
            const std::uint32_t address =
                (static_cast<std::uint32_t>(random() % 5) << 24) | (random() & 0xFFFFFF);
            std::uint64_t expected = 0;
            std::uint64_t actual = 0;
            const bool found = reference.find(address, expected);
            ASSERT_EQ(set.lookup(make_address(dotted(address)), &actual), found) << dotted(address);
            if (found) {
                ASSERT_EQ(actual, expected) << dotted(address);
            }
        }
    }
}

}  // namespace
