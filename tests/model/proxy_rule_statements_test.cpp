/*
 * Checks which records the parser builds from whole statements, and which error text it gives for
 * statements it refuses. Both halves are tables run by a parameterized test. A case in the first
 * table holds rule text and a function that inspects the parsed list; a case in the second holds
 * rule text and the failure expected from it. Single values inside a body get only as much
 * attention here as is needed to show that a statement was opened, filled and closed properly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rule_test_support.h"

using rule_test::bad;
using rule_test::ErrorCase;
using rule_test::logic;
using Kind = ProxyRule::Kind;

namespace {

// Keeps the order of the rules, so one comparison covers their number, their kinds and their
// sequence.
std::vector<Kind> kinds_of(const ProxyRules& rules) {
    std::vector<Kind> kinds;
    for (const auto& rule : rules) {
        kinds.push_back(rule->kind);
    }
    return kinds;
}

// A rule without warnings holds no list at all; this turns that state into an empty vector, so
// that callers needn't test before they dereference.
std::vector<std::string> warnings_of(const ProxyRule& rule) {
    return rule.warnings ? *rule.warnings : std::vector<std::string>{};
}

struct StatementCase {
    const char* name;
    const char* text;
    // Gets the whole list, not a single rule, because some cases are about how many rules come out
    // and in which order.
    std::function<void(const ProxyRules&)> check;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const StatementCase& c, std::ostream* out) {
    *out << c.name;
}

class Statements : public ::testing::TestWithParam<StatementCase> {};

TEST_P(Statements, ParseIntoRecords) {
    const auto rules = rule_test::parse(QString::fromUtf8(GetParam().text));
    // Has to be fatal, since the next line dereferences the pointer.
    ASSERT_TRUE(rules);
    GetParam().check(*rules);
}

const ProxyRule& one(const ProxyRules& rules) {
    return rule_test::single_rule(rules);
}

// The cases run from empty text through headers, attributes and redirects to bodies that are odd
// or cut off. Where a lambda indexes or dereferences something optional, an ASSERT on it usually
// comes first, so that a wrong parse fails the case instead of crashing the test program. Keep
// that order when adding cases.
INSTANTIATE_TEST_SUITE_P(
    Parser, Statements,
    ::testing::Values(
        StatementCase{"EmptyText", "", [](const ProxyRules& r) { EXPECT_TRUE(r.empty()); }},
        StatementCase{"OnlyCommentsAndBlankLines", "// a comment\r\n\n   // another",
                      [](const ProxyRules& r) { EXPECT_TRUE(r.empty()); }},
        StatementCase{"EveryKeywordInOrder",
                      "default {} define {} proxify {} drop {} pass {} redirect a to b; logconnection { "
                      "duration: 1s; }\n"
                      "logerror {} forceregion {} whatever {}",
                      [](const ProxyRules& r) {
                          // An unknown keyword such as `whatever` doesn't fail; it gives a record
                          // of its own. The logconnection body can't be left empty like the
                          // others, because the parser refuses that statement without a duration.
                          EXPECT_EQ(kinds_of(r),
                                    (std::vector<Kind>{Kind::Default, Kind::Define, Kind::Proxify, Kind::Drop,
                                                       Kind::Pass, Kind::Redirect, Kind::LogConnection,
                                                       Kind::LogError, Kind::ForceRegion, Kind::Unknown}));
                      }},
        StatementCase{"StatementsShareALine", "drop{}pass{}",
                      [](const ProxyRules& r) { EXPECT_EQ(r.size(), 2u); }},
        StatementCase{"KeywordsAreFolded", "PROXIFY TCP { FILE: Game.EXE; }",
                      [](const ProxyRules& r) {
                          const auto& rule = one(r);
                          ASSERT_EQ(rule.files.size(), 1u);
                          // Folding covers values as well as keywords: `Game.EXE` is stored in
                          // lower case.
                          EXPECT_EQ(rule.files[0].text(), L"game.exe");
                          EXPECT_TRUE(rule.has_protocol);
                          // 6 is the IP protocol number of TCP; the UDP cases expect 17 in the
                          // same field.
                          EXPECT_EQ(rule.protocol, 6);
                      }},
        StatementCase{"HeaderWithoutWordsKeepsBothVersions", "drop {}",
                      [](const ProxyRules& r) {
                          // With no version word both flags are set. Naming one version clears the
                          // other, as the next two cases show.
                          const auto& rule = one(r);
                          EXPECT_TRUE(rule.ipv4);
                          EXPECT_TRUE(rule.ipv6);
                          EXPECT_FALSE(rule.has_protocol);
                      }},
        StatementCase{"UdpIpv6Header", "pass ipv6 udp {}",
                      [](const ProxyRules& r) {
                          const auto& rule = one(r);
                          EXPECT_EQ(rule.protocol, 17);
                          EXPECT_FALSE(rule.ipv4);
                          EXPECT_TRUE(rule.ipv6);
                      }},
        StatementCase{"Ipv4Header", "proxify ipv4 {}",
                      [](const ProxyRules& r) {
                          EXPECT_TRUE(one(r).ipv4);
                          EXPECT_FALSE(one(r).ipv6);
                      }},
        StatementCase{"ViaClausesJoinedByAnd", "proxify tcp via 2 tcp and 1 udp {}",
                      [](const ProxyRules& r) {
                          const auto& via = one(r).via;
                          EXPECT_TRUE(via.tcp);
                          EXPECT_TRUE(via.udp);
                          EXPECT_FALSE(via.icmp);
                          // Each clause fills the flag and the count of its own protocol, and the
                          // total is their sum: 2 + 1 = 3.
                          EXPECT_EQ(via.tcp_count, 2);
                          EXPECT_EQ(via.udp_count, 1);
                          EXPECT_EQ(one(r).bridges_total(), 3);
                      }},
        StatementCase{"ViaProtocolNamedAgainReplacesItsCount", "proxify via 2 tcp and 3 tcp and 1 icmp {}",
                      [](const ProxyRules& r) {
                          // The later count for tcp overwrites the 2 and isn't added to it, so the
                          // total is 3 + 1 = 4 and not 6.
                          EXPECT_EQ(one(r).via.tcp_count, 3);
                          EXPECT_EQ(one(r).bridges_total(), 4);
                      }},
        StatementCase{"LargestTotalThatFits", "proxify via 200 tcp and 55 udp {}",
                      [](const ProxyRules& r) { EXPECT_EQ(one(r).bridges_total(), 255); }},
        StatementCase{"AttributesOnRedirect", "[cdn] [ dns ] redirect a.com to b.com;",
                      [](const ProxyRules& r) {
                          // Each attribute stands in its own brackets, and blanks inside them
                          // don't matter. Two attributes in one pair of brackets are an error,
                          // covered in the second table.
                          const auto& rule = one(r);
                          EXPECT_TRUE(rule.cdn);
                          EXPECT_TRUE(rule.dns);
                          EXPECT_FALSE(rule.off);
                          ASSERT_TRUE(rule.redirect);
                          EXPECT_EQ(rule.redirect->source, "a.com");
                          EXPECT_EQ(rule.redirect->destination, "b.com");
                      }},
        StatementCase{"LauncherEnabled", "[launcher enabled] proxify {}",
                      [](const ProxyRules& r) {
                          // The extra word `enabled` sets a second flag on top of the first; the
                          // next case shows the first one alone.
                          EXPECT_TRUE(one(r).launcher);
                          EXPECT_TRUE(one(r).launcher_enabled);
                      }},
        StatementCase{"LauncherAlone", "[launcher]\npass {}",
                      [](const ProxyRules& r) {
                          EXPECT_TRUE(one(r).launcher);
                          EXPECT_FALSE(one(r).launcher_enabled);
                      }},
        StatementCase{"OffTwiceAndEmptyBrackets", "[off] [off] [] drop {}",
                      [](const ProxyRules& r) { EXPECT_TRUE(one(r).off); }},
        StatementCase{"AttributesBelongToTheNextStatementOnly", "pass {} [off] drop {} pass {}",
                      [](const ProxyRules& r) {
                          // An attribute is used up by the statement that follows it: `[off]`
                          // marks `drop` and reaches neither the `pass` before it nor the one
                          // after it.
                          ASSERT_EQ(r.size(), 3u);
                          EXPECT_FALSE(r[0]->off);
                          EXPECT_TRUE(r[1]->off);
                          EXPECT_FALSE(r[2]->off);
                      }},
        StatementCase{"AttributeListWithoutStatementStaysUnknown", "drop {} [off]",
                      [](const ProxyRules& r) {
                          // Attributes at the end of the text, with no statement to take them,
                          // still produce a second record. It carries the flag and has the kind
                          // Unknown.
                          ASSERT_EQ(r.size(), 2u);
                          EXPECT_EQ(r[1]->kind, Kind::Unknown);
                          EXPECT_TRUE(r[1]->off);
                      }},
        StatementCase{"RedirectAcrossCrLfLines", "redirect a.com\r\nto b.com;",
                      [](const ProxyRules& r) {
                          // The carriage return is what parts `a.com` from `to` here, because the
                          // lexer reports it as white space. With a bare line feed the two run
                          // together, and the same redirect fails for want of a destination.
                          EXPECT_EQ(one(r).redirect->source, "a.com");
                          EXPECT_EQ(one(r).redirect->destination, "b.com");
                      }},
        StatementCase{"SourceEndingInToStaysOneWord", "redirect proto to x.net;",
                      [](const ProxyRules& r) {
                          // The lexer takes the longest word, so the last two letters of `proto`
                          // are never seen as the separator `to`.
                          EXPECT_EQ(one(r).redirect->source, "proto");
                          EXPECT_EQ(one(r).redirect->destination, "x.net");
                      }},
        StatementCase{"RedirectWithoutSemicolonSwallowsTheRest", "redirect a to b\nproxify { }",
                      [](const ProxyRules& r) {
                          EXPECT_EQ(one(r).kind, Kind::Redirect);
                          // Only a semicolon ends a destination. Blanks and the line feed are
                          // dropped and the whole proxify statement, braces included, is glued to
                          // `b`, so there is one rule and not two.
                          EXPECT_EQ(one(r).redirect->destination, "bproxify{}");
                      }},
        StatementCase{"OpenStatementIsExportedAsFarAsItGot", "proxify udp {\n file: a.exe",
                      [](const ProxyRules& r) {
                          // Text that ends inside a file value is no error: the value read so far
                          // is stored and the rule is still delivered. Port and address lists can
                          // be stricter about this.
                          ASSERT_EQ(one(r).files.size(), 1u);
                          EXPECT_EQ(one(r).files[0].text(), L"a.exe");
                          EXPECT_EQ(one(r).protocol, 17);
                      }},
        StatementCase{"UnknownStatementWithBody", "foo { bar: 1; } drop {}",
                      [](const ProxyRules& r) {
                          ASSERT_EQ(kinds_of(r), (std::vector<Kind>{Kind::Unknown, Kind::Drop}));
                          // The unknown statement is kept with exactly one warning that names its
                          // keyword, while the good statement after it has no warning list at all.
                          EXPECT_EQ(warnings_of(*r[0]), std::vector<std::string>{"Unknown rule: foo"});
                          EXPECT_FALSE(r[1]->warnings);
                      }},
        StatementCase{"UnknownStatementSwallowsUpToFirstBrace", "foo proxify { file: a.exe; } drop {}",
                      [](const ProxyRules& r) {
                          // Skipping ends at the first closing brace. The inner `proxify { file:
                          // a.exe; }` therefore belongs to `foo` and makes no rule, and parsing
                          // resumes at `drop`.
                          EXPECT_EQ(kinds_of(r), (std::vector<Kind>{Kind::Unknown, Kind::Drop}));
                      }},
        StatementCase{"UnknownKeyIsSkippedToItsSemicolon", "proxify { foo: 1, {x}; file: a.exe; }",
                      [](const ProxyRules& r) {
                          // For a key the parser doesn't know, everything up to the semicolon is
                          // skipped. The closing brace in `{x}` doesn't end the body, so `file` is
                          // still read into the same rule.
                          EXPECT_EQ(warnings_of(one(r)), std::vector<std::string>{"Unknown key: foo"});
                          EXPECT_EQ(one(r).files.size(), 1u);
                      }},
        StatementCase{"CommentInBodyDropsRestOfLine", "proxify { file: a.exe; // b.exe; }\n}",
                      [](const ProxyRules& r) {
                          // The semicolon and the brace behind `//` belong to the comment; the
                          // body is closed by the brace on the next line.
                          ASSERT_EQ(one(r).files.size(), 1u);
                          EXPECT_EQ(one(r).files[0].text(), L"a.exe");
                      }},
        StatementCase{"LogConnectionWithDuration", "logconnection tcp { duration: 2m; }",
                      [](const ProxyRules& r) { EXPECT_EQ(one(r).duration, 120u); }},
        StatementCase{"KeysLandWhateverTheKind", "drop { tcp_bridges: 2; name: x; }",
                      [](const ProxyRules& r) {
                          // Keys aren't checked against the kind of statement: a bridge count
                          // inside `drop` creates the defaults record there, just as it would
                          // inside `default`.
                          ASSERT_TRUE(one(r).defaults);
                          EXPECT_EQ(one(r).defaults->tcp_bridges, 2);
                          EXPECT_EQ(one(r).name, "x");
                      }}),
    rule_test::case_name);

class StatementErrors : public ::testing::TestWithParam<rule_test::ErrorCase> {};

// The whole failure is compared with the expected one, so a reworded parser message has to be
// changed in the table too.
TEST_P(StatementErrors, FailWithTheirText) {
    EXPECT_EQ(rule_test::failure_of(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Several cases mark the edge of something accepted above. The total of 128 + 128 = 256 fails
// although each count fits in 8 bits, while 200 + 55 = 255 passes. Naming `cdn` twice fails, while
// `[off] [off]` doesn't. The message names the token at which parsing stopped, which needn't be
// the one that looks misplaced: in `proxify { drop {} }` the word `drop` gets through inside the
// body and the brace after it is reported, and in `file a.exe` the missing colon shows up as a
// complaint about `a`.
INSTANTIATE_TEST_SUITE_P(
    Parser, StatementErrors,
    ::testing::Values(
        ErrorCase{"TwoAttributesInOneList", "[cdn dns] redirect a to b;", bad("Cannot parse token: dns")},
        ErrorCase{"UnknownAttribute", "[foo] pass {}", bad("Cannot parse token: foo")},
        ErrorCase{"CdnTwice", "[cdn][cdn] redirect a to b;", logic("The rule already has attribute `cdn`")},
        ErrorCase{"DnsTwice", "[dns][dns] redirect a to b;", logic("The rule already has attribute `dns`")},
        ErrorCase{"LauncherTwice", "[launcher][launcher enabled] pass {}",
                  logic("The rule already has attribute `launcher`")},
        ErrorCase{"SecondVia", "proxify via 2 tcp via 1 udp {}",
                  bad("Number of bridges has been already defined")},
        ErrorCase{"ViaWithoutCount", "proxify via tcp {}", bad("Cannot parse token: tcp")},
        ErrorCase{"ViaUnknownProtocol", "proxify via 2 gre {}", bad("Unknown bridge protocol: gre")},
        ErrorCase{"ViaCountOutOfRange", "proxify via 256 tcp {}", bad("Cannot convert to 8-bit unsigned")},
        ErrorCase{"ViaTotalDoesNotFit", "proxify via 128 tcp and 128 udp {}",
                  bad("Total number of bridges exceeds 255")},
        ErrorCase{"NumberOutsideVia", "proxify 2 {}", bad("Cannot parse token: 2")},
        ErrorCase{"IcmpIsNoHeaderProtocol", "proxify icmp {}", bad("Cannot parse token: icmp")},
        ErrorCase{"SecondProtocol", "proxify tcp udp {}", bad("Protocol has been already defined")},
        ErrorCase{"SecondIpVersion", "drop ipv4 ipv6 {}", bad("IP version has been already defined")},
        ErrorCase{"DefaultHasNoHeader", "default tcp {}", bad("Cannot parse token: tcp")},
        ErrorCase{"KeywordWhileHeaderOpen", "proxify drop {}", bad("Cannot parse token: drop")},
        ErrorCase{"KeywordInsideOpenBody", "proxify { drop {} }", bad("Cannot parse token: {")},
        ErrorCase{"SemicolonAtTopLevel", "drop {};", bad("Cannot parse token: ;")},
        ErrorCase{"EmptySource", "redirect to b;", bad("Source domain name is not defined")},
        ErrorCase{"EmptyDestination", "redirect a to ;", bad("Destination domain name is not defined")},
        ErrorCase{"ToAfterBareLineFeedJoinsSource", "redirect a.com\nto b.com;",
                  bad("Destination domain name is not defined")},
        ErrorCase{"LogConnectionWithoutDuration", "logconnection { name: x; }",
                  bad("Rule logconnection must have duration")},
        ErrorCase{"KeyWithoutColon", "proxify { file a.exe; }", bad("Cannot parse token: a")},
        ErrorCase{"ValueOfOtherTokenInBody", "proxify { 5: x; }", bad("Cannot parse token: 5")}),
    rule_test::case_name);

}  // namespace
