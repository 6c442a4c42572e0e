#include "proxy/packet_filter_drivers.h"

#include <thread>

#include "core/log.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "proxy/netfilter_names.h"

namespace {

const char* const NfsdkServiceName = NfsdkDriverName;
const char* const WinpkfilterDevice = "\\\\.\\NDMORVANE";

struct ProbeState {
    bool probed = false;
    bool winpkfilter = false;
    bool nfsdk = false;
};

ProbeState& probe_state() {
    static ProbeState state;
    return state;
}

std::function<bool()>& reboot_required_query() {
    static std::function<bool()> query;
    return query;
}

std::chrono::milliseconds& service_start_wait() {
    static std::chrono::milliseconds wait{500};
    return wait;
}

const char* yes_no(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void setRebootRequiredQuery(std::function<bool()> query) {
    reboot_required_query() = std::move(query);
}

void setNfsdkServiceStartWait(std::chrono::milliseconds wait) {
    service_start_wait() = wait;
}

void start_nfsdk_service() {
    namespace service = nfapi::driver_service;
    if (!service::manager_available()) {
        logWarning("Service manager is not available");
        return;
    }
    if (!service::is_installed(NfsdkServiceName)) {
        logInfo("The nfsdk driver is not installed");
        return;
    }
    const auto status = service::query(NfsdkServiceName);
    if (!status || status->current_state == service::StateRunning) {
        return;
    }
    if (const std::uint32_t error = service::start(NfsdkServiceName); error != 0) {
        if (hasLog()) {
            logError("nfsdk service start failed, error={}", error);
        }
        return;
    }
    std::this_thread::sleep_for(service_start_wait());
}

bool is_winpkfilter_driver_available(bool check_reboot) {
    if (check_reboot && reboot_required_query() && reboot_required_query()()) {
        return false;
    }
    return ndisapi::device_exists(WinpkfilterDevice);
}

bool is_nfsdk_service_running() {
    namespace service = nfapi::driver_service;
    if (!service::manager_available()) {
        logWarning("Service manager is not available");
        return false;
    }
    const auto status = service::query(NfsdkServiceName);
    if (!status) {
        return false;
    }
    if (hasLog()) {
        logDebug("nfsdk service: status={}, error={}, winerr={}", status->current_state,
                 status->service_exit_code, status->win32_exit_code);
    }
    return status->current_state == service::StateRunning;
}

void probePacketFilterDrivers() {
    ProbeState& state = probe_state();
    if (state.probed) {
        return;
    }
    start_nfsdk_service();
    state.winpkfilter = is_winpkfilter_driver_available(true);
    state.nfsdk = is_nfsdk_service_running();
    if (hasLog()) {
        logDebug("Winpkfilter available? {}", yes_no(state.winpkfilter));
        logDebug("Nfsdk available? {}", yes_no(state.nfsdk));
    }
    state.probed = true;
}

bool isDivertDriverAvailable(DivertDriver driver) {
    probePacketFilterDrivers();
    switch (driver) {
        case DivertDriver::WinpkFilter:
            return probe_state().winpkfilter;
        case DivertDriver::NetFilterSdk:
            return probe_state().nfsdk;
    }
    return false;
}

void resetPacketFilterProbeForTesting() {
    probe_state() = ProbeState{};
}
