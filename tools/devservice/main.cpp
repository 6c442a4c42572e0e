// The local service as a program: ./run.sh starts it on fixed loopback ports.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <boost/program_options.hpp>
#include <iostream>
#include <vector>

#include "tools/devservice/dev_service.h"
#include "tools/devservice/greeting_check.h"
#include "tools/devservice/password_hash.h"

namespace po = boost::program_options;

namespace {

// Taking the password from standard input keeps it out of the process list. Only the first line
// counts, without its newline.
int print_password_record() {
    std::string password;
    std::getline(std::cin, password);
    std::cout << boost::json::serialize(
                     devservice::password_record_to_json(devservice::make_password_record(password)))
              << std::endl;
    return 0;
}

// The file holds the control key, so only its owner may read it, from the first byte on.
void write_ports_file(const std::string& file, const devservice::DevService& service) {
    // open applies the mode only to a file it creates; fchmod narrows one that was already there,
    // before anything is written to it.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 || ::fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) {
        throw std::runtime_error("Cannot write the ports file " + file);
    }
    // The port comes from the service and not from the options, since with --port 0 the option
    // does not tell which port was taken.
    const auto text = boost::json::serialize(boost::json::object{{"web", service.port()},
                                                                 {"control_key", service.control_key()}}) +
                      "\n";
    // A short write counts as a failure. The result is kept in a variable so that the descriptor
    // is closed before the throw.
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(descriptor);
    if (!written) {
        throw std::runtime_error("Cannot write the ports file " + file);
    }
}

// sigwait needs these signals blocked in the calling thread, which main sees to before it starts
// the service. The first signal to arrive ends the wait.
void wait_for_termination(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
    std::cout << "[DevService] Stopping" << std::endl;
}

}  // namespace

// Exit status 2 stands for a command line that cannot be used, 1 for a failure while starting or
// running, and 0 for a normal stop, --help or --hash-password.
int main(int argc, char** argv) {
    po::options_description description("morvane-devservice options");
    description.add_options()("help", "show the options")("data-dir", po::value<std::string>()->required(),
                                                          "folder of the service's data")(
        "cert-dir", po::value<std::string>(), "folder with server.pem, server.key and login.key")(
        "listen", po::value<std::string>()->default_value("127.0.0.1"), "address to listen on")(
        "port", po::value<std::uint16_t>()->default_value(18443), "HTTPS port, 0 for any free one")(
        "ports-file", po::value<std::string>(), "write the port and control key there as JSON")(
        "sessions-per-token",
        po::value<std::size_t>()->default_value(devservice::BridgeLimits{}.max_sessions_per_key),
        "open sessions a signed-in session may have on one bridge")(
        "allow-destination", po::value<std::vector<std::string>>()->composing(),
        "a prefix (11.77.0.0/24, fd00::/64) beyond loopback that the bridges may relay to; repeatable")(
        "bridge-address", po::value<std::string>(),
        "one address of a test network (198.18.9.1) where every bridge listens instead of loopback")(
        "bridge-netns", po::value<std::string>(),
        "a network namespace (/var/run/netns/NAME) where the bridges listen and relay, with "
        "--bridge-address")("dns-port", po::value<std::uint16_t>()->default_value(18053),
                            "port of the stand-in public resolvers on their loopback addresses, 0 for none")(
        "world-resolver", po::value<std::vector<std::string>>()->composing(),
        "ADDRESS=DELAY_MS: one more resolver on --dns-port, at an address of a network namespace's "
        "world (./run.sh as root), answering after that delay; repeatable")(
        "hash-password", "read a password from standard input and print its record for accounts.json");
    po::variables_map options;
    try {
        po::store(po::parse_command_line(argc, argv, description), options);
        if (options.count("help")) {
            std::cout << description << std::endl;
            return 0;
        }
        // Like --help, this is answered before notify, so it works without the options that a
        // running service needs.
        if (options.count("hash-password")) {
            return print_password_record();
        }
        // notify is what enforces required(); a missing --data-dir throws here and ends in the
        // usage text below.
        po::notify(options);
        // The description does not mark cert-dir as required, so it is checked by hand. Without
        // this the as<std::string>() further down would fail with a bare cast error and status 1.
        if (!options.count("cert-dir")) {
            throw std::runtime_error("the option '--cert-dir' is required");
        }
        // The limit counts the open sessions allowed on one bridge, so zero would allow none at
        // all.
        if (options["sessions-per-token"].as<std::size_t>() == 0) {
            throw std::runtime_error("the option '--sessions-per-token' must be at least 1");
        }
    } catch (const std::exception& e) {
        std::cerr << "morvane-devservice: " << e.what() << "\n" << description << std::endl;
        return 2;
    }

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the signal mask of the thread that starts them, so the mask is set before
    // the service exists. A thread with SIGINT or SIGTERM unblocked could receive the signal and
    // end the process at once, with no orderly stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        const std::filesystem::path certs = options["cert-dir"].as<std::string>();
        devservice::DevServiceOptions settings;
        settings.data_dir = options["data-dir"].as<std::string>();
        settings.tls = {certs / "server.pem", certs / "server.key"};
        settings.login_key_file = certs / "login.key";
        settings.address = options["listen"].as<std::string>();
        settings.port = options["port"].as<std::uint16_t>();
        settings.bridge_limits.max_sessions_per_key = options["sessions-per-token"].as<std::size_t>();
        if (const auto dns_port = options["dns-port"].as<std::uint16_t>(); dns_port != 0) {
            settings.dns_port = dns_port;
        }
        if (options.count("world-resolver")) {
            for (const auto& text : options["world-resolver"].as<std::vector<std::string>>()) {
                const auto equals = text.find('=');
                boost::system::error_code error;
                const auto address = boost::asio::ip::make_address(text.substr(0, equals), error);
                int delay = -1;
                if (equals != std::string::npos) {
                    // std::stoi throws when there is no number or one too large for int; the
                    // exception is dropped because delay is then still -1, and the one message
                    // below covers these cases.
                    try {
                        delay = std::stoi(text.substr(equals + 1));
                    } catch (const std::exception&) {
                    }
                }
                if (error || address.is_unspecified() || address.is_multicast() || delay < 0) {
                    std::cerr << "morvane-devservice: --world-resolver is ADDRESS=DELAY_MS, not " << text
                              << std::endl;
                    return 2;
                }
                settings.world_resolvers.push_back(
                    {"World resolver", {address.to_string()}, std::chrono::milliseconds(delay)});
            }
        }
        if (options.count("allow-destination")) {
            for (const auto& text : options["allow-destination"].as<std::vector<std::string>>()) {
                // One bad prefix stops the start instead of being skipped, so the bridges never
                // run with fewer destinations than were asked for.
                const auto prefix = devservice::parse_destination_prefix(text);
                if (!prefix) {
                    std::cerr << "morvane-devservice: not an address prefix: " << text << std::endl;
                    return 2;
                }
                settings.bridge_limits.allowed_destinations.push_back(*prefix);
            }
        }
        if (options.count("bridge-address")) {
            const auto text = options["bridge-address"].as<std::string>();
            boost::system::error_code error;
            const auto address = boost::asio::ip::make_address(text, error);
            // A wildcard would open the bridges on every network of the machine.
            if (error || address.is_unspecified() || address.is_multicast()) {
                std::cerr << "morvane-devservice: not an address to listen on: " << text << std::endl;
                return 2;
            }
            // When this stays unset the bridges are on loopback, as the start message below says.
            settings.bridge_address = address;
        }
        // This has to follow the block above, since it tests the parsed bridge address and not
        // just whether the option was given.
        if (options.count("bridge-netns")) {
            if (!settings.bridge_address) {
                std::cerr << "morvane-devservice: --bridge-netns needs --bridge-address" << std::endl;
                return 2;
            }
            settings.bridge_netns = options["bridge-netns"].as<std::string>();
        }
        // The service lives inside the try block: a failure in its constructor ends in status 1,
        // and after the wait its destructor runs before main returns 0.
        devservice::DevService service(settings);
        std::cout << "[DevService] Listening on https://" << settings.address << ":" << service.port()
                  << std::endl;
        // The pointer may be null, and then nothing is said about bridges.
        if (const auto* bridges = service.bridges()) {
            std::cout << "[DevService] " << bridges->ports().size() << " bridges relay on "
                      << (settings.bridge_address ? settings.bridge_address->to_string() : "loopback")
                      << " ports" << (settings.bridge_netns.empty() ? "" : " in " + settings.bridge_netns)
                      << std::endl;
        }
        // A failure of the resolvers is not fatal: it goes to standard error and the rest of the
        // service keeps running.
        if (settings.dns_port) {
            if (service.dns_error().empty()) {
                std::cout << "[DevService] Public resolvers stand in on 127.0.53.x and 127.0.54.x, port "
                          << *settings.dns_port << std::endl;
            } else {
                std::cerr << "[DevService] No stand-in resolvers: " << service.dns_error() << std::endl;
            }
        }
        std::cout << "[DevService] Demo account: " << service.data().demo_email << " / "
                  << service.data().demo_password << std::endl;
        // The port and the control key come from the constructed service, so the file can only be
        // written now. If that fails, the exception stops the service with status 1.
        if (options.count("ports-file")) {
            write_ports_file(options["ports-file"].as<std::string>(), service);
        }
        // The main thread has nothing more to do and sleeps here until SIGINT or SIGTERM.
        wait_for_termination(signals);
    } catch (const std::exception& e) {
        std::cerr << "[DevService] " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
