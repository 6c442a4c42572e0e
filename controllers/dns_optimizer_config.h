#pragma once

#include <QString>
#include <QUuid>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One resolver the DNS optimiser offers.
struct DnsResolverEntry {
    QString name;
    QString primary;
    QString secondary;  // may be empty
};

// What the DNS optimiser measures and where it reads the machine's network. The defaults are the
// local service's resolvers, so nothing leaves the machine unless a configuration names others,
// and the system's own files.
struct DnsOptimizerConfig {
    std::vector<DnsResolverEntry> servers = localServiceResolvers();
    std::uint16_t port = LocalServicePort;
    // Asked for by every probe; empty keeps the probe's own default name.
    QString queryName;
    QString routeTable = QStringLiteral("/proc/net/route");
    QString resolvConf = QStringLiteral("/etc/resolv.conf");
    std::chrono::milliseconds cycleInterval{200};
    std::chrono::milliseconds probeTimeout{201};
    std::chrono::milliseconds testLength{3000};
    // Called after each adapter's DNS servers were written by setServer; tests end the process there.
    std::function<void(const QUuid& interfaceGuid)> adapterWritten;

    // The ten providers with their public resolvers, in their fixed order: the providers' names
    // and order for the local service's stand-ins; contacted only where a configuration names them.
    static const std::vector<DnsResolverEntry>& publicResolvers();
    // The same providers answered by the local service on loopback addresses of its own.
    static const std::vector<DnsResolverEntry>& localServiceResolvers();
    // The port the local service answers DNS on.
    static constexpr std::uint16_t LocalServicePort = 18053;
    // This build's configuration: the local service's resolvers, so no probe leaves the machine.
    static DnsOptimizerConfig buildDefault();
};

// The configuration optimisers made through QML (and the DNS override's check) use: the test
// configuration when one is set, else the build's default with the web service's host as query name.
DnsOptimizerConfig activeDnsOptimizerConfig();
// Replaces the configuration for the rest of the process (tests); nothing goes back to the default.
void setDnsOptimizerTestConfig(std::optional<DnsOptimizerConfig> config);

// The index in servers of the first one whose pair an active adapter has configured statically,
// adapters taken in the system's order; nothing when none matches.
std::optional<std::size_t> serverInUse(const std::vector<DnsResolverEntry>& servers,
                                       const QString& routeTable);
// Whether one of the configuration's resolvers is configured on an active adapter right now.
bool dnsOptimizerServerInUse(const DnsOptimizerConfig& config);
