#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ip_prefix_set.h"
#include "model/proxy_rule.h"
#include "model/wildcard_name.h"

namespace {

TEST(ProxyRuleRecord, FreshRuleDefaults) {
    const ProxyRule rule;
    EXPECT_EQ(rule.kind, ProxyRule::Kind::Unknown);
    EXPECT_TRUE(rule.ipv4);
    EXPECT_TRUE(rule.ipv6);
    EXPECT_FALSE(rule.all_remote_dc || rule.all_ip_groups || rule.has_protocol);
    EXPECT_FALSE(rule.off || rule.cdn || rule.dns || rule.launcher);
    EXPECT_FALSE(rule.via.tcp || rule.via.udp || rule.via.icmp);
    EXPECT_EQ(rule.bridges_total(), 0);
    EXPECT_FALSE(rule.domain_names || rule.remote_ip || rule.local_ports || rule.duration || rule.defaults ||
                 rule.redirect || rule.warnings);
}

TEST(ProxyRuleRecord, BridgesTotalCountsOnlyFlaggedProtocols) {
    ProxyRule rule;
    rule.via.tcp = true;
    rule.via.tcp_count = 2;
    rule.via.udp_count = 7;  // flag clear: never read
    rule.via.icmp = true;
    rule.via.icmp_count = 3;
    EXPECT_EQ(rule.bridges_total(), 5);
}

TEST(ProxyRuleRecord, KindNames) {
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "default"},  {1, "define"},  {2, "proxify"}, {3, "drop"},    {4, "pass"},     {5, "redirect"},
        {6, "log_conn"}, {7, "log_err"}, {8, "unknown"}, {9, "unknown"}, {200, "unknown"}};
    for (const auto& [kind, name] : expected) {
        ProxyRule rule;
        rule.kind = static_cast<ProxyRule::Kind>(kind);
        EXPECT_EQ(rule_kind_name(rule), name) << kind;
    }
}

TEST(ProxyRuleRecord, PortSpanCoversItsRangeMinusExceptions) {
    const PortSpan span{1000, 2000, {1500}};
    for (const std::uint16_t port : {1000, 1499, 1501, 2000}) {
        EXPECT_TRUE(span.covers(port)) << port;
    }
    for (const std::uint16_t port : {999, 1500, 2001}) {
        EXPECT_FALSE(span.covers(port)) << port;
    }
    EXPECT_TRUE(ports_match({{80, 80, {}}, span}, 80));
    EXPECT_FALSE(ports_match({{80, 80, {}}, span}, 81));
    EXPECT_FALSE(ports_match({}, 80));
}

struct WildcardCase {
    const wchar_t* pattern;
    std::vector<const wchar_t*> matching;
    std::vector<const wchar_t*> other;
};

TEST(WildcardNamePattern, MatchesByPrefixAndSuffix) {
    const std::vector<WildcardCase> cases = {
        {L"*", {L"", L"x.exe"}, {}},
        {L"", {L"", L"x.exe"}, {}},
        {L"abc", {L"abc", L"abcdef"}, {L"ab", L"xabc", L""}},
        {L"*.exe", {L".exe", L"game.exe"}, {L"game.exe2", L"game.EXE", L""}},
        {L"launcher*", {L"launcher", L"launcher64.exe"}, {L"xlauncher"}},
        {L"ab*ba", {L"abba", L"abxba", L"aba"}, {L"ab", L"ba"}},
    };
    for (const auto& c : cases) {
        const WildcardName pattern(c.pattern);
        for (const auto* name : c.matching) {
            EXPECT_TRUE(pattern.matches(name)) << c.pattern << " / " << name;
        }
        for (const auto* name : c.other) {
            EXPECT_FALSE(pattern.matches(name)) << c.pattern << " / " << name;
        }
    }
}

TEST(WildcardNamePattern, TwoAsterisksThrow) {
    try {
        WildcardName pattern(L"a*b*c");
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Multiple asterisk (*) is not supported: a*b*c");
    }
}

TEST(WildcardNamePattern, CopiesAndMovesOutliveTheirSource) {
    std::vector<WildcardName> patterns;
    {
        WildcardName source(L"game*.exe");
        patterns.push_back(source);
        patterns.push_back(std::move(source));
        for (int i = 0; i < 20; ++i) {
            patterns.emplace_back(L"filler" + std::to_wstring(i));  // grows the vector, moving the first two
        }
    }
    EXPECT_TRUE(patterns[0].matches(L"game64.exe"));
    EXPECT_TRUE(patterns[1].matches(L"game64.exe"));
    EXPECT_FALSE(patterns[1].matches(L"other.exe"));
}

struct PrefixTextCase {
    const char* text;
    int result;
};

TEST(IpPrefixSetText, ParsesLikeTheRuleTextsNeed) {
    const std::vector<PrefixTextCase> cases = {
        {"10.0.0.0/8", IpPrefixSet::Added},       {"10.1.2.3/8", IpPrefixSet::AlreadyPresent},
        {"10/8", IpPrefixSet::AlreadyPresent},    {"10.0.0.0/33", IpPrefixSet::BadText},
        {"10.0.0.0/", IpPrefixSet::BadText},      {"10.0.0.0/8/8", IpPrefixSet::BadText},
        {"256.0.0.0/8", IpPrefixSet::BadText},    {"10.0.0.0.0", IpPrefixSet::BadText},
        {"a.b.c.d", IpPrefixSet::BadText},        {"10..1", IpPrefixSet::BadText},
        {"2001:db8::/129", IpPrefixSet::BadText}, {"2001:db8::/32", IpPrefixSet::Added},
        {"10.0.0.0/-1", IpPrefixSet::BadText},    {"", IpPrefixSet::BadText},
    };
    IpPrefixSet set;
    for (const auto& c : cases) {
        EXPECT_EQ(set.addPrefix(c.text, 0, false), c.result) << c.text;
    }
    EXPECT_EQ(set.addPrefix(std::string(2000, '1').c_str(), 0, false), IpPrefixSet::BadText);
}

TEST(IpPrefixSetLookup, LongestPrefixGivesItsValue) {
    IpPrefixSet set;
    ASSERT_EQ(set.addPrefix("10.0.0.0/8", 1, false), IpPrefixSet::Added);
    ASSERT_EQ(set.addPrefix("10.1.0.0/16", 2, false), IpPrefixSet::Added);
    ASSERT_EQ(set.addPrefix("fe80::/10", 3, false), IpPrefixSet::Added);
    std::uint64_t value = 0;
    EXPECT_TRUE(set.lookup(boost::asio::ip::make_address("10.1.2.3"), &value));
    EXPECT_EQ(value, 2u);
    EXPECT_TRUE(set.lookup(boost::asio::ip::make_address("10.2.0.1"), &value));
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(set.lookup(boost::asio::ip::make_address("fe80::1"), &value));
    EXPECT_EQ(value, 3u);
    EXPECT_FALSE(set.lookup(boost::asio::ip::make_address("11.0.0.1")));
    EXPECT_FALSE(set.lookup(boost::asio::ip::make_address("::ffff:10.1.2.3")));

    const IpPrefixSet copy = set;
    set.clear();
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(copy.lookup(boost::asio::ip::make_address("10.200.0.1")));
}

}  // namespace
