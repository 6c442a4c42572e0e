#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/build_info.h"
#include "core/command_line.h"
#include "core/host_port.h"

namespace {

CommandLineInterface parse(std::vector<const char*> args) {
    args.insert(args.begin(), "morvane");
    resetCommandLineForTesting();
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

const std::vector<const char*> allOptions = {"help",
                                             "version",
                                             "logging",
                                             "print-memory-usage",
                                             "minimized",
                                             "skip-update",
                                             "bs-to-use",
                                             "use-server-git-branch",
                                             "add-server-git-branch",
                                             "dont-ignore-19216800",
                                             "dev",
                                             "ws",
                                             "eventservice",
                                             "portalapi",
                                             "verify-proxy-rule",
                                             "verify-proxy-rules-from-ws",
                                             "log-to-console",
                                             "proxify-tools",
                                             "diagnostics",
                                             "enable-ping-monitoring",
                                             "debug-banners",
                                             "debug-report",
                                             "enable-shortcuts",
                                             "connectivity-targets",
                                             "resolv-conf"};

}  // namespace

TEST(CommandLine, NoArgumentsGivesNoOptionsAndEmptyValues) {
    const auto cli = parse({});
    for (const char* name : allOptions) {
        EXPECT_FALSE(hasOption(name)) << name;
    }
    for (const auto* value : {&cli.bsToUse, &cli.ws, &cli.eventservice, &cli.portalapi, &cli.verifyProxyRule,
                              &cli.proxifyTools, &cli.diagnostics, &cli.useServerGitBranch,
                              &cli.addServerGitBranch, &cli.connectivityTargets, &cli.resolvConf}) {
        EXPECT_TRUE(value->empty());
    }
}

TEST(CommandLine, DescribesAllOptionsInOrder) {
    const CommandLineInterface cli;
    const auto& options = cli.description().options();
    ASSERT_EQ(options.size(), allOptions.size());
    for (size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(options[i]->long_name(), allOptions[i]);
    }
}

struct ValueCase {
    std::vector<const char*> args;
    std::string CommandLineInterface::*member;
    std::string expected;
    const char* option;
};

class CommandLineValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CommandLineValues, StoresValueAndMarksOption) {
    const auto& c = GetParam();
    const auto cli = parse(c.args);
    EXPECT_EQ(cli.*(c.member), c.expected);
    EXPECT_TRUE(hasOption(c.option));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineValues,
    ::testing::Values(
        ValueCase{{"--bs-to-use=1,2,3"}, &CommandLineInterface::bsToUse, "1,2,3", "bs-to-use"},
        ValueCase{{"--ws", "10.0.0.1"}, &CommandLineInterface::ws, "10.0.0.1", "ws"},
        ValueCase{{"--eventservice=127.0.0.1:9"},
                  &CommandLineInterface::eventservice,
                  "127.0.0.1:9",
                  "eventservice"},
        ValueCase{{"--portalapi", "host:1"}, &CommandLineInterface::portalapi, "host:1", "portalapi"},
        ValueCase{{"--verify-proxy-rule", "r.txt"},
                  &CommandLineInterface::verifyProxyRule,
                  "r.txt",
                  "verify-proxy-rule"},
        ValueCase{{"--proxify-tools=fs1"}, &CommandLineInterface::proxifyTools, "fs1", "proxify-tools"},
        ValueCase{{"--use-server-git-branch=a,b"},
                  &CommandLineInterface::useServerGitBranch,
                  "a,b",
                  "use-server-git-branch"},
        ValueCase{{"--add-server-git-branch=c"},
                  &CommandLineInterface::addServerGitBranch,
                  "c",
                  "add-server-git-branch"},
        ValueCase{{"--diagnostics"}, &CommandLineInterface::diagnostics, "", "diagnostics"},
        ValueCase{{"--diagnostics=127.0.0.1:10450"},
                  &CommandLineInterface::diagnostics,
                  "127.0.0.1:10450",
                  "diagnostics"},
        ValueCase{{"--connectivity-targets=[::1]:9,127.0.0.1"},
                  &CommandLineInterface::connectivityTargets,
                  "[::1]:9,127.0.0.1",
                  "connectivity-targets"},
        // an unambiguous abbreviation is taken for the whole name
        ValueCase{{"--logg", "--ws=x"}, &CommandLineInterface::ws, "x", "logging"}));

TEST(CommandLine, UnknownOptionsAndWordsAreIgnored) {
    const auto cli = parse({"--foo", "-x", "bare", "--logging", "--bar=1"});
    EXPECT_TRUE(isLoggingEnabled());
    EXPECT_FALSE(hasOption("foo"));
    EXPECT_FALSE(hasOption("not-an-option"));
}

TEST(CommandLine, HelpAndDevAreAcceptedSilently) {
    testing::internal::CaptureStdout();
    parse({"--help", "--dev"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(hasOption("help"));
    EXPECT_TRUE(hasOption("dev"));
}

TEST(CommandLine, CopiesKeepTheirOwnValues) {
    const auto cli = parse({"--ws=a"});
    CommandLineInterface copy = cli;
    copy.ws = "b";
    EXPECT_EQ(cli.ws, "a");
    EXPECT_EQ(copy.ws, "b");
    EXPECT_EQ(copy.description().options().size(), cli.description().options().size());
}

class CommandLineErrors : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(CommandLineErrors, ThrowWithPrefix) {
    try {
        parse(GetParam());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Failed to parse command-line arguments: ", 0), 0u) << text;
        EXPECT_GT(text.size(), std::string("Failed to parse command-line arguments: ").size());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineErrors,
                         ::testing::Values(std::vector<const char*>{"--ws"},         // missing value
                                           std::vector<const char*>{"--logging=1"},  // value to a switch
                                           std::vector<const char*>{"--ver"},        // ambiguous abbreviation
                                           std::vector<const char*>{"--ws=a", "--ws=b"}));  // given twice

bool parses(const std::string& argument) {
    try {
        parse({argument.c_str()});
        return true;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Failed to parse command-line arguments: ", 0), 0u) << e.what();
        return false;
    }
}

// A server address (the web service's, the event service's, the portal API's) is taken whole or refused
// with the other bad values, never cut or wrapped into another server.
TEST(CommandLine, WebServiceAddressesAreParsedStrictly) {
    const struct {
        std::string value;
        std::string host;  // empty: refused
        std::uint16_t port;
    } cases[] = {
        {"host.example", "host.example", 443},
        {"host.example:8443", "host.example", 8443},
        {"10.0.0.1:65535", "10.0.0.1", 65535},
        {"[::1]:443", "::1", 443},
        {"[2001:db8::2]", "2001:db8::2", 443},
        {"xn--bcher-kva.example:1", "xn--bcher-kva.example", 1},
        {"127.0.0.1:99999", "", 0},
        {":::::", "", 0},
        {"256.1.1.1:70000", "", 0},
        {"256.1.1.1", "", 0},
        {"1.2.3", "", 0},
        {"host.example:0", "", 0},
        {"host.example:", "", 0},
        {"host.example:+80", "", 0},
        {"host.example:443x", "", 0},
        {"::1", "", 0},
        {"[::1]443", "", 0},
        {"[::1", "", 0},
        {"[1.2.3.4]:80", "", 0},
        {"a:1:2", "", 0},
        {"-host.example", "", 0},
        {"under_score.example", "", 0},
        {"host..example", "", 0},
        {std::string(64, 'a') + ".example", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto address = parseHostPort(c.value, webServiceDefaultPort);
        for (const char* option : {"--ws=", "--eventservice=", "--portalapi="}) {
            EXPECT_EQ(parses(option + c.value), !c.host.empty()) << option;
        }
        ASSERT_EQ(address.has_value(), !c.host.empty());
        if (address) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        }
    }
}

// Either side may be left for the link's default, and a port may stand alone; the link speaks IPv4.
TEST(CommandLine, DiagnosticsAddressesAreParsedStrictly) {
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {
        {"127.0.0.1:10450", true},  {"7000", true},      {":7000", true},
        {"host.example:", true},    {":", true},         {"256.1.1.1:70000", false},
        {"127.0.0.1:99999", false}, {":::::", false},    {"[::1]:443", false},
        {"host.example:0", false},  {"a:b:9000", false}, {"localhost", false},
        {"10.0.0.1:-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(parses(std::string("--diagnostics=") + c.value), c.accepted);
    }
    EXPECT_TRUE(parses("--diagnostics"));
}

TEST(BuildInfo, VersionTypeAndDate) {
    EXPECT_EQ(buildVersion(), "5.20.1");
    EXPECT_EQ(buildType(), "Release");
    EXPECT_TRUE(std::regex_match(
        buildDateTime(), std::regex(R"([A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})")))
        << buildDateTime();
}
