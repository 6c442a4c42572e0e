// What deciding a new connection costs the frame-filter worker (owner's
// applications, their rules, the verdict), with the rules' index and with the
// plain scan of the rules, for rule sets of several shapes.
// Run by hand: morvane_decision_bench [DECISIONS]
#include <fmt/format.h>

#include <QCoreApplication>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "tests/proxy/worker_hosts.h"

namespace {

using namespace worker_testing;
using Clock = std::chrono::steady_clock;

// Rule `i` of an application: UDP to its own /24 of 50.0.0.0/8, any remote port from 1000 on.
std::string address_rule(int app, int i, const std::string& file) {
    const int net = app * 1000 + i;
    return fmt::format("proxify udp {{ file: {}; remote_ip: 50.{}.{}.0/24; remote_port: from 1000; }}\n",
                       file, net / 256 % 256, net % 256);
}

boost::asio::ip::address address_of_rule(int app, int i) {
    const int net = app * 1000 + i;
    return boost::asio::ip::make_address(fmt::format("50.{}.{}.9", net / 256 % 256, net % 256));
}

struct Scenario {
    std::string name;
    int apps;
    int rules;
    bool wildcard;  // the applications are filed under "game<N>*" instead of "game<N>.exe"
    bool miss;      // the address is in no rule's prefix: every rule reaches its address check
};

class Bench {
public:
    // Nanoseconds per decision of a connection of the last application to the address of its last
    // rule (or to an address no rule holds).
    double run(const Scenario& scenario, bool indexed, int decisions) {
        auto datacenters = std::make_shared<Datacenters>();
        std::vector<std::unique_ptr<App>> apps;
        auto worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter,
                                                          std::make_shared<ProtocolControlBlocks>());
        for (int a = 0; a < scenario.apps; ++a) {
            const std::string file =
                scenario.wildcard ? fmt::format("game{}*", a) : fmt::format("game{}.exe", a);
            std::string text;
            for (int i = 0; i < scenario.rules; ++i) {
                text += address_rule(a, i, file);
            }
            apps.push_back(make_app(a + 1, QString::fromStdString(text), datacenters, proxy_.groups));
            WinpkFilterThreadTestPeer::file_app(*worker, apps.back().get());
        }
        WinpkFilterThreadTestPeer::set_rule_index_used(*worker, indexed);
        const int last = scenario.apps - 1;
        const auto remote = scenario.miss ? boost::asio::ip::make_address("60.1.2.3")
                                          : address_of_rule(last, scenario.rules - 1);
        const auto flow = ConnectionInfo::from_endpoints(17, 50000, 3000,
                                                         boost::asio::ip::make_address("172.20.0.2"), remote);
        const ConnectionOwnerRecord owner{1234, L"game" + std::to_wstring(last) + L".exe", {}};
        const auto expected =
            static_cast<std::uint8_t>(scenario.miss ? ProxyRule::Kind::Pass : ProxyRule::Kind::Proxify);
        ConnectionDecision decision;
        bool special = false;
        for (int i = 0; i < decisions / 10 + 1; ++i) {  // warm-up, and the index made
            if (worker->decide_connection(flow, owner, decision, special) != expected) {
                fmt::print(stderr, "{}: unexpected verdict\n", scenario.name);
                return -1;
            }
        }
        const auto start = Clock::now();
        for (int i = 0; i < decisions; ++i) {
            decision = {};
            (void)worker->decide_connection(flow, owner, decision, special);
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / decisions;
    }

private:
    FakeModelHost model_;
    FakeProxyHost proxy_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int decisions = argc > 1 ? std::stoi(argv[1]) : 20000;
    Log::resetForTesting();  // as the client runs without --logging
    const Scenario scenarios[] = {
        {"100 applications x 10 rules", 100, 10, false, false},
        {"1 application x 10 rules", 1, 10, false, false},
        {"1 application x 1000 rules", 1, 1000, false, false},
        {"100 x 10, wildcard names", 100, 10, true, false},
        {"1 x 1000, no rule holds the address", 1, 1000, false, true},
    };
    Bench bench;
    fmt::print("Deciding a new connection, microseconds per decision ({} decisions each)\n", decisions);
    fmt::print("  {:<40} {:>10} {:>10}\n", "", "index", "scan");
    for (const Scenario& scenario : scenarios) {
        const double indexed = bench.run(scenario, true, decisions);
        const double scanned = bench.run(scenario, false, decisions);
        fmt::print("  {:<40} {:>10.2f} {:>10.2f}\n", scenario.name, indexed / 1000, scanned / 1000);
    }
    return 0;
}
