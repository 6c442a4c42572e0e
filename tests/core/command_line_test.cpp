#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/build_info.h"
#include "core/command_line.h"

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
                                             "connectivity-targets"};

}  // namespace

TEST(CommandLine, NoArgumentsGivesNoOptionsAndEmptyValues) {
    const auto cli = parse({});
    for (const char* name : allOptions) {
        EXPECT_FALSE(hasOption(name)) << name;
    }
    for (const auto* value :
         {&cli.bsToUse, &cli.ws, &cli.eventservice, &cli.portalapi, &cli.verifyProxyRule, &cli.proxifyTools,
          &cli.diagnostics, &cli.useServerGitBranch, &cli.addServerGitBranch, &cli.connectivityTargets}) {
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

TEST(BuildInfo, VersionTypeAndDate) {
    EXPECT_EQ(buildVersion(), "5.20.1");
    EXPECT_EQ(buildType(), "Release");
    EXPECT_TRUE(std::regex_match(
        buildDateTime(), std::regex(R"([A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})")))
        << buildDateTime();
}
