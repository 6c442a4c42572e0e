#pragma once

#include <boost/program_options/options_description.hpp>
#include <cstdint>
#include <string>

// The web service's port where --ws names a host alone.
inline constexpr std::uint16_t webServiceDefaultPort = 443;

// The parsed command line of one run. The values of the valued options live
// here; which switches were given is asked with hasOption().
class CommandLineInterface {
public:
    CommandLineInterface();
    CommandLineInterface(const CommandLineInterface& other);
    CommandLineInterface& operator=(const CommandLineInterface& other);

    const boost::program_options::options_description& description() const { return description_; }

    std::string bsToUse;
    std::string ws;
    std::string eventservice;
    std::string portalapi;
    std::string verifyProxyRule;
    std::string proxifyTools;
    std::string diagnostics;
    std::string useServerGitBranch;
    std::string addServerGitBranch;
    std::string connectivityTargets;
    std::string resolvConf;

private:
    void describe();

    boost::program_options::options_description description_;
};

// Parses the arguments into the process-wide option table and the returned
// values. --version prints the build information and exits with 0. A bad
// command line throws std::runtime_error "Failed to parse command-line arguments: ...".
CommandLineInterface parseCommandLine(int argc, const char* const argv[]);

// Whether the option with that long name was given. Safe from any thread once parsing is done.
bool hasOption(const char* name);
bool isLoggingEnabled();

// Empties the process-wide option table; only tests need a fresh start.
void resetCommandLineForTesting();
