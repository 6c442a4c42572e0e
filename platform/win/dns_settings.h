#pragma once

#include <QJsonObject>
#include <QUuid>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DohEntry {
    std::wstring server;  // the DoH template
    std::uint64_t flags = 0;
};

// One interface's DNS configuration.
struct DnsSettings {
    bool isAuto = true;    // servers come automatically; `servers` is not used
    std::wstring servers;  // the static list, addresses separated by commas, primary first
    std::vector<DohEntry> doh;

    static QJsonObject toJson(const DnsSettings& settings);
    // Missing "auto" reads as false, missing texts as empty, missing flags as 0; doh is replaced.
    static void fromJson(DnsSettings& settings, const QJsonObject& json);
    bool operator==(const DnsSettings& other) const;
};

// Whether the system can report and take DNS-over-HTTPS properties (Windows 10 build 19645 and later).
bool isDohSupported();

// The interface's settings; empty on failure. Here kept in the stand-in state
// ("dnsInterfaces", by interface GUID), never the host's: failure injection
// "dns.getInterface" and "dns.setInterface" gives the status of the call.
std::optional<DnsSettings> getInterfaceDnsSettings(const QUuid& interfaceGuid);
bool setInterfaceDnsSettings(const QUuid& interfaceGuid, const DnsSettings& settings);
// Sets "primary,secondary" (or primary alone) as static servers.
bool setInterfaceDnsServers(const QUuid& interfaceGuid, const std::wstring& primary,
                            const std::wstring& secondary);
// Primary is the text before the first comma, secondary everything after it.
void splitDnsServers(const DnsSettings& settings, std::wstring& primary, std::wstring& secondary);
