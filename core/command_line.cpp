#include "core/command_line.h"

#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <boost/program_options/variables_map.hpp>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/build_info.h"
#include "core/host_port.h"

namespace po = boost::program_options;

namespace {

po::variables_map& optionTable() {
    static po::variables_map table;
    return table;
}

const unsigned lineLength = po::options_description::m_default_line_length;

// A server address that does not parse is refused with the other bad values of the command line,
// before anything is contacted.
template <class Check>
auto addressOf(std::string* member, const char* option, Check check) {
    return po::value(member)->notifier([option, check](const std::string& value) {
        if (!check(value)) {
            throw std::runtime_error("the address '" + value + "' of --" + option +
                                     " is not a host name or IP address with a port from 1 to 65535");
        }
    });
}

// The web service, the event service and the portal API are each reached as https://<value>.
bool isServiceAddress(const std::string& value) {
    return parseHostPort(value, webServiceDefaultPort).has_value();
}

}  // namespace

CommandLineInterface::CommandLineInterface() : description_("Allowed options", lineLength, lineLength / 2) {
    describe();
}

// The description binds its values to this object's members, so a copy must
// describe itself again rather than share the other object's bindings.
CommandLineInterface::CommandLineInterface(const CommandLineInterface& other)
    : bsToUse(other.bsToUse),
      ws(other.ws),
      eventservice(other.eventservice),
      portalapi(other.portalapi),
      verifyProxyRule(other.verifyProxyRule),
      proxifyTools(other.proxifyTools),
      diagnostics(other.diagnostics),
      useServerGitBranch(other.useServerGitBranch),
      addServerGitBranch(other.addServerGitBranch),
      connectivityTargets(other.connectivityTargets),
      resolvConf(other.resolvConf),
      description_("Allowed options", lineLength, lineLength / 2) {
    describe();
}

CommandLineInterface& CommandLineInterface::operator=(const CommandLineInterface& other) {
    bsToUse = other.bsToUse;
    ws = other.ws;
    eventservice = other.eventservice;
    portalapi = other.portalapi;
    verifyProxyRule = other.verifyProxyRule;
    proxifyTools = other.proxifyTools;
    diagnostics = other.diagnostics;
    useServerGitBranch = other.useServerGitBranch;
    addServerGitBranch = other.addServerGitBranch;
    connectivityTargets = other.connectivityTargets;
    resolvConf = other.resolvConf;
    return *this;
}

void CommandLineInterface::describe() {
    description_.add_options()("help", "Produce help message and exit")("version", "Print version and exit")(
        "logging", "Enable logging")("print-memory-usage",
                                     "Print process memory usage into log (when log is enabled)")(
        "minimized", "Minimize to system tray on startup")("skip-update", "Skip checking for update")(
        "bs-to-use", po::value(&bsToUse),
        "Use only bridge servers with specified IDs: ID_1[,ID_2[,ID_3[...]]]]")(
        "use-server-git-branch", po::value(&useServerGitBranch),
        "Use only proxy server(s) of the specified branch(es), e.g. \"feature-a,fix-b\"")(
        "add-server-git-branch", po::value(&addServerGitBranch),
        "Use all untagged servers (i.e. production) and the proxy server(s) of the specified "
        "branch(es), e.g. \"feature-a,fix-b\"")(
        "dont-ignore-19216800",
        "By default Windows Packet Filter ignores address range '192.168.0.0/16'. This option instructs "
        "the filter to pass data with this address to userspace. Useful for profiling in local network.")(
        "dev", "Enable developer mode")(
        "ws", addressOf(&ws, "ws", isServiceAddress),
        "Override default addresses of WebService to specified IP or hostname with port 443")(
        "eventservice", addressOf(&eventservice, "eventservice", isServiceAddress),
        "Override default address of EventService: IPv4[:port]")(
        "portalapi", addressOf(&portalapi, "portalapi", isServiceAddress),
        "Override default address of the portal API with the specified IP/host[:port]")(
        "verify-proxy-rule", po::value(&verifyProxyRule), "Verify proxy rule file.")(
        "verify-proxy-rules-from-ws", "Verify proxy rules received from WS.")("log-to-console",
                                                                              "Log all messages to console.")(
        "proxify-tools", po::value(&proxifyTools),
        "Enable additional applications to proxify. Specify the final server name to use")(
        "diagnostics", addressOf(&diagnostics, "diagnostics", isDiagnosticsServerAddress)->implicit_value(""),
        "Enable diagnostics sending, with optional server address")(
        "enable-ping-monitoring", "Enable ping monitoring.")("debug-banners", "Enable banners debug.")(
        "debug-report", "Enable connections report debug.")(
        "enable-shortcuts", "Enable keyboard shortcuts for resize and language switching.")(
        "connectivity-targets", po::value(&connectivityTargets),
        "Check internet access by connecting to these addresses instead of the service's: "
        "IP[:port][,IP[:port]...], an IPv6 address with a port in brackets")(
        "resolv-conf", po::value(&resolvConf),
        "Read the system's DNS servers from this file instead of /etc/resolv.conf");
}

CommandLineInterface parseCommandLine(int argc, const char* const argv[]) {
    CommandLineInterface cli;
    try {
        const auto parsed =
            po::command_line_parser(argc, argv).options(cli.description()).allow_unregistered().run();
        po::variables_map table;
        po::store(parsed, table, false);
        po::notify(table);
        optionTable() = std::move(table);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Failed to parse command-line arguments: ") + e.what());
    }
    if (hasOption("version")) {
        std::cout << "Morvane v" << buildVersion() << ' ' << buildType() << std::endl;
        std::cout << "Build date: " << buildDateTime() << std::endl;
        std::exit(0);
    }
    return cli;
}

bool hasOption(const char* name) {
    return optionTable().count(name) > 0;
}

bool isLoggingEnabled() {
    return hasOption("logging");
}

void resetCommandLineForTesting() {
    optionTable().clear();
}
