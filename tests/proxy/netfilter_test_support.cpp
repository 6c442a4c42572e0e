#include "tests/proxy/netfilter_test_support.h"

#include <thread>

#include "platform/nfapi/driver_service.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"

namespace netfilter_testing {

RunningDriver::RunningDriver(const char* file_version) {
    nfapi::simulation::reset();
    nfapi::driver_service::reset();
    nfapi::driver_service::install("nfmorvane", nfapi::driver_service::StateRunning);
    if (file_version) {
        int parts[4] = {};
        std::sscanf(file_version, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
        file_version_standin::setResource(
            driver_file_path(),
            {static_cast<std::uint16_t>(parts[0]), static_cast<std::uint16_t>(parts[1]),
             static_cast<std::uint16_t>(parts[2]), static_cast<std::uint16_t>(parts[3])},
            {file_version_standin::Translation{}}, QStringLiteral("Driver"));
    }
}

RunningDriver::~RunningDriver() {
    nfapi::nf_free();
    nfapi::simulation::reset();
    nfapi::driver_service::reset();
}

QString RunningDriver::driver_file_path() {
    return getKnownFolderPath(KnownFolder::Windows) + QStringLiteral("\\System32\\drivers\\nfmorvane.sys");
}

NetFilterFixture::NetFilterFixture(const char* file_version) : driver(file_version) {}

NetFilterFixture::~NetFilterFixture() {
    if (worker) {
        worker->request_stop(true);
    }
}

std::shared_ptr<WinpkFilterThread> NetFilterFixture::make_worker(std::uint16_t tcp_v4, std::uint16_t tcp_v6) {
    worker = std::make_shared<WinpkFilterThread>(DivertDriver::NetFilterSdk, pcb);
    worker->set_local_tcp_server_ports(tcp_v4, tcp_v6);
    NetFilterTestPeer::set_tcp_tables(*worker, tcp_tables);
    for (const auto& app : apps) {
        WinpkFilterThreadTestPeer::file_app(*worker, app.get());
    }
    return worker;
}

App* NetFilterFixture::add_app(std::int32_t id, const QString& rules, bool enabled) {
    apps.push_back(
        worker_testing::make_app(id, rules, std::make_shared<Datacenters>(), host.groups, enabled));
    return apps.back().get();
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace netfilter_testing
