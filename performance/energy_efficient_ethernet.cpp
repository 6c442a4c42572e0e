#include "performance/energy_efficient_ethernet.h"

#include <charconv>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/log.h"
#include "performance/tweak_priors.h"
#include "platform/win/ethtool_eee.h"
#include "platform/win/network_adapters.h"
#include "platform/win/registry_key.h"
#include "platform/win/wmi_client.h"

namespace {

constexpr int eeeRoot = 0;
constexpr int eeeView64 = 0;
constexpr int enableTries = 3;
const wchar_t* const eeeKeyword = L"*EEE";

// The restart threads; joined at the latest when the process ends, before the state they write goes.
struct Restarts {
    std::mutex mutex;
    std::vector<std::thread> threads;
    ~Restarts() {
        for (auto& thread : threads) {
            thread.join();
        }
    }
};

// Made at the first restart, after the stand-in state it uses, so that it goes first.
Restarts& restarts() {
    static Restarts running;
    return running;
}

std::string narrow(const QString& text) {
    return text.toLatin1().toStdString();
}

void logEeeError(const std::string& prefix, const std::exception& e) {
    if (hasLog()) {
        logError("[EEE] " + prefix + e.what());
    }
}

// A decimal int with an optional sign and nothing else.
int strictDeviceIndex(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    int value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || last != end || (begin != text.data() && *begin == '-')) {
        throw std::invalid_argument("Invalid device id \"" + text + "\"");
    }
    return value;
}

bool isVirtual(const PhysicalNetworkAdapter& adapter) {
    return isVirtualNetworkAdapter(narrow(adapter.macAddress), narrow(adapter.productName));
}

// The adapters the tweak switches: the physical, non-virtual ones, with class keys for those first seen.
std::vector<PhysicalNetworkAdapter> switchedAdapters(const HostRoots& roots) {
    const auto all = listPhysicalNetworkAdapters(roots);
    mirrorAdapterClassKeys(all);
    std::vector<PhysicalNetworkAdapter> physical;
    for (const auto& adapter : all) {
        if (!isVirtual(adapter)) {
            physical.push_back(adapter);
        }
    }
    return physical;
}

void startRestart(const QString& deviceId, const HostRoots& roots) {
    Restarts& running = restarts();
    std::lock_guard lock(running.mutex);
    running.threads.emplace_back([deviceId, roots] { restartNetworkAdapter(deviceId, roots); });
}

// Where the process has devices of its own, the restarted device takes the keyword's value for real.
void applyToDevice(const QString& deviceId, const HostRoots& roots) {
    if (!inOwnNetworkNamespace()) {
        return;
    }
    for (const auto& adapter : listPhysicalNetworkAdapters(roots)) {
        RegistryKey key;
        std::wstring value;
        if (adapter.deviceId == deviceId &&
            openNetworkAdapterClassKey(adapter.deviceId.toUInt(), false, key) &&
            key.queryString(eeeKeyword, value) && readEthtoolEee(adapter.productName)) {
            writeEthtoolEee(adapter.productName, value.empty() || value[0] != L'0');
        }
    }
}

}  // namespace

bool isVirtualNetworkAdapter(const std::string& mac, const std::string& name) {
    if (mac.empty()) {
        return true;
    }
    static const char* const words[] = {"Virtual", "VPN",       "Hyper-V", "Loopback",
                                        "Tunnel",  "Bluetooth", "TAP"};
    for (const char* word : words) {
        if (name.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool openNetworkAdapterClassKey(unsigned index, bool writable, RegistryKey& key) {
    return key.open(eeeRoot, networkAdapterClassKeyPath(index).toStdWString(), writable, eeeView64);
}

bool isEnergyEfficientEthernetSupported(const HostRoots& roots) {
    mirrorAdapterClassKeys(listPhysicalNetworkAdapters(roots));
    WmiClient client(QStringLiteral("ROOT\\StandardCimv2"));
    const QString name = client.queryValue(
        QStringLiteral("SELECT Name FROM MSFT_NetAdapterAdvancedPropertySettingData WHERE RegistryKeyword = "
                       "\"*EEE\""),
        QStringLiteral("Name"));
    if (name.isEmpty()) {
        logDebug("[EEE] Not supported by any adapter");
        return false;
    }
    if (hasLog()) {
        logDebug("[EEE] Supported at least by " + narrow(name));
    }
    return true;
}

bool isEnergyEfficientEthernetEnabled(const HostRoots& roots) {
    for (const auto& adapter : switchedAdapters(roots)) {
        try {
            const std::string id = narrow(adapter.deviceId);
            const std::string name = narrow(adapter.productName);
            if (hasLog()) {
                logDebug("[EEE] Found physical network adapter: DeviceID: " + id + " | ProductName: " + name);
            }
            RegistryKey key;
            if (!openNetworkAdapterClassKey(static_cast<unsigned>(strictDeviceIndex(id)), false, key)) {
                throw std::runtime_error("Cannot open registry branch for device " + id);
            }
            std::wstring value;
            if (key.queryString(eeeKeyword, value) && !value.empty() && value[0] == L'0') {
                continue;
            }
            if (hasLog()) {
                logDebug("[EEE] Enabled at least for \"" + name + "\"");
            }
            return true;
        } catch (const std::exception& e) {
            logEeeError("Cannot process network adapter: ", e);
        }
    }
    return false;
}

bool setEnergyEfficientEthernetEnabled(bool enable, const HostRoots& roots) {
    bool written = false;
    for (const auto& adapter : switchedAdapters(roots)) {
        try {
            const std::string id = narrow(adapter.deviceId);
            RegistryKey key;
            if (!openNetworkAdapterClassKey(static_cast<unsigned>(strictDeviceIndex(id)), true, key)) {
                throw std::runtime_error("Cannot open registry branch for device " + id);
            }
            if (!key.setString(eeeKeyword, enable ? L"1" : L"0")) {
                throw std::runtime_error("Cannot set registry key for device " + id);
            }
            written = true;
            if (hasLog()) {
                logDebug("[EEE] Restart network adapter " + id + "...");
            }
            startRestart(adapter.deviceId, roots);
        } catch (const std::exception& e) {
            logEeeError("Cannot process network adapter: ", e);
        }
    }
    return written;
}

void restartPhysicalNetworkAdapters(const HostRoots& roots) {
    for (const auto& adapter : switchedAdapters(roots)) {
        startRestart(adapter.deviceId, roots);
    }
}

void restartNetworkAdapter(const QString& deviceId, const HostRoots& roots) {
    try {
        setNetworkAdapterDisabled(deviceId, true, roots);
    } catch (const std::exception& e) {
        // Still enabled: nothing to bring back.
        logEeeError("Cannot restart network adapter: ", e);
        return;
    }
    applyToDevice(deviceId, roots);
    for (int attempt = 1;; ++attempt) {
        try {
            setNetworkAdapterDisabled(deviceId, false, roots);
            break;
        } catch (const std::exception& e) {
            // An adapter left disabled cuts the machine off: the enabling is tried again.
            logEeeError("Cannot restart network adapter: ", e);
            if (attempt == enableTries) {
                return;
            }
        }
    }
    if (hasLog()) {
        logDebug("[EEE] Restarted network adapter " + narrow(deviceId));
    }
}

void waitForNetworkAdapterRestarts() {
    std::vector<std::thread> started;
    {
        Restarts& running = restarts();
        std::lock_guard lock(running.mutex);
        started.swap(running.threads);
    }
    for (auto& thread : started) {
        thread.join();
    }
}

QJsonArray energyEfficientEthernetPriors(const HostRoots& roots) {
    QJsonArray priors;
    for (const auto& adapter : switchedAdapters(roots)) {
        bool numeric = false;
        const unsigned index = adapter.deviceId.toUInt(&numeric);
        if (numeric) {
            priors.append(tweak_priors::registryValue(eeeRoot, networkAdapterClassKeyPath(index),
                                                      QString::fromWCharArray(eeeKeyword)));
        }
    }
    return priors;
}
