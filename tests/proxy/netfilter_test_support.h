#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/nfapi/simulation.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/netfilter_test_peer.h"
#include "tests/proxy/owner_fake_tables.h"
#include "tests/proxy/worker_hosts.h"
#include "tests/support/temp_dirs.h"

namespace netfilter_testing {

inline const nfapi::simulation::Process kGame{42, L"C:\\Games\\game.exe"};
inline const nfapi::simulation::Process kBrowser{43, L"C:\\Apps\\browser.exe"};

// The socket-filter kit with its driver service running and the driver file at the given
// version (none: no version resource), as the worker's start finds them.
class RunningDriver {
public:
    explicit RunningDriver(const char* file_version = "1.7.1.6");
    ~RunningDriver();
    RunningDriver(const RunningDriver&) = delete;
    RunningDriver& operator=(const RunningDriver&) = delete;

    static QString driver_file_path();

private:
    testing_support::ScopedDataDir data_dir_;
};

// The hosts, the kit and one worker on the socket-filter path with its local ports set; the
// system's TCP table is replaced by fake tables, so closing connections touches nothing real.
class NetFilterFixture {
public:
    explicit NetFilterFixture(const char* file_version = "1.7.1.6");
    virtual ~NetFilterFixture();

    // Makes the worker (not started) with the Apps filed under their executable names.
    std::shared_ptr<WinpkFilterThread> make_worker(std::uint16_t tcp_v4 = 40000,
                                                   std::uint16_t tcp_v6 = 40001);
    App* add_app(std::int32_t id, const QString& rules, bool enabled = true);

    testing_support::LogCapture log;
    worker_testing::FakeModelHost model;
    worker_testing::FakeProxyHost host;
    RunningDriver driver;
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<testing_support::FakeSocketTables> tcp_tables =
        std::make_shared<testing_support::FakeSocketTables>();
    std::vector<std::unique_ptr<App>> apps;
    std::shared_ptr<WinpkFilterThread> worker;
};

// Polls until the condition holds (5 s at most).
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace netfilter_testing
