#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/tap_adapter.h"
#include "proxy/local_server.h"
#include "proxy/winpkfilter.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/proxy/e2e/e2e_network.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/worker_hosts.h"

namespace e2e {

using namespace std::chrono_literals;

// Polls the condition, running this thread's Qt timers meanwhile.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = 10000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The game program's arguments for an echo of SIZE bytes with the echo server of the protocol.
inline QStringList game_arguments(const char* protocol, const char* size, const QStringList& mode = {}) {
    const bool tcp = std::string(protocol) == "tcp";
    return QStringList{QString::fromLatin1(protocol), QString::fromLatin1(PeerAddress),
                       QString::number(tcp ? TcpEchoPort : UdpEchoPort), QString::fromLatin1(size)} +
           mode;
}

// Namespaces A and B with the echo servers, a TAP adapter between A and the
// wire, and the client's worker running on it.
class PacketPathE2e : public testing::Test {
protected:
    void SetUp() override {
        Log::maxLevel = Log::Debug;
        std::string why_not;
        network = e2e::Network::create(&why_not);
        if (!network) {
            GTEST_SKIP() << "network namespaces cannot be made here (" << why_not
                         << "); the packet path's end-to-end test needs root, ip and /dev/net/tun";
        }
        echo = e2e::EchoServers::start(network->sandbox().peer_path(), &why_not);
        ASSERT_TRUE(echo) << why_not;

        driver = ndisapi::Driver::install(WinpkFilter::DriverName);
        std::string error;
        adapter = e2e::attach_tap_adapter(*network, driver, &error);
        ASSERT_TRUE(adapter) << error;

        prepare_relay();
        if (HasFatalFailure()) {
            return;
        }
        worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter, pcb);
        worker->set_local_tcp_server_ports(ports.tcp_v4, ports.tcp_v6);
        worker->set_local_udp_server_port(ports.udp);
        for (App* app : enabled_apps) {
            WinpkFilterThreadTestPeer::file_app(*worker, app);
        }
        QObject::connect(
            worker.get(), &WinpkFilterThread::outbound_packet_intercepted, worker.get(),
            [this](ProxyConn, std::shared_ptr<ProxyConnOwner> owner, int) {
                std::lock_guard lock(owners_mutex);
                seen_owners.insert(owner ? owner->process_file_name : L"(none)");
            },
            Qt::DirectConnection);
        worker->set_packet_notifications_enabled(true);
        ASSERT_TRUE(worker->start());
        ASSERT_TRUE(eventually([&] {
            return driver->mode(adapter->handle()) == WinpkFilterAdapter::TunnelMode &&
                   driver->has_packet_event(adapter->handle()) && driver->has_filter_table();
        })) << "the worker never took the TAP adapter";
    }

    // Before the worker starts: the local server and the enabled applications.
    // Without them no redirection happens, and the ports only have to be set.
    virtual void prepare_relay() {}

    void TearDown() override {
        if (worker) {
            worker->request_stop(true);
        }
        finish_relay();
        if (HasFailure()) {
            for (const auto& line : log.lines()) {
                std::cerr << "log: " << line.text << "\n";
            }
        }
        if (adapter) {
            adapter->detach();
        }
        ndisapi::Driver::uninstall(WinpkFilter::DriverName);
    }

    // Starts the game program under the executable name; null when it cannot be placed or started.
    std::unique_ptr<QProcess> start_game(const QString& executable, const QStringList& arguments) {
        return e2e::start_program_as(QStringLiteral(MORVANE_E2E_GAME), games.path(), executable, arguments);
    }

    // Runs the game program under the executable name; its exit code, -1 when it did not end.
    int run_game(const QString& executable, const QStringList& arguments, QString* output) {
        const auto game = start_game(executable, arguments);
        if (!game) {
            return -1;
        }
        const bool ended = game->waitForFinished(30000);
        *output = QString::fromLocal8Bit(game->readAll());
        return ended && game->exitStatus() == QProcess::NormalExit ? game->exitCode() : -1;
    }

    virtual void finish_relay() {}

    // Executable names of the owners of outbound frames the worker saw.
    std::set<std::wstring> owners_seen() {
        std::lock_guard lock(owners_mutex);
        return seen_owners;
    }

    testing_support::LogCapture log;
    worker_testing::FakeModelHost model;
    worker_testing::FakeProxyHost proxy;
    std::unique_ptr<e2e::Network> network;
    std::unique_ptr<e2e::EchoServers> echo;
    std::shared_ptr<ndisapi::Driver> driver;
    std::shared_ptr<ndisapi::TapAdapter> adapter;
    std::shared_ptr<WinpkFilterThread> worker;
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    LocalServerPorts ports{40000, 40001, 40002};
    std::vector<App*> enabled_apps;
    QTemporaryDir games;
    std::mutex owners_mutex;
    std::set<std::wstring> seen_owners;
};

}  // namespace e2e
