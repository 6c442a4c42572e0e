/*
 * Checks how the values inside a statement body end up in a rule, and which error a bad value
 * gives. The first table parses short bodies and inspects the last rule; the second expects whole
 * texts to fail with an exact message. After the tables, a fixture with a recording log writer
 * checks id lookups against given maps, including ids that are missing and maps that are null. The
 * last test makes a variable grow until the parser refuses to expand it further.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "rule_test_support.h"

using rule_test::bad;
using rule_test::ErrorCase;
using rule_test::logic;
using rule_test::runtime;

namespace {

// Keeps the order of the patterns, because the cases compare whole lists and order is part of what
// they check.
std::vector<std::wstring> files_of(const ProxyRule& rule) {
    std::vector<std::wstring> names;
    for (const auto& pattern : rule.files) {
        names.push_back(pattern.text());
    }
    return names;
}

// Gives false both for an address outside the ranges and for a rule without ranges. An
// EXPECT_FALSE on it means something only next to an EXPECT_TRUE on the same rule. A malformed
// address literal throws.
bool in_ranges(const ProxyRule& rule, const char* address) {
    return rule.remote_ip && rule.remote_ip->lookup(boost::asio::ip::make_address(address));
}

struct ValueCase {
    const char* name;
    const char* body;  // written into "proxify { ... }" unless it holds a statement of its own
    // Gets the last rule of the text, so definitions placed before it don't disturb the check.
    std::function<void(const ProxyRule&)> check;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, ExportIntoTheRule) {
    const std::string body = GetParam().body;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; a `define` further on doesn't count.
    const bool whole = body.rfind("define", 0) == 0;
    // The closing brace is added after the body. A body without its last semicolon may take that
    // brace into the value, which gives `a.exe}` in one of the cases.
    const auto text = whole ? body : "proxify { " + body + " }";
    const auto rules = rule_test::parse(QString::fromStdString(text));
    // Must be fatal, because calling back() on an empty list is undefined.
    ASSERT_FALSE(rules->empty());
    GetParam().check(*rules->back());
}

using Spans = std::vector<PortSpan>;

// Each body becomes a proxify statement, unless it starts with `define` and so brings its own
// statements. What happens when a key comes twice depends on the key: a later `file` or `duration`
// replaces the earlier one, while domain names and ports add up. In strings a plain blank is
// dropped and one after a backslash is kept, so `my game.exe` is stored as `mygame.exe` unless the
// blank is escaped.
INSTANTIATE_TEST_SUITE_P(
    Parser, Values,
    ::testing::Values(
        ValueCase{
            "EscapedSpaceKeepsTheSpace", "file: my\\ game.exe;",
            [](const ProxyRule& r) { EXPECT_EQ(files_of(r), std::vector<std::wstring>{L"my game.exe"}); }},
        ValueCase{
            "PlainSpaceIsDropped", "file: my game.exe;",
            [](const ProxyRule& r) { EXPECT_EQ(files_of(r), std::vector<std::wstring>{L"mygame.exe"}); }},
        ValueCase{"EmptyFileNameIsSkippedWithWarning", "file: a.exe, ;",
                  [](const ProxyRule& r) {
                      // The blank between the comma and the semicolon makes an empty name. It is
                      // left out of the list and noted as a warning, and the rest of the item
                      // stays valid.
                      EXPECT_EQ(files_of(r), std::vector<std::wstring>{L"a.exe"});
                      ASSERT_TRUE(r.warnings);
                      EXPECT_EQ(*r.warnings, std::vector<std::string>{"Empty file name skipped"});
                  }},
        ValueCase{"LaterFileItemReplaces", "file: a.exe, b.exe; file: c*.exe;",
                  [](const ProxyRule& r) { EXPECT_EQ(files_of(r), std::vector<std::wstring>{L"c*.exe"}); }},
        ValueCase{"DomainItemsAccumulate", "domain_name: a.com, *.b.com; domain_name: c.org;",
                  [](const ProxyRule& r) {
                      // The second item is added to the first, and a leading asterisk is kept as
                      // written.
                      EXPECT_EQ(r.domain_names, (std::vector<std::string>{"a.com", "*.b.com", "c.org"}));
                  }},
        ValueCase{"NameAndAliasTakeTheFirstString", "name: eu\\ west, x; alias: ew1;",
                  [](const ProxyRule& r) {
                      // Only the first string of the list counts, so `x` is ignored. The escaped
                      // blank stays in the name.
                      EXPECT_EQ(r.name, "eu west");
                      EXPECT_EQ(r.alias, "ew1");
                  }},
        ValueCase{"StringWithoutSemicolonSwallowsTheBrace", "file: a.exe",
                  [](const ProxyRule& r) { EXPECT_EQ(files_of(r), std::vector<std::wstring>{L"a.exe}"}); }},
        ValueCase{"VariableAfterAName", "define { v: x.exe, y.exe; } proxify { file: z.exe, $v; }",
                  [](const ProxyRule& r) {
                      // The variable is replaced by all of its values at the place where it
                      // stands, so the literal name keeps its position in front of them.
                      EXPECT_EQ(files_of(r), (std::vector<std::wstring>{L"z.exe", L"x.exe", L"y.exe"}));
                  }},
        ValueCase{"TextAfterVariableJoinsLastValue",
                  "define { v: x.exe, y.exe; } proxify { file: pre$v.bak; }",
                  [](const ProxyRule& r) {
                      // Text around a variable isn't treated alike on both sides: `pre` is lost,
                      // while `.bak` is joined to the last value only. The result is `x.exe` and
                      // `y.exe.bak`.
                      EXPECT_EQ(files_of(r), (std::vector<std::wstring>{L"x.exe", L"y.exe.bak"}));
                  }},
        ValueCase{"DefiningAgainAppends",
                  "define { v: a.exe; } define { v: b.exe; w: $v; } proxify { file: $w; }",
                  [](const ProxyRule& r) {
                      // A second `define` extends the variable instead of replacing it, and `w` is
                      // filled from what `v` holds at that point, which is both names.
                      EXPECT_EQ(files_of(r), (std::vector<std::wstring>{L"a.exe", L"b.exe"}));
                  }},
        ValueCase{"SingleSelfReferenceDoubles", "define { v: a; v: $v; } proxify { domain_name: $v; }",
                  [](const ProxyRule& r) {
                      // The right side is read first and then appended to the same variable, so
                      // one value becomes two. The last test in this file repeats this step many
                      // times.
                      EXPECT_EQ(r.domain_names, (std::vector<std::string>{"a", "a"}));
                  }},
        ValueCase{"SinglePort", "remote_port: 80;",
                  [](const ProxyRule& r) {
                      // A span holds its first port, its last port and the excluded ones; a single
                      // port is stored as a span with equal ends.
                      EXPECT_EQ(r.remote_ports, (Spans{{80, 80, {}}}));
                  }},
        ValueCase{"PortRangeWithExceptList", "remote_port: 1000-2000 except (1500, 1600);",
                  [](const ProxyRule& r) {
                      EXPECT_EQ(r.remote_ports, (Spans{{1000, 2000, {1500, 1600}}}));
                  }},
        ValueCase{"FromAndTo", "remote_port: from 1024, to 1023 except 7;",
                  [](const ProxyRule& r) {
                      // An open end is filled with the limit of the port range, 65535 for `from`
                      // and 0 for `to`. The exception belongs only to the span it follows, so the
                      // first one has none.
                      EXPECT_EQ(r.remote_ports, (Spans{{1024, 65535, {}}, {0, 1023, {7}}}));
                  }},
        ValueCase{"ReversedSpanIsAccepted", "remote_port: 20-10;",
                  [](const ProxyRule& r) {
                      // The two ends are stored as written, neither swapped nor refused.
                      EXPECT_EQ(r.remote_ports, (Spans{{20, 10, {}}}));
                  }},
        ValueCase{"LocalPortItemsAccumulate", "local_port: 1; local_port: 2-3;",
                  [](const ProxyRule& r) {
                      // Repeated items add up, and local ports stay out of the remote list.
                      EXPECT_EQ(r.local_ports, (Spans{{1, 1, {}}, {2, 3, {}}}));
                      EXPECT_TRUE(r.remote_ports.empty());
                  }},
        ValueCase{"LonePortAtEndOfTextIsThatPort", "define {} proxify { remote_port: 80",
                  [](const ProxyRule& r) {
                      // The text ends right after the number and the port still counts. After
                      // `80-` or `80,` the same ending is an error. The empty `define {}` is there
                      // so that the test takes the text as it is and adds no closing brace, which
                      // would end the list differently.
                      EXPECT_EQ(r.remote_ports, (Spans{{80, 80, {}}}));
                  }},
        ValueCase{"AddressRanges", "remote_ip: 10.0.0.0/8, fe80::/10, 192.168.1.1;",
                  [](const ProxyRule& r) {
                      EXPECT_TRUE(in_ranges(r, "10.1.2.3"));
                      EXPECT_TRUE(in_ranges(r, "fe80::1"));
                      EXPECT_TRUE(in_ranges(r, "192.168.1.1"));
                      EXPECT_FALSE(in_ranges(r, "192.168.1.2"));
                      EXPECT_FALSE(in_ranges(r, "11.0.0.1"));
                  }},
        ValueCase{"AddressRangesFromVariable",
                  "define { nets: 10.0.0.0/8, 172.16/12; } proxify { remote_ip: $nets; }",
                  [](const ProxyRule& r) {
                      EXPECT_TRUE(in_ranges(r, "10.9.9.9"));
                      EXPECT_TRUE(in_ranges(r, "172.31.0.1"));
                  }},
        ValueCase{"AllDatacentersAndUnknownIds", "remote_dc: all, 5;",
                  [](const ProxyRule& r) {
                      EXPECT_TRUE(r.all_remote_dc);
                      // The word `all` sets a flag and adds no entries, and the id 5 beside it
                      // adds none here either.
                      EXPECT_TRUE(r.remote_dc.empty());
                  }},
        ValueCase{"IpGroupsAllInAnyCase", "ip_groups: All;",
                  [](const ProxyRule& r) { EXPECT_TRUE(r.all_ip_groups); }},
        ValueCase{"IpGroupAll", "ip_group: 7, ALL;",
                  [](const ProxyRule& r) { EXPECT_TRUE(r.all_ip_groups); }},
        ValueCase{"DurationUnits", "duration: 90s; duration: 1h;",
                  [](const ProxyRule& r) { EXPECT_EQ(r.duration, 3600u); }},
        ValueCase{"DurationLaterTokenReplaces", "duration: 90s 2m;",
                  [](const ProxyRule& r) { EXPECT_EQ(r.duration, 120u); }},
        ValueCase{"ConnectionRoutes", "tcp_connection_routes: 2 tcp, 1 udp; udp_connection_routes: 3 udp;",
                  [](const ProxyRule& r) {
                      ASSERT_TRUE(r.defaults);
                      EXPECT_TRUE(r.defaults->has_tcp_connection_routes);
                      EXPECT_EQ(r.defaults->tcp_routes_for_tcp_connection, 2);
                      EXPECT_EQ(r.defaults->udp_routes_for_tcp_connection, 1);
                      EXPECT_TRUE(r.defaults->has_udp_connection_routes);
                      // A protocol that isn't named in the list keeps a count of 0. The two keys
                      // fill separate pairs of counts, one for each kind of connection.
                      EXPECT_EQ(r.defaults->tcp_routes_for_udp_connection, 0);
                      EXPECT_EQ(r.defaults->udp_routes_for_udp_connection, 3);
                  }},
        ValueCase{"BridgeCounts", "tcp_bridges: 2; udp_bridges: 1; icmp_bridges: 4; icmp_bridges: 5;",
                  [](const ProxyRule& r) {
                      ASSERT_TRUE(r.defaults);
                      EXPECT_TRUE(r.defaults->has_tcp_bridges);
                      EXPECT_EQ(r.defaults->tcp_bridges, 2);
                      EXPECT_TRUE(r.defaults->has_udp_bridges);
                      EXPECT_EQ(r.defaults->udp_bridges, 1);
                      // A second ICMP item replaces the first, so 5 wins over 4. For TCP and UDP a
                      // second item is an error instead.
                      EXPECT_EQ(r.defaults->icmp_bridges, 5);
                      EXPECT_FALSE(r.defaults->semi_auto_fs);
                  }},
        ValueCase{"BridgesItemWithoutNumberCountsZero", "tcp_bridges: ;",
                  [](const ProxyRule& r) {
                      ASSERT_TRUE(r.defaults);
                      // An item without a number still counts as given: the flag is set and the
                      // count is 0. Code that needs to know whether the key was present has to
                      // look at the flag and not at the count.
                      EXPECT_TRUE(r.defaults->has_tcp_bridges);
                      EXPECT_EQ(r.defaults->tcp_bridges, 0);
                  }},
        ValueCase{"SemiAutoLaterWordReplaces", "semi_auto_fs: false true;",
                  [](const ProxyRule& r) { EXPECT_EQ(r.defaults->semi_auto_fs, true); }},
        ValueCase{"SemiAutoWithoutWordIsFalse", "semi_auto_fs: ;",
                  [](const ProxyRule& r) { EXPECT_EQ(r.defaults->semi_auto_fs, false); }}),
    rule_test::case_name);

class ValueErrors : public ::testing::TestWithParam<rule_test::ErrorCase> {};

// Unlike the first table, this one holds complete statements, so nothing is wrapped around the
// text.
TEST_P(ValueErrors, FailWithTheirText) {
    EXPECT_EQ(rule_test::failure_of(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Limits are tested just past the edge where possible: 4294967296 is one more than 32 bits can
// hold, and 33 is one more than the longest IPv4 prefix. In `2 tcp, 3 tcp, 1 udp` the second `tcp`
// doesn't take the 3, so that count is still pending when the 1 arrives. A `define` item without a
// value leaves its variable undefined, not empty, and a variable must be defined earlier in the
// text than it is used. Port lists don't take variables at all, although address ranges do.
INSTANTIATE_TEST_SUITE_P(
    Parser, ValueErrors,
    ::testing::Values(
        ErrorCase{"PortTooLarge", "pass { remote_port: 70000; }",
                  bad("Cannot convert port to 16-bit unsigned")},
        ErrorCase{"ExceptAfterSinglePort", "pass { remote_port: 80 except 81; }",
                  bad("Cannot parse token: except")},
        ErrorCase{"ExceptListNeedsClosingParen", "pass { remote_port: 1-9 except (2 3); }",
                  bad("Cannot parse token: 3")},
        ErrorCase{"PortSpanCutOffByEndOfText", "pass { remote_port: 80-",
                  bad("Port range is not terminated")},
        ErrorCase{"PortListCutOffAfterComma", "pass { remote_port: 80,", bad("Port range is not terminated")},
        ErrorCase{"MinusInAddressRange", "pass { remote_ip: 10.0.0.1-10.0.0.9; }",
                  bad("Cannot parse token: -")},
        ErrorCase{"BadAddressRange", "pass { remote_ip: 256.0.0.0/8; }", bad("Bad IP-range: 256.0.0.0/8")},
        ErrorCase{"PrefixLengthTooLong", "pass { remote_ip: 10.0.0.0/33; }",
                  bad("Bad IP-range: 10.0.0.0/33")},
        ErrorCase{"PrefixLengthNotANumber", "pass { remote_ip: 10.0.0.0/x; }",
                  bad("Bad IP-range: 10.0.0.0/x")},
        ErrorCase{"BadRangeFromVariable", "define { r: 1.2.3; r: x; } pass { remote_ip: $r; }",
                  bad("Bad IP-range: x")},
        ErrorCase{"AddressRangeCutOffByEndOfText", "pass { remote_ip: 10.0.0.0/8",
                  bad("IP-range is not terminated: 10.0.0.0/8")},
        ErrorCase{"BadDatacenterId", "pass { remote_dc: any; }", bad("Bad datacenter ID: any")},
        ErrorCase{"DatacenterIdTooLarge", "pass { remote_dc: 4294967296; }",
                  bad("Bad datacenter ID: 4294967296")},
        ErrorCase{"BadIpGroupId", "pass { ip_group: x1; }", bad("Bad ip_group ID: x1")},
        ErrorCase{"DurationWithoutUnit", "logconnection { duration: 90; }", bad("Cannot parse token: 90")},
        ErrorCase{"DurationTooLarge", "logconnection { duration: 4294967296s; }",
                  bad("Cannot convert to 32-bit unsigned")},
        ErrorCase{"DurationWithoutValue", "logconnection { duration: ; }", logic("No duration to export")},
        ErrorCase{"RoutesProtocolWithoutCount", "default { tcp_connection_routes: tcp; }",
                  bad("Number of bridges has not been defined")},
        ErrorCase{"RoutesUnknownProtocol", "default { tcp_connection_routes: 2 sctp; }",
                  bad("Unknown protocol")},
        ErrorCase{"RoutesCountPending", "default { udp_connection_routes: 2 3 tcp; }",
                  bad("Number of bridges has been already defined")},
        ErrorCase{"RoutesProtocolNamedAgainLeavesOldCountPending",
                  "default { tcp_connection_routes: 2 tcp, 3 tcp, 1 udp; }",
                  bad("Number of bridges has been already defined")},
        ErrorCase{"RoutesCountTooLarge", "default { tcp_connection_routes: 256 tcp; }",
                  bad("Cannot convert to 8-bit unsigned")},
        ErrorCase{"RoutesWithoutCounts", "default { tcp_connection_routes: ; }",
                  logic("No connection routes defined")},
        ErrorCase{"TcpRoutesTwice", "default { tcp_connection_routes: 1 tcp; tcp_connection_routes: 1 udp; }",
                  logic("TCP connection routes has been already defined")},
        ErrorCase{"UdpRoutesTwice", "default { udp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }",
                  logic("UDP connection routes has been already defined")},
        ErrorCase{"BridgesTooMany", "default { tcp_bridges: 300; }", bad("Cannot convert to 8-bit unsigned")},
        ErrorCase{"BridgesTwoNumbers", "default { udp_bridges: 1 2; }",
                  bad("Number of bridge has been already defined")},
        ErrorCase{"TcpBridgesTwice", "default { tcp_bridges: 1; tcp_bridges: 2; }",
                  logic("Allow only one default value for number of TCP bridges")},
        ErrorCase{"UdpBridgesTwice", "default { udp_bridges: 1; udp_bridges: 2; }",
                  logic("Allow only one default value for number of UDP bridges")},
        ErrorCase{"InvalidBoolean", "default { semi_auto_fs: maybe; }", bad("Invalid boolean value: maybe")},
        ErrorCase{"BooleanNumber", "default { semi_auto_fs: 1; }", bad("Cannot parse token: 1")},
        ErrorCase{"TwoAsterisks", "proxify { file: a*b*c.exe; }",
                  logic("Multiple asterisk (*) is not supported: a*b*c.exe")},
        ErrorCase{"UndefinedVariable", "proxify { file: $games; }",
                  runtime("Variable `$games` is undefined")},
        ErrorCase{"LoneDollarSign", "proxify { domain_name: $; }", runtime("Variable `$` is undefined")},
        ErrorCase{"VariableUsedBeforeDefine", "proxify { file: $v; } define { v: a; }",
                  runtime("Variable `$v` is undefined")},
        ErrorCase{"DefineItemWithoutValue", "define { v: ; } proxify { file: $v; }",
                  runtime("Variable `$v` is undefined")},
        ErrorCase{"DefineValueWithColon", "define { v: a:b; }", bad("Cannot parse token: :")},
        ErrorCase{"DefineBodyOtherToken", "define { ; }", bad("Cannot parse token: ;")},
        ErrorCase{"VariableInPortList", "define { p: 80; } pass { remote_port: $p; }",
                  bad("Cannot parse token: $p")}),
    rule_test::case_name);

// Records what the parser logs.
class RecordingWriter : public Log::Writer {
public:
    // Only a reference is kept, so the vector has to outlive the writer.
    explicit RecordingWriter(std::vector<std::pair<int, std::string>>& lines) : lines_(lines) {}
    // Keeps level and text together in order of arrival, so a test can check how severe a message
    // is and that nothing else was logged.
    void write(int level, const std::string& message) override { lines_.emplace_back(level, message); }

private:
    std::vector<std::pair<int, std::string>>& lines_;
};

// Installs the recording writer around each test. The tests that don't use this fixture don't look
// at the log.
class ParserLookups : public ::testing::Test {
protected:
    void SetUp() override { Log::create()->addWriter<RecordingWriter>(lines); }
    // gtest calls this before the fixture's members are destroyed, so `lines` still exists while
    // the log is being reset.
    void TearDown() override { Log::resetForTesting(); }
    std::vector<std::pair<int, std::string>> lines;
};

// In both lists the unknown id comes first, so finding the known one also proves that a failed
// lookup doesn't end the list.
TEST_F(ParserLookups, KnownIdsResolveAndUnknownOnesAreLoggedAndSkipped) {
    auto datacenters = std::make_shared<Datacenters>();
    auto dc5 = std::make_shared<Datacenter>();
    dc5->id = 5;
    (*datacenters)[5] = dc5;
    // The rule only holds the group it was given; it never looks inside, so any address will do.
    static int storage = 0;
    // The aliasing constructor with an empty owner gives a pointer that isn't null but owns
    // nothing. No deleter will ever run on it, which matters because `storage` is a plain int and
    // not a real group. It must not be dereferenced.
    const std::shared_ptr<libmorvane::IpGroup> group7(std::shared_ptr<void>(),
                                                      reinterpret_cast<libmorvane::IpGroup*>(&storage));
    auto groups = std::make_shared<IpGroupMap>();
    (*groups)[7] = group7;

    const auto rules = rule_test::parse("pass { remote_dc: 6, 5; ip_group: 8, 7; }", datacenters, groups);
    const auto& rule = rule_test::single_rule(*rules);
    // Shared pointers compare by address, so this shows that the rule refers to the very object
    // from the map and not to a copy of it.
    EXPECT_EQ(rule.remote_dc, std::vector<std::shared_ptr<Datacenter>>{dc5});
    EXPECT_FALSE(rule.all_remote_dc);
    EXPECT_EQ(rule.ip_groups, std::vector<std::shared_ptr<libmorvane::IpGroup>>{group7});
    // Compares the full log, so an extra message or a different order fails as well. The order
    // follows the keys in the text, datacenters before groups.
    EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{Log::Error, "Datacenter #6 not found"},
                                                               {Log::Error, "IpGroup #8 not found"}}));
}

// Separates what needs the datacenter map from what doesn't: looking up a number without a map is
// an error, while `all` needs no lookup.
TEST_F(ParserLookups, DatacenterIdsNeedAMapButAllDoesNot) {
    try {
        parse_proxy_rules("pass { remote_dc: 5; }", nullptr, std::make_shared<const IpGroupMap>());
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        // std::invalid_argument derives from std::logic_error, so its handler has to stand first.
        // It fails the test if the missing map is reported as if the rule text were bad.
        ADD_FAILURE() << e.what();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Datacenterts is undefined");
    }
    // Here both maps are null. For groups that acts like a map without the id: the parser logs it
    // and goes on.
    const auto rules = parse_proxy_rules("pass { remote_dc: all; ip_group: 3; }", nullptr, nullptr);
    EXPECT_TRUE(rule_test::single_rule(*rules).all_remote_dc);
    // The single line also shows that the first parse, which threw, logged nothing.
    EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{Log::Error, "IpGroup #3 not found"}}));
}

// Each `v: $v` doubles the values, so after n rounds the variable holds 2^n copies of eight
// characters: 8192 characters after 10 rounds and 8 GiB after 30. Without a limit, 64 rounds would
// use up memory long before the end of this short text. The parser has to stop with an error while
// the text is still small enough to hold.
TEST(ParserVariables, SelfDoublingDefinitionsStopAtTheBudget) {
    std::string text = "define { v: abcdefgh; ";
    for (int i = 0; i < 64; ++i) {
        text += "v: $v; ";
    }
    text += "}";
    EXPECT_EQ(rule_test::failure_of(QString::fromStdString(text)),
              runtime("Variable `$v` expands to too much text"));
}

}  // namespace
